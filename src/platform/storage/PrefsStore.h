// PrefsStore: ints and strings by key, kept in one JSON file. Every change is written at once
// with an atomic replace (write a temporary file, flush it to disk, rename it over the old one,
// sync the folder), so a crash at any moment leaves either the old or the new file, never half
// of one. The temporary file is created afresh and never opened through a link, so a link
// planted in its place cannot redirect the write. A missing file starts empty; an unreadable,
// oversized or special one (a pipe, a device) gives defaults and is set aside, logged once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class PrefsStore {
public:
    // Where an interrupted save stops; only tests set this, to act out a crash.
    enum class CrashPoint { None, AfterWritingTemporary, AfterRename };
    // A settings file larger than this is not read: it cannot be ours.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
    // Unreadable files are kept as .corrupt, .corrupt.1 ... up to this many copies.
    static constexpr int kMaxCorruptCopies = 10;

    PrefsStore() = default;
    explicit PrefsStore(std::filesystem::path file);

    // Reads the file (if any). A missing file is not an error; a corrupt one gives defaults.
    void Load();
    // Writes everything now. Returns false (and logs) when the folder can't be written.
    bool Save();
    // How many saves were attempted: writing a file allocates by its nature, so a check that
    // frames allocate nothing leaves the frames that saved alone.
    std::uint64_t saveCount() const { return saves; }

    // Replaces the values with those in `text` (the file's format). False, with the reason,
    // when the text is not a store at all; values of the wrong kind are skipped with a warning.
    bool ReadText(const std::string& text, std::string* reason = nullptr);
    // The values in the file's format.
    std::string Text() const;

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
    bool Parse(const std::string& text, std::string& reason);
    void SetAside(const std::string& reason);
    bool ClearTemporary(const std::filesystem::path& temporary, std::string& why) const;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    std::uint64_t saves = 0;
    CrashPoint crashPoint = CrashPoint::None;
};

}  // namespace platform
