// HeadlessGlContext: an OpenGL 3.3 core context with no window and no display server, through
// EGL's surfaceless platform (Mesa). The game's --headless mode and the pixel tests draw into
// framebuffer objects inside it.
#pragma once

#include <memory>
#include <string>

namespace platform {

class HeadlessGlContext {
public:
    // Creates the context and makes it current; null when EGL or GL 3.3 is not available, with
    // the reason in `whyNot`.
    static std::unique_ptr<HeadlessGlContext> Create(std::string* whyNot = nullptr);
    ~HeadlessGlContext();
    HeadlessGlContext(const HeadlessGlContext&) = delete;
    HeadlessGlContext& operator=(const HeadlessGlContext&) = delete;

    void MakeCurrent();
    // E.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string rendererName() const;

private:
    HeadlessGlContext() = default;
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace platform
