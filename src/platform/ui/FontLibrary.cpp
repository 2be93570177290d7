/*
 * Opens fonts on first request and caches them by style and pixel size, starting SDL_ttf at the
 * first Get(). The library owns every font it hands out, so callers must not close them.
 */
#include "platform/ui/FontLibrary.h"

#include <map>
#include <set>
#include <utility>

#include <SDL_ttf.h>

#include "platform/core/Log.h"

#ifndef SUNNY_FONT_DIR
#define SUNNY_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace platform {

struct FontLibrary::Impl {
    bool ready = false;
    bool initFailed = false;
    std::map<std::pair<int, int>, TTF_Font*> open;
    // Kept apart from the font cache because one missing file fails once per pixel size: sizes 12
    // and 24 store two null entries but log one line.
    std::set<std::string> reported;  // paths whose failure was logged once

    void CloseAll() {
        for (auto& [key, font] : open)
            if (font) TTF_CloseFont(font);
        open.clear();
    }
};

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : impl(new Impl), folder(SUNNY_FONT_DIR) {}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    impl->CloseAll();
    if (impl->ready) TTF_Quit();
    delete impl;
}

// Font pointers obtained earlier dangle after this call and must be fetched again with Get().
void FontLibrary::SetDirectory(std::string directory) {
    impl->CloseAll();
    folder = std::move(directory);
}

TTF_Font* FontLibrary::Get(FontStyle style, int pixelSize) {
    // A failed start is remembered, so later calls return null without trying or logging again.
    if (!impl->ready && !impl->initFailed) {
        impl->ready = TTF_Init() == 0;
        impl->initFailed = !impl->ready;
        if (impl->initFailed) Log::Error(std::string("Text: the font engine did not start: ") + TTF_GetError());
    }
    if (!impl->ready || pixelSize <= 0) return nullptr;
    const auto key = std::make_pair(static_cast<int>(style), pixelSize);
    if (auto it = impl->open.find(key); it != impl->open.end()) return it->second;
    const std::string path = folder + (style == FontStyle::Bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    // A failure is remembered too, so a missing file is tried (and reported) once.
    impl->open[key] = font;
    if (!font && impl->reported.insert(path).second) Log::Error("Text: cannot open font " + path + "; text stays empty");
    return font;
}

}  // namespace platform
