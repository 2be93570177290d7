// PrefsStore: ints and strings by key, kept in one JSON file. Every change is written at once
// with an atomic replace (write a temporary file, flush it to disk, rename it over the old one,
// sync the folder), so a crash at any moment leaves either the old or the new file, never half
// of one. A missing file starts empty; an unreadable one is set aside and logged once.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class PrefsStore {
public:
    // Where an interrupted save stops; only tests set this, to act out a crash.
    enum class CrashPoint { None, AfterWritingTemporary, AfterRename };

    PrefsStore() = default;
    explicit PrefsStore(std::filesystem::path file);

    // Reads the file (if any). A missing file is not an error; a corrupt one gives defaults.
    void Load();
    // Writes everything now. Returns false (and logs) when the folder can't be written.
    bool Save();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& path() const { return file; }
    void SimulateCrashAt(CrashPoint point) { crashPoint = point; }

private:
    struct Value {
        bool isString = false;
        int number = 0;
        std::string text;
    };
    void Changed();
    std::string Serialise() const;
    bool Parse(const std::string& text, std::string& reason);
    void SetAside(const std::string& reason);

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    CrashPoint crashPoint = CrashPoint::None;
};

}  // namespace platform
