#include "platform/storage/PrefsStore.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/SafeFile.h"

namespace platform {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Makes a rename durable: the folder entry itself must reach the disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Renames `from` to `to` unless `to` exists. 0 on success, else an errno value (EEXIST when
// `to` is taken).
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the flag: look first, then rename (a narrow race, but no worse).
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path path) : file(std::move(path)) {}

void PrefsStore::Load() {
    values.clear();
    if (file.empty()) return;
    const auto read = SafeFile::ReadRegular(file, kMaxFileBytes);
    if (read.status == SafeFile::ReadStatus::Missing) return;
    if (read.status != SafeFile::ReadStatus::Ok) {
        SetAside(read.why);
        return;
    }
    std::string reason;
    if (!Parse(read.text, reason)) {
        values.clear();
        SetAside(reason);
    }
}

bool PrefsStore::ReadText(const std::string& text, std::string* reason) {
    values.clear();
    std::string why;
    if (Parse(text, why)) return true;
    values.clear();
    if (reason) *reason = why;
    return false;
}

bool PrefsStore::Parse(const std::string& text, std::string& reason) {
    const auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        reason = text.empty() ? "it is empty" : "it is not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        reason = "it does not hold a table of values";
        return false;
    }
    int skipped = 0;
    if (auto ints = root.find("ints"); ints != root.end() && ints->is_object()) {
        for (const auto& [key, value] : ints->items()) {
            // A large unsigned number must not wrap into a negative int on the way.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                  : value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
                                        value.get<long long>() <= std::numeric_limits<int>::max();
            if (!fits) {
                ++skipped;
                continue;
            }
            values[key] = Value{false, value.get<int>(), {}};
        }
    }
    if (auto strings = root.find("strings"); strings != root.end() && strings->is_object()) {
        for (const auto& [key, value] : strings->items()) {
            if (!value.is_string()) {
                ++skipped;
                continue;
            }
            values[key] = Value{true, 0, value.get<std::string>()};
        }
    }
    if (skipped > 0)
        Log::Warning("Prefs: skipped " + std::to_string(skipped) + " unreadable value(s) in " +
                     file.string());
    return true;
}

// Keeps an unreadable file beside the new one instead of overwriting it: each corrupt file
// gets the next free name (.corrupt, .corrupt.1, ...), so an earlier one is never replaced.
void PrefsStore::SetAside(const std::string& reason) {
    const std::string start = "Prefs: " + file.string() + " is unreadable (" + reason + "); starting from defaults, ";
    for (int copy = 0; copy < kMaxCorruptCopies; ++copy) {
        auto kept = file;
        kept += copy == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(copy);
        const int error = RenameNoReplace(file, kept);
        if (error == EEXIST) continue;
        if (error == 0) {
            Log::Warning(start + "the old file is kept as " + kept.string());
        } else {
            Log::Warning(start + "the old file could not be kept (" + std::strerror(error) +
                         ") and the next save replaces it");
        }
        return;
    }
    Log::Warning(start + "the old file could not be kept (" + std::to_string(kMaxCorruptCopies) +
                 " earlier copies are in the way) and the next save replaces it");
}

std::string PrefsStore::Text() const {
    nlohmann::json root = {{"ints", nlohmann::json::object()}, {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : values) {
        if (value.isString)
            root["strings"][key] = value.text;
        else
            root["ints"][key] = value.number;
    }
    // Replace invalid UTF-8 rather than throw: a key read from a damaged file may hold any byte.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A leftover temporary file of ours (from a save that was cut short) is removed; anything else
// in its place (a link, a pipe, someone else's file) is left alone and the save refused.
bool PrefsStore::ClearTemporary(const std::filesystem::path& temporary, std::string& why) const {
    struct stat info {};
    if (::lstat(temporary.c_str(), &info) != 0) return true;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        why = temporary.string() + " is in the way and is not a file of ours";
        return false;
    }
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        why = "the old " + temporary.string() + " cannot be removed: " + ErrnoText();
        return false;
    }
    return true;
}

bool PrefsStore::Save() {
    if (file.empty()) return true;
    ++saves;
    auto temporary = file;
    temporary += ".tmp";
    const auto fail = [&](const std::string& what) {
        Log::Error("Prefs: could not save " + file.string() + " (" + what + ")");
        return false;
    };
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string why;
    if (!ClearTemporary(temporary, why)) return fail(why);
    // Exclusive and never through a link: the file we write is one we have just made.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail(ErrnoText());
    bool written = SafeFile::WriteAll(fd, Text()) && ::fsync(fd) == 0;
    std::string writeError = written ? std::string() : ErrnoText();
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = ErrnoText();
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return fail(writeError);
    }
    if (crashPoint == CrashPoint::AfterWritingTemporary) return false;
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const std::string renameError = ErrnoText();
        ::unlink(temporary.c_str());
        return fail(renameError);
    }
    if (crashPoint == CrashPoint::AfterRename) return false;
    SyncFolder(file.has_parent_path() ? file.parent_path() : std::filesystem::path("."));
    return true;
}

void PrefsStore::Changed() {
    if (crashPoint == CrashPoint::None) Save();
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values.find(key);
    return it != values.end() && !it->second.isString ? it->second.number : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values.find(key);
    return it != values.end() && it->second.isString ? it->second.text : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    values[std::string(key)] = Value{false, value, {}};
    Changed();
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    values[std::string(key)] = Value{true, 0, std::string(value)};
    Changed();
}

bool PrefsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    Changed();
}

void PrefsStore::DeleteAll() {
    values.clear();
    Changed();
}

}  // namespace platform
