#include "platform/render/PngRowWriter.h"

#include <zlib.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/storage/SafeFile.h"

namespace platform {

namespace {

constexpr std::size_t kChunkData = 64 * 1024;  // compressed bytes in one data chunk at most
constexpr int kCompression = 6;                // zlib's default: most of level 9's size, far faster
constexpr std::size_t kPixelBytes = 4;
constexpr unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

void Put32(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value >> 24);
    at[1] = static_cast<std::uint8_t>(value >> 16);
    at[2] = static_cast<std::uint8_t>(value >> 8);
    at[3] = static_cast<std::uint8_t>(value);
}

std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// PNG's filter `type` (0 none, 1 sub, 2 up, 3 average, 4 Paeth) of row `x` below row `b` into
// `out`; the bytes left of the first pixel count as 0. Returns the sum of the filtered bytes
// taken as signed, the estimate the filter is chosen by.
int FilterRow(int type, const std::uint8_t* x, const std::uint8_t* b, std::uint8_t* out, std::size_t size) {
    const std::size_t n = kPixelBytes;
    switch (type) {
        case 0: std::memcpy(out, x, size); break;
        case 1:
            for (std::size_t i = 0; i < n; ++i) out[i] = x[i];
            for (std::size_t i = n; i < size; ++i) out[i] = static_cast<std::uint8_t>(x[i] - x[i - n]);
            break;
        case 2:
            for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<std::uint8_t>(x[i] - b[i]);
            break;
        case 3:
            for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(x[i] - (b[i] >> 1));
            for (std::size_t i = n; i < size; ++i) out[i] = static_cast<std::uint8_t>(x[i] - ((x[i - n] + b[i]) >> 1));
            break;
        default:
            for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(x[i] - Paeth(0, b[i], 0));
            for (std::size_t i = n; i < size; ++i) out[i] = static_cast<std::uint8_t>(x[i] - Paeth(x[i - n], b[i], b[i - n]));
            break;
    }
    int estimate = 0;
    for (std::size_t i = 0; i < size; ++i) estimate += std::abs(static_cast<int>(static_cast<signed char>(out[i])));
    return estimate;
}

}  // namespace

PngRowWriter::PngRowWriter(std::string file) : path(std::move(file)), deflater(std::make_unique<z_stream_s>()) {}

PngRowWriter::~PngRowWriter() {
    if (!finished) Close();
}

bool PngRowWriter::Begin(int w, int h) {
    if (fd >= 0 || finished || failed || w <= 0 || h <= 0) return false;
    width = w;
    height = h;
    const std::size_t stride = static_cast<std::size_t>(w) * kPixelBytes;
    above.assign(stride, 0);
    best.resize(stride + 1);
    trial.resize(stride + 1);
    chunk.resize(8 + kChunkData + 4);
    chunkFill = 0;
    *deflater = z_stream_s{};
    if (deflateInit(deflater.get(), kCompression) != Z_OK) return Fail();
    deflating = true;
    if (!OpenFile() || !SafeFile::WriteAll(fd, std::string_view(reinterpret_cast<const char*>(kSignature), sizeof(kSignature))))
        return Fail();
    std::uint8_t* header = chunk.data() + 8;
    Put32(header, static_cast<std::uint32_t>(w));
    Put32(header + 4, static_cast<std::uint32_t>(h));
    const std::uint8_t rest[5] = {8, 6, 0, 0, 0};  // 8 bits a channel, RGBA, deflate, filtered rows, not interlaced
    std::memcpy(header + 8, rest, sizeof(rest));
    return WriteChunk("IHDR", 13) || Fail();
}

// Beside the final file, under a name no other writer uses; a path that is not a regular file
// (a device, a pipe) is opened straight.
bool PngRowWriter::OpenFile() {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
        return fd >= 0;
    }
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) temporary.clear();
    return fd >= 0;
}

bool PngRowWriter::Row(const std::uint8_t* rgba) {
    if (fd < 0 || rowsWritten >= height) return false;
    const std::size_t stride = above.size();
    int bestEstimate = -1;
    for (int type = 0; type < 5; ++type) {
        const int estimate = FilterRow(type, rgba, above.data(), trial.data() + 1, stride);
        if (bestEstimate < 0 || estimate < bestEstimate) {
            bestEstimate = estimate;
            trial[0] = static_cast<std::uint8_t>(type);
            best.swap(trial);
        }
    }
    std::memcpy(above.data(), rgba, stride);
    ++rowsWritten;
    return Deflate(best.data(), best.size(), Z_NO_FLUSH) || Fail();
}

bool PngRowWriter::Finish() {
    if (fd < 0 || rowsWritten != height) {
        Close();
        return false;
    }
    if (!Deflate(nullptr, 0, Z_FINISH) || (chunkFill > 0 && !WriteChunk("IDAT", chunkFill)) || !WriteChunk("IEND", 0)) return Fail();
    deflateEnd(deflater.get());
    deflating = false;
    // Some file systems report a failed write only when the file is closed.
    const int file = fd;
    fd = -1;
    if (::close(file) != 0) return Fail();
    if (!temporary.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) return Fail();
    temporary.clear();
    finished = true;
    return true;
}

// Feeds `count` bytes to zlib; each time its output fills a chunk's data, the chunk is written.
bool PngRowWriter::Deflate(const std::uint8_t* bytes, std::size_t count, int flush) {
    z_stream_s& z = *deflater;
    z.next_in = const_cast<Bytef*>(bytes);
    z.avail_in = static_cast<uInt>(count);
    do {
        z.next_out = chunk.data() + 8 + chunkFill;
        z.avail_out = static_cast<uInt>(kChunkData - chunkFill);
        if (deflate(&z, flush) == Z_STREAM_ERROR) return false;
        chunkFill = kChunkData - z.avail_out;
        if (chunkFill == kChunkData) {
            if (!WriteChunk("IDAT", chunkFill)) return false;
            chunkFill = 0;
        }
    } while (z.avail_out == 0);
    return true;
}

// Writes the chunk whose `length` data bytes are in `chunk` after its length and tag.
bool PngRowWriter::WriteChunk(const char* tag, std::size_t length) {
    std::uint8_t* at = chunk.data();
    Put32(at, static_cast<std::uint32_t>(length));
    std::memcpy(at + 4, tag, 4);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), at + 4, static_cast<uInt>(length + 4));
    Put32(at + 8 + length, static_cast<std::uint32_t>(crc));
    return SafeFile::WriteAll(fd, std::string_view(reinterpret_cast<const char*>(at), length + 12));
}

bool PngRowWriter::Fail() {
    failed = true;
    Close();
    return false;
}

// Lets go of zlib's state and the file; a file still under its temporary name is removed.
void PngRowWriter::Close() {
    if (deflating) deflateEnd(deflater.get());
    deflating = false;
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!temporary.empty()) ::unlink(temporary.c_str());
    temporary.clear();
}

}  // namespace platform
