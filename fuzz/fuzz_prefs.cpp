// Settings text of any shape: reading never crashes, and whatever was read is written in a form
// that reads back to the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/PrefsStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::PrefsStore store;
    if (!store.ReadText(text)) return 0;
    const std::string written = store.Text();
    platform::PrefsStore reread;
    if (!reread.ReadText(written) || reread.Text() != written) std::abort();
    return 0;
}
