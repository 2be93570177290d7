/*
 * Builds an OpenGL context that has no surface, and owns it until destruction. Create goes through
 * the EGL steps in their required order: extension check, display, API, config, context, make
 * current. The first step that fails writes its reason through Fail and returns null. On success
 * the context is already current on the calling thread, and MakeCurrent brings it back after
 * another has taken its place.
 */
#include "platform/render/HeadlessGlContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace platform {

namespace {

void Fail(std::string* whyNot, const std::string& reason) {
    if (whyNot) *whyNot = reason;
}

bool HasExtension(const char* list, const char* name) {
    return list && epoxy_extension_in_string(list, name);
}

}  // namespace

std::unique_ptr<HeadlessGlContext> HeadlessGlContext::Create(std::string* whyNot) {
    // Asked without a display, EGL lists the client extensions, those usable before a display
    // exists. The answer is null where EGL cannot do this, which HasExtension counts as not
    // supported.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless") || !HasExtension(clientExtensions, "EGL_EXT_platform_base")) {
        Fail(whyNot, "EGL has no surfaceless platform");
        return nullptr;
    }
    EGLDisplay dpy = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, &major, &minor)) {
        Fail(whyNot, "EGL surfaceless display does not initialise");
        return nullptr;
    }
    // The bound API is per-thread state that eglCreateContext reads, and it starts as OpenGL ES,
    // so this must come before the context is created.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        Fail(whyNot, "EGL has no desktop OpenGL");
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_RED_SIZE, 8,
                                       EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // Surfaceless contexts need no config at all; one is only used when offered.
    if (!eglChooseConfig(dpy, configAttributes, &config, 1, &configs) || configs < 1) config = EGL_NO_CONFIG_KHR;
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, contextAttributes);
    if (ctx == EGL_NO_CONTEXT) {
        Fail(whyNot, "EGL gives no OpenGL 3.3 core context");
        return nullptr;
    }
    if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) {
        // No object owns the context yet, so it has to be destroyed by hand here.
        eglDestroyContext(dpy, ctx);
        Fail(whyNot, "EGL context cannot be made current without a surface");
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<HeadlessGlContext> out(new HeadlessGlContext());
    out->display = dpy;
    out->context = ctx;
    return out;
}

// The display stays initialised: eglTerminate makes Mesa unload its driver, which then loses
// track of memory it keeps for the whole process (and leak checkers report it).
HeadlessGlContext::~HeadlessGlContext() {
    auto dpy = static_cast<EGLDisplay>(display);
    // Unbinds first: EGL puts off destroying a context for as long as it is current on a thread.
    eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(dpy, static_cast<EGLContext>(context));
    eglReleaseThread();
}

void HeadlessGlContext::MakeCurrent() {
    eglMakeCurrent(static_cast<EGLDisplay>(display), EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(context));
}

// Describes whichever context is current on the calling thread, so this one should be current
// first.
std::string HeadlessGlContext::rendererName() const {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

}  // namespace platform
