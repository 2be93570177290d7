/*
 * Turns a list of clips into one checksummed file and back. Save and Encode send the same pieces
 * through EmitBody and a StreamHash, then fill in a header whose place was kept at the front,
 * because the checksum is known only once the body has gone by. Load fetches the bytes from disk
 * and leaves the judging of header, checksum and clips to Decode. Field widths come from the types
 * handed to Writer and Reader, so Header, EmitBody and Decode must agree on the order and type of
 * every field. A change on one side needs the same change on the other, and a new format version.
 */
#include "content/sound/SoundCache.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace content {
namespace {

// Numbers and samples are copied to and from the file as they lie in memory, with no byte
// swapping, so a big-endian build would write a different format.
static_assert(std::endian::native == std::endian::little, "the cache stores samples as little-endian int16");

// Spelled out letter by letter so there is no terminating zero: sizeof is exactly the 8 bytes the
// header holds.
constexpr char kMagic[8] = {'S', 'U', 'N', 'N', 'Y', 'S', 'N', 'D'};
constexpr std::size_t kWriteBuffer = 1 << 20;
// A leftover temporary file older than this is from a writer that died; younger, one is busy.
constexpr auto kStaleTemporary = std::chrono::minutes(1);

// Appends to a vector owned by the caller, which must outlive the writer.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& bytes) : out(bytes) {}
    void Raw(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), p, p + size);
    }
    // The argument's type decides how many bytes go out, so callers cast first: a size_t clip
    // count put without its cast would take 8 bytes instead of 4 on a 64-bit build and shift every
    // field after it.
    template <class T>
    void Put(T value) { Raw(&value, sizeof value); }

private:
    std::vector<std::uint8_t>& out;
};

// Reads forward through a byte range; every read says whether the bytes were there.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : at(data), left(size) {}
    template <class T>
    bool Get(T& value) { return Raw(&value, sizeof value); }
    // All or nothing: when too few bytes are left, neither the target nor the position changes.
    // Comparing against `left`, rather than adding to the pointer, means a huge size cannot
    // overflow the test.
    bool Raw(void* data, std::size_t size) {
        if (size > left) return false;
        std::memcpy(data, at, size);
        at += size;
        left -= size;
        return true;
    }
    std::size_t remaining() const { return left; }

private:
    const std::uint8_t* at;
    std::size_t left;
};

// Reads errno as it is now, so call it before anything else that may set errno.
std::string ErrnoText() { return std::strerror(errno); }

// Loops because write may take only part of the data; `done` marks where the next call goes on.
// Empty data succeeds without a call.
bool WriteAll(int fd, const std::vector<std::uint8_t>& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            // A signal arrived before anything was written; the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Opens a new temporary file exclusively, never through a link. A stale one left by a writer
// that died is removed first; a fresh one means another instance is writing: -1 and `busy`.
int OpenTemporary(const std::filesystem::path& temporary, bool& busy) {
    busy = false;
    // Two attempts: the second is for the case where the first found a stale file and removed it.
    // If the name is taken again by then, the file is judged afresh.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name that already exists is worth a closer look; any other error goes back to the
        // caller with errno still set.
        if (fd >= 0 || errno != EEXIST) return fd;
        struct stat st {};
        // lstat looks at a link itself, not its target, so a link or a folder under this name is
        // left alone and reported as a failure.
        if (::lstat(temporary.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
        // Age counts from the last modification, so a writer that keeps flushing stays young. A
        // file last touched 20 seconds ago counts as busy, one of 90 seconds is removed.
        const auto age = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime);
        if (age < kStaleTemporary) {
            busy = true;
            return -1;
        }
        ::unlink(temporary.c_str());
    }
    return -1;
}

}  // namespace

// One-shot form of StreamHash, so Decode gets the same value from a whole body as Save got from
// its pieces.
std::uint64_t SoundCache::Checksum(const std::uint8_t* data, std::size_t size) {
    StreamHash hash(size);
    hash.Add(data, size);
    return hash.Finish();
}

// The multiplication carries low bits upwards only; the shift brings high bits back down, so that
// the next word meets a state in which both halves depend on the earlier input.
void SoundCache::StreamHash::Mix(std::uint64_t word) {
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
}

