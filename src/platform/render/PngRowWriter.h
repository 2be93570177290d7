// PngRowWriter: writes an RGBA8 image as a PNG file a row at a time, top row first, so that a
// large image (a screenshot) is never held whole. Each row is filtered against the row above
// it, the only one kept (the filter chosen as stb's writer chooses it: the one whose bytes sum
// smallest), and deflated by zlib as it comes; the compressed data goes to the file in chunks
// of 64 KiB. The file is written under a temporary name beside `path` and takes its name only in
// Finish, so a failure part-way (a full disk, a read-back that stops) leaves no half-written
// file under the final name. A path that names something other than a regular file (a device
// such as /dev/full, a pipe) is written straight, as it cannot be renamed over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/PixelBuffer.h"

struct z_stream_s;

namespace platform {

class PngRowWriter final : public PixelRowSink {
public:
    explicit PngRowWriter(std::string path);
    // An unfinished file is removed.
    ~PngRowWriter() override;
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    // Creates the file and writes its header. False when it cannot (or was begun already).
    bool Begin(int width, int height) override;
    // The next row down, `width` RGBA8 pixels. False when the file cannot take it.
    bool Row(const std::uint8_t* rgba) override;
    // After the last row: ends the data, closes the file and gives it its name. False when a
    // row is missing or any write failed; the file is removed then.
    bool Finish();
    // The file could not be created or written (rather than rows not coming).
    bool writeFailed() const { return failed; }

private:
    bool OpenFile();
    bool Deflate(const std::uint8_t* bytes, std::size_t count, int flush);
    bool WriteChunk(const char* tag, std::size_t length);
    bool Fail();
    void Close();

    std::string path;
    std::string temporary;  // empty when the path is written straight
    int fd = -1;
    int width = 0;
    int height = 0;
    int rowsWritten = 0;
    bool failed = false;
    bool finished = false;
    std::unique_ptr<z_stream_s> deflater;
    bool deflating = false;  // deflater holds zlib's state, to be ended
    std::vector<std::uint8_t> above;  // the last row as it came (zeros before the first)
    std::vector<std::uint8_t> best;   // the filter byte and the row filtered the best way so far
    std::vector<std::uint8_t> trial;  // the same for the filter being tried
    std::vector<std::uint8_t> chunk;  // a chunk's length and tag, its data, room for its CRC
    std::size_t chunkFill = 0;        // data bytes in `chunk`
};

}  // namespace platform
