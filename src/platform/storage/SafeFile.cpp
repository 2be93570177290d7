/*
 * Moves small whole files through POSIX descriptors and turns each outcome into a status or a
 * reason in words. ReadRegular opens first, then checks the kind and size on the open descriptor,
 * then reads in a loop until end of file or the limit. Write opens, hands the bytes to WriteAll
 * and counts the close as part of the write. No state is kept between calls.
 */
#include "platform/storage/SafeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string ErrnoText(int error) { return std::strerror(error); }

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

}  // namespace

// Only exact multiples get a larger unit, so nothing is rounded: 1048576 gives "1 MiB", but 1536
// gives "1536 bytes".
std::string SafeFile::SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024, kMiB = 1024 * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

SafeFile::ReadResult SafeFile::ReadRegular(const std::filesystem::path& file, std::size_t maxBytes) {
    ReadResult result;
    // Non-blocking, so that opening a pipe with no writer returns at once instead of waiting.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // A missing file has its own status, so a caller can tell a first run from a real failure.
        result.status = error == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
        result.why = error == ENOENT ? "it does not exist" : "it cannot be opened: " + ErrnoText(error);
        return result;
    }
    struct stat info {};
    // The check is made on the descriptor, not the path, so what was checked is also what is read,
    // even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = ReadStatus::NotRegular;
        result.why = KindOf(info.st_mode);
        ::close(fd);
        return result;
    }
    const auto tooLarge = [&] {
        result.status = ReadStatus::TooLarge;
        result.why = "it is larger than " + SizeText(maxBytes);
        result.text.clear();
        ::close(fd);
        return result;
    };
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return tooLarge();
    // The file may grow while it is read: read at most one byte past the limit to tell.
    result.text.resize(static_cast<std::size_t>(info.st_size) + 1);
    // The spare byte lets an unchanged file end without growing the buffer: 100 bytes get a buffer
    // of 101, the first read can fill 100 and the next one returns 0.
    std::size_t done = 0;
    for (;;) {
        if (done == result.text.size()) {
            if (done > maxBytes) return tooLarge();
            // Doubles the buffer plus 4 KiB, so 101 becomes 4298, but never beyond one byte over
            // the limit.
            result.text.resize(std::min(maxBytes + 1, done * 2 + 4096));
        }
        const ssize_t n = ::read(fd, result.text.data() + done, result.text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = ReadStatus::Failed;
            result.why = "it cannot be read: " + ErrnoText(errno);
            result.text.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > maxBytes) return tooLarge();
    result.text.resize(done);
    result.status = ReadStatus::Ok;
    ::close(fd);
    return result;
}

// A write may take only part of the bytes, so the loop goes on from where it stopped. On failure
// errno is left as write set it, and Write relies on that.
bool SafeFile::WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The old contents are gone once the open succeeds, so a later failure can leave the file empty or
// cut short.
bool SafeFile::Write(const std::filesystem::path& file, std::string_view bytes, std::string* why) {
    const auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return fail(ErrnoText(errno));
    if (!WriteAll(fd, bytes)) {
        // Saved first because close may change errno.
        const int error = errno;
        ::close(fd);
        return fail(ErrnoText(error));
    }
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0) return fail(ErrnoText(errno));
    return true;
}

}  // namespace platform
