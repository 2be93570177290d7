/*
 * Forwards static calls to one shared PrefsStore. Open replaces that store with one bound to a
 * file and Close with one that has no path, so values set before Open are dropped, not merged.
 */
#include "platform/storage/PlayerPrefs.h"

namespace platform {

PrefsStore& PlayerPrefs::Store() {
    // Built on first use, so it is ready however early a caller comes.
    static PrefsStore store;
    return store;
}

void PlayerPrefs::Open(const std::filesystem::path& dataFolder) {
    std::error_code ec;
    // A failure here does not throw; the store is still opened on that path.
    std::filesystem::create_directories(dataFolder, ec);
    Store() = PrefsStore(dataFolder / "prefs.json");
    Store().Load();
}

void PlayerPrefs::Close() { Store() = PrefsStore(); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }
std::uint64_t PlayerPrefs::SaveCount() { return Store().saveCount(); }

}  // namespace platform
