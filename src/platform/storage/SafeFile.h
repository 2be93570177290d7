// SafeFile: whole small files read and written without the traps of special files. Reads take
// only regular files (a pipe, a device or a folder is refused at once, never waited on or read
// without end) and stop at a size limit; a write counts only when every byte, and the close,
// went through (a full disk is reported, not taken for success).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class SafeFile {
public:
    enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::string text;  // the contents when Ok
        std::string why;   // a short reason otherwise, e.g. "it is a folder"
    };

    // Reads `file` if it is a regular file of at most `maxBytes` bytes (links are followed).
    static ReadResult ReadRegular(const std::filesystem::path& file, std::size_t maxBytes);
    // Creates or truncates `file` and writes `bytes`; false with the reason in `why`.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string* why = nullptr);
    // Writes every byte to an open descriptor, retrying short writes; false on an error.
    static bool WriteAll(int fd, std::string_view bytes);
    // "1 MiB", "4 MiB", "512 bytes": sizes for log lines.
    static std::string SizeText(std::size_t bytes);
};

}  // namespace platform
