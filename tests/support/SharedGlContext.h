// The process's one offscreen OpenGL context for tests that draw: made on first use and made
// current on every call; null (with the reason in whyNot) where no offscreen GL exists, so a
// test can skip.
#pragma once

#include <memory>
#include <string>

#include "platform/render/HeadlessGlContext.h"

namespace testing_support {

inline platform::HeadlessGlContext* SharedGlContext(std::string& whyNot) {
    static std::string reason;
    static std::unique_ptr<platform::HeadlessGlContext> context = platform::HeadlessGlContext::Create(&reason);
    whyNot = reason;
    if (context) context->MakeCurrent();
    return context.get();
}

}  // namespace testing_support
