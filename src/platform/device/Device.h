// Device: what the game may learn about the machine and ask of it: the platform's name, the
// system language, an install id, network reachability, the URL opener, quality and frame-rate
// settings, and quitting. The install id is random and kept in prefs, never a hardware id.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/InlineFunction.h"

namespace platform {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

enum class SystemLanguage { English, Spanish, Portuguese, French, German, Italian, Unknown };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Device {
public:
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isMobilePlatform() { return false; }

    // From LC_ALL, LC_MESSAGES or LANG ("es_ES.UTF-8" -> Spanish); Unknown when unset or "C".
    static SystemLanguage systemLanguage();
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // A random id made on first use and kept in prefs under "DeviceInstallId".
    static std::string deviceUniqueIdentifier();

    // Whether any network interface other than loopback is up. Tests and the settings file
    // may force a value.
    static NetworkReachability internetReachability();
    static void ForceReachability(NetworkReachability value);
    static void ClearForcedReachability();

    // Opens an http(s) or mailto URL with the desktop's opener, passed as one argument and
    // never through a shell. Anything else is refused with a log line. Returns whether it ran.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableURL(std::string_view url);
    // Tests replace the launcher to see what would be opened.
    using UrlLauncher = InlineFunction<bool(const std::string&), 32>;
    static void SetUrlLauncher(UrlLauncher launcher);
    static void ResetUrlLauncher();

    // Render quality level 0 (low) .. 2 (high) and the frame rate the loop aims for.
    static int qualityLevel();
    static void SetQualityLevel(int level);
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks the app's loop to end after the current frame.
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();
};

}  // namespace platform
