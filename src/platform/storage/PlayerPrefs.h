// PlayerPrefs: the game's stored preferences, reached statically. The app opens the store in the
// data folder at start-up (tests open one in their temporary folder); before that, values live
// in memory only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/PrefsStore.h"

namespace platform {

class PlayerPrefs {
public:
    // Opens (and loads) "prefs.json" in `dataFolder`; the folder is created if needed.
    static void Open(const std::filesystem::path& dataFolder);
    // Forgets the open file; later values are kept in memory only.
    static void Close();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Changes are written as they happen; Save is kept for callers that ask for it explicitly.
    static void Save();
    // Saves attempted since the store was opened (see PrefsStore::saveCount).
    static std::uint64_t SaveCount();

    static PrefsStore& Store();
};

}  // namespace platform