void SoundCache::StreamHash::Add(const std::uint8_t* data, std::size_t size) {
    // Word at a time multiply-xorshift: fast enough to check 20 MB in a few milliseconds. Bytes
    // are gathered into whole words across calls, so any split of the stream gives one value.
    while (size > 0) {
        // The fast path is allowed only with nothing pending, or words would be cut at different
        // places depending on the split. With pieces of 3 and 10 bytes, the 3 wait in `partial`, 5
        // of the next 10 complete that word, and the last 5 wait in turn.
        if (pending == 0 && size >= 8) {
            std::uint64_t word;
            // memcpy because `data` need not be aligned for a 64-bit read.
            std::memcpy(&word, data, 8);
            Mix(word);
            data += 8;
            size -= 8;
            continue;
        }
        partial[pending++] = *data++;
        --size;
        if (pending == 8) {
            std::uint64_t word;
            std::memcpy(&word, partial, 8);
            Mix(word);
            pending = 0;
        }
    }
}

// Folds in the 0 to 7 bytes that never filled a word, one at a time. It works on a copy of the
// state, so the hash itself stays as it was.
std::uint64_t SoundCache::StreamHash::Finish() const {
    std::uint64_t out = h;
    for (std::size_t i = 0; i < pending; ++i) out = (out ^ partial[i]) * 0x100000001B3ull;
    return out ^ (out >> 32);
}

namespace {

// The body's size before any of it is produced: StreamHash wants it as part of its seed and the
// header stores it. The 8 is the fixed part of a clip, 2 + 2 + 4 bytes for name length, channels
// and frames. A clip named "Dish" with 100 samples takes 8 + 4 + 200 = 212 bytes. It must match
// what EmitBody sends, since Decode compares the stored size with the real one.
std::uint64_t BodyBytes(const std::vector<const platform::AudioClip*>& clips) {
    std::uint64_t total = 0;
    for (const platform::AudioClip* clip : clips) total += 8 + clip->name.size() + clip->samples.size() * 2;
    return total;
}

// Hands the body to `sink(bytes, size)` piece by piece, straight from the clips.
template <class Sink>
void EmitBody(const std::vector<const platform::AudioClip*>& clips, Sink&& sink) {
    for (const platform::AudioClip* clip : clips) {
        // These casts fix the widths in the file. A name longer than 65535 bytes would not fit its
        // length field.
        const auto nameLength = static_cast<std::uint16_t>(clip->name.size());
        const auto channels = static_cast<std::uint16_t>(clip->channels);
        const auto frames = static_cast<std::uint32_t>(clip->frames());
        // The pointers lead to locals and to the clips' own storage, so a sink must use or copy
        // the bytes before it returns.
        sink(&nameLength, sizeof nameLength);
        sink(clip->name.data(), clip->name.size());
        sink(&channels, sizeof channels);
        sink(&frames, sizeof frames);
        sink(clip->samples.data(), static_cast<std::size_t>(frames) * channels * 2);
    }
}

// The fields add up to 8 + 4 + 4 + 4 + 4 + 8 + 8 = 40 bytes, which is kHeaderBytes. Decode reads
// them in this same order.
std::vector<std::uint8_t> Header(const SoundCache::Key& key, std::size_t clipCount, std::uint64_t bodyBytes, std::uint64_t checksum) {
    std::vector<std::uint8_t> header;
    header.reserve(SoundCache::kHeaderBytes);
    Writer head(header);
    head.Raw(kMagic, sizeof kMagic);
    head.Put(SoundCache::kFormatVersion);
    head.Put(key.generatorVersion);
    head.Put(static_cast<std::uint32_t>(key.sampleRate));
    head.Put(static_cast<std::uint32_t>(clipCount));
    head.Put(bodyBytes);
    head.Put(checksum);
    return header;
}

}  // namespace

std::vector<std::uint8_t> SoundCache::Encode(const Key& key, const std::vector<const platform::AudioClip*>& clips) {
    const std::uint64_t bodyBytes = BodyBytes(clips);
    // Zeros hold the header's place until the checksum is known; the real header is copied over
    // them at the end.
    std::vector<std::uint8_t> bytes(kHeaderBytes, 0);
    bytes.reserve(kHeaderBytes + bodyBytes);
    StreamHash hash(bodyBytes);
    EmitBody(clips, [&](const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
        hash.Add(p, size);
    });
    const std::vector<std::uint8_t> header = Header(key, clips.size(), bodyBytes, hash.Finish());
    std::copy(header.begin(), header.end(), bytes.begin());
    return bytes;
}

