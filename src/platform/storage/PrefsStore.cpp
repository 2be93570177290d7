#include "platform/storage/PrefsStore.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes a rename durable: the folder entry itself must reach the disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path path) : file(std::move(path)) {}

void PrefsStore::Load() {
    values.clear();
    if (file.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SetAside("it cannot be opened");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string reason;
    if (!Parse(text.str(), reason)) {
        values.clear();
        SetAside(reason);
    }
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
            if (!value.is_number_integer() || value.get<long long>() < std::numeric_limits<int>::min() ||
                value.get<long long>() > std::numeric_limits<int>::max()) {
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

// Keeps an unreadable file beside the new one instead of overwriting it: nothing is lost.
void PrefsStore::SetAside(const std::string& reason) {
    auto kept = file;
    kept += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(file, kept, ec);
    Log::Warning("Prefs: " + file.string() + " is unreadable (" + reason +
                 "); starting from defaults, the old file is kept as " + kept.string());
}

std::string PrefsStore::Serialise() const {
    nlohmann::json root = {{"ints", nlohmann::json::object()}, {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : values) {
        if (value.isString)
            root["strings"][key] = value.text;
        else
            root["ints"][key] = value.number;
    }
    return root.dump(2) + "\n";
}

bool PrefsStore::Save() {
    if (file.empty()) return true;
    auto temporary = file;
    temporary += ".tmp";
    const auto fail = [&](const std::string& what) {
        Log::Error("Prefs: could not save " + file.string() + " (" + what + ")");
        return false;
    };
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(ErrnoText());
    const bool written = WriteAll(fd, Serialise()) && ::fsync(fd) == 0;
    const std::string writeError = written ? std::string() : ErrnoText();
    ::close(fd);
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
