/*
 * Answers questions about the machine and holds the app's quality, frame-rate and quit settings in
 * one function-local state. Language comes from environment variables, reachability from the
 * interface list and the install id from PlayerPrefs. A forced reachability or a custom launcher,
 * when set, takes the place of the real system call. OpenURL checks the URL before any launcher
 * sees it, the custom one included.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <random>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

namespace platform {

namespace {

struct DeviceState {
    std::optional<NetworkReachability> forcedReachability;
    std::optional<Device::UrlLauncher> launcher;
    int quality = 2;
    int frameRate = 60;
    bool quit = false;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Runs `xdg-open url` detached: the intermediate child exits at once so no zombie is left, and
// the URL is a single argv entry, so nothing in it is ever read by a shell.
bool LaunchDesktopOpener(const std::string& url) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        // The grandchild gets its own session, so signals to the game's terminal group do not
        // reach the opener. Both children leave through _exit, which skips the exit handlers and
        // stdio buffers they inherited from the game.
        if (::fork() == 0) {
            ::setsid();
            const char* argv[] = {"xdg-open", url.c_str(), nullptr};
            ::execvp(argv[0], const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::_exit(0);
    }
    // The wait is short, because the intermediate child ends right after its own fork; the status
    // read is that child's.
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    // Taking the first two characters is valid even for a shorter string, which the next line
    // turns away. The comparison is case-sensitive, so "ES" gives Unknown.
    const auto code = locale.substr(0, 2);
    if (locale.size() < 2 || locale == "C" || locale == "POSIX") return SystemLanguage::Unknown;
    if (code == "en") return SystemLanguage::English;
    if (code == "es") return SystemLanguage::Spanish;
    if (code == "pt") return SystemLanguage::Portuguese;
    if (code == "fr") return SystemLanguage::French;
    if (code == "de") return SystemLanguage::German;
    if (code == "it") return SystemLanguage::Italian;
    return SystemLanguage::Unknown;
}

SystemLanguage Device::systemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides, even if its language is Unknown:
        // LC_ALL=C hides LANG=es_ES.
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

std::string Device::deviceUniqueIdentifier() {
    constexpr const char* kKey = "DeviceInstallId";
    std::string id = PlayerPrefs::GetString(kKey);
    // Length is the only test of a stored id; a missing one, or one of another length, is replaced
    // by a new one.
    if (id.size() == 32) return id;
    std::random_device entropy;  // each install differs; never derived from the hardware
    static constexpr char kHex[] = "0123456789abcdef";
    id.clear();
    // Each digit takes the low four bits of a draw, so 32 digits carry 128 bits and every hex
    // digit is equally likely.
    for (int i = 0; i < 32; ++i) id += kHex[entropy() % 16];
    PlayerPrefs::SetString(kKey, id);
    return id;
}

NetworkReachability Device::internetReachability() {
    if (State().forcedReachability) return *State().forcedReachability;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // getifaddrs lists interfaces without an address too, and their ifa_addr is null, so this
        // test must precede reading the family.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK)) continue;
        // IFF_UP says the interface is enabled, IFF_RUNNING that it is operational; an enabled
        // port with no cable has only the first.
        const bool running = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        const int family = a->ifa_addr->sa_family;
        // Linux also lists link-level entries for an interface, so one without an IP address does
        // not count.
        up = running && (family == AF_INET || family == AF_INET6);
    }
    ::freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Device::ForceReachability(NetworkReachability value) { State().forcedReachability = value; }
void Device::ClearForcedReachability() { State().forcedReachability.reset(); }

bool Device::IsOpenableURL(std::string_view url) {
    if (url.empty() || url.size() > 2048) return false;
    const bool allowedScheme = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
                               StartsWithNoCase(url, "mailto:");
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Rejects spaces, control characters and DEL. Without the unsigned cast, UTF-8 bytes would
        // be negative where char is signed and fail the test; as it is, they pass.
        return u > 0x20 && u != 0x7f;
    });
    return allowedScheme && printable;
}

bool Device::OpenURL(std::string_view url) {
    if (!IsOpenableURL(url)) {
        Log::Warning("Device: refused to open a URL that is not http(s) or mailto");
        return false;
    }
    // A string_view need not end in a null, while the launchers take a std::string and argv needs
    // a C string.
    const std::string copy(url);
    const bool opened = State().launcher ? (*State().launcher)(copy) : LaunchDesktopOpener(copy);
    if (!opened) Log::Warning("Device: the desktop could not open " + copy);
    return opened;
}

void Device::SetUrlLauncher(UrlLauncher launcher) { State().launcher = std::move(launcher); }
void Device::ResetUrlLauncher() { State().launcher.reset(); }

int Device::qualityLevel() { return State().quality; }
void Device::SetQualityLevel(int level) { State().quality = std::clamp(level, 0, 2); }
int Device::targetFrameRate() { return State().frameRate; }
// Out-of-range requests are clamped, not refused: 0 becomes 15 and 1000 becomes 240.
void Device::SetTargetFrameRate(int framesPerSecond) { State().frameRate = std::clamp(framesPerSecond, 15, 240); }

// Only raises a flag, which stays set until ClearQuitRequest.
void Device::Quit() { State().quit = true; }
bool Device::quitRequested() { return State().quit; }
void Device::ClearQuitRequest() { State().quit = false; }

}  // namespace platform