SoundCache::Result SoundCache::Decode(const std::vector<std::uint8_t>& bytes, const Key& key,
                                      const std::vector<std::string_view>& names, std::vector<platform::AudioClip>& clips,
                                      std::string& reason) {
    clips.clear();
    // Every failure leaves through here, so a rejected file never hands back the clips decoded
    // before the fault was found.
    const auto reject = [&](std::string why) {
        clips.clear();
        reason = std::move(why);
        return Result::Rejected;
    };
    if (bytes.size() < kHeaderBytes) return reject("is truncated (" + std::to_string(bytes.size()) + " bytes, shorter than its header)");
    // The reader is limited to the header. Its fields use up exactly these 40 bytes and the size
    // has just been checked, so the results of the reads below need no test.
    Reader head(bytes.data(), kHeaderBytes);
    char magic[sizeof kMagic];
    std::uint32_t format = 0, generator = 0, rate = 0, count = 0;
    std::uint64_t bodyBytes = 0, checksum = 0;
    head.Raw(magic, sizeof magic);
    head.Get(format);
    head.Get(generator);
    head.Get(rate);
    head.Get(count);
    head.Get(bodyBytes);
    head.Get(checksum);
    // The cheap header checks come first, so that a foreign or outdated file gets its own message
    // instead of a checksum error.
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0) return reject("is not a sound cache (bad magic)");
    if (format != kFormatVersion || generator != key.generatorVersion)
        return reject("is from another sound generator (format " + std::to_string(format) + ", version " +
                      std::to_string(generator) + "; expected format " + std::to_string(kFormatVersion) + ", version " +
                      std::to_string(key.generatorVersion) + ")");
    if (rate != static_cast<std::uint32_t>(key.sampleRate)) return reject("has the wrong sample rate (" + std::to_string(rate) + " Hz)");
    // Cannot wrap below zero: shorter input was turned away above.
    const std::uint64_t actual = bytes.size() - kHeaderBytes;
    if (bodyBytes != actual)
        return reject(std::string(bodyBytes > actual ? "is truncated" : "has trailing bytes") + " (body of " +
                      std::to_string(actual) + " bytes, header says " + std::to_string(bodyBytes) + ")");
    // Covers the body only; the header's fields are each compared with an expected value instead.
    if (Checksum(bytes.data() + kHeaderBytes, actual) != checksum) return reject("has a bad checksum");
    if (count != names.size())
        return reject("holds " + std::to_string(count) + " clips, expected " + std::to_string(names.size()));

    Reader body(bytes.data() + kHeaderBytes, actual);
    // Sized by the expected names, not by a number taken from the file, though the two are equal
    // by now.
    clips.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::uint16_t nameLength = 0, channels = 0;
        std::uint32_t frames = 0;
        std::string name;
        // Even with a good checksum each length is tested against what is left, since the checksum
        // shows only that the body is as it was written. After this test the Raw read of the name
        // cannot fail.
        if (!body.Get(nameLength) || nameLength > body.remaining()) return reject("is damaged at clip " + std::to_string(i));
        name.resize(nameLength);
        body.Raw(name.data(), nameLength);
        // Clips are matched by position, so the same names in another order are rejected too.
        if (name != names[i]) return reject("holds clip '" + name + "' where '" + std::string(names[i]) + "' belongs");
        if (!body.Get(channels) || !body.Get(frames) || channels < 1 || channels > 2)
            return reject("is damaged at clip " + name);
        // Lengths are checked against the bytes really there before anything is allocated.
        const std::uint64_t sampleBytes = static_cast<std::uint64_t>(frames) * channels * 2;
        if (sampleBytes > body.remaining()) return reject("claims more samples for " + name + " than it holds");
        platform::AudioClip& clip = clips[i];
        clip.name = std::move(name);
        clip.sampleRate = key.sampleRate;
        clip.channels = channels;
        clip.samples.resize(static_cast<std::size_t>(frames) * channels);
        body.Raw(clip.samples.data(), static_cast<std::size_t>(sampleBytes));
    }
    // The header's size check cannot catch this: the body may have the stated length and still
    // hold more than the expected clips use.
    if (body.remaining() != 0) return reject("has bytes after its last clip");
    return Result::Hit;
}

