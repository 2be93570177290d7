// Arguments of any shape (the input split at NUL bytes): parsing never crashes, and options it
// accepts are within their ranges.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const CommandLine cl = CommandLine::Parse(args);
    if (!cl.error.empty()) return 0;
    if (cl.width < 1 || cl.width > CommandLine::kMaxSide || cl.height < 1 || cl.height > CommandLine::kMaxSide) std::abort();
    if (cl.frames < -1) std::abort();
    return 0;
}