SoundCache::Result SoundCache::Load(const std::filesystem::path& file, const Key& key,
                                    const std::vector<std::string_view>& names, std::vector<platform::AudioClip>& clips,
                                    std::string& reason) {
    clips.clear();
    // Non-blocking, so a FIFO planted in its place cannot hang the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // The normal first start, kept apart from Rejected and without a reason.
        if (errno == ENOENT) return Result::Missing;
        reason = "cannot be opened (" + ErrnoText() + ")";
        return Result::Rejected;
    }
    struct stat st {};
    std::vector<std::uint8_t> bytes;
    // Asks about the open descriptor rather than the path, so the answer holds for the very file
    // that is read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = "is not a regular file";
    } else if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
        reason = "is too large (" + std::to_string(st.st_size) + " bytes)";
    } else {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            // Zero means the file ended early and a negative value is a read error; both stop here
            // with the bytes gathered so far.
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);  // a file that shrank while read fails the size check below
    }
    ::close(fd);
    // A non-empty `reason` is the failure mark for the branches above, so the caller must pass the
    // string in empty.
    if (!reason.empty()) return Result::Rejected;
    return Decode(bytes, key, names, clips, reason);
}

bool SoundCache::Save(const std::filesystem::path& file, const Key& key, const std::vector<const platform::AudioClip*>& clips,
                      std::string& reason) {
    std::error_code ec;
    // The error code is not looked at: if the folder could not be made, opening the temporary file
    // fails and gives the reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    auto temporary = file;
    // Appended to the full name, so "sounds.cache" becomes "sounds.cache.tmp" in the same folder.
    // Being on the same file system is what lets rename swap it in as one step.
    temporary += ".tmp";
    bool busy = false;
    const int fd = OpenTemporary(temporary, busy);
    if (fd < 0) {
        reason = busy ? "another instance is writing it" : "cannot create " + temporary.string() + " (" + ErrnoText() + ")";
        return false;
    }
    // Streamed from the clips through a small buffer, the header last once the checksum is known,
    // so saving needs no second copy of every sample.
    const std::uint64_t bodyBytes = BodyBytes(clips);
    StreamHash hash(bodyBytes);
    // The zeros go out with the first flush and push the body to its place after the header.
    std::vector<std::uint8_t> buffer(kHeaderBytes, 0);
    buffer.reserve(kWriteBuffer);
    bool written = true;
    EmitBody(clips, [&](const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        hash.Add(p, size);
        // A piece may be larger than the buffer, so it is cut up. The first fill has room for
        // 1048576 - 40 = 1048536 bytes, later ones for the whole 1048576. After a failed write the
        // rest is skipped.
        while (written && size > 0) {
            const std::size_t n = std::min(size, kWriteBuffer - buffer.size());
            buffer.insert(buffer.end(), p, p + n);
            p += n;
            size -= n;
            if (buffer.size() == kWriteBuffer) {
                written = WriteAll(fd, buffer);
                buffer.clear();
            }
        }
    });
    // The remainder below one full buffer; a short cache is written entirely here, and an empty
    // buffer succeeds.
    written = written && WriteAll(fd, buffer);
    const std::vector<std::uint8_t> header = Header(key, clips.size(), bodyBytes, hash.Finish());
    // pwrite at offset 0 replaces the zeros without moving back the file position.
    written = written && ::pwrite(fd, header.data(), header.size(), 0) == static_cast<ssize_t>(header.size());
    // Saved now because close and unlink below may set errno themselves.
    const std::string writeError = written ? std::string() : ErrnoText();
    // No fsync: a file cut short by a power loss fails its size or checksum check and is
    // simply written again, and the rename alone already keeps a crashed writer's half out.
    ::close(fd);
    if (!written) {
        ::unlink(temporary.c_str());
        reason = "cannot be written (" + writeError + ")";
        return false;
    }
    // rename replaces an existing file in one step, so another process opening the cache finds
    // either the old file or the complete new one.
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // The text is made before unlink can change errno.
        reason = "cannot be put in place (" + ErrnoText() + ")";
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace content
