// FontLibrary: opens the UI fonts (DejaVu Sans through SDL2_ttf/FreeType) once per style and
// pixel size and keeps them for the life of the process. A font that cannot be opened is
// reported by one log line and then returns null, so text draws empty instead of crashing.
#pragma once

#include <string>

struct _TTF_Font;

namespace platform {

enum class FontStyle { Normal, Bold };

class FontLibrary {
public:
    // The shared library of fonts.
    static FontLibrary& Shared();

    // The font of this style at `pixelSize`, or null when its file cannot be opened.
    _TTF_Font* Get(FontStyle style, int pixelSize);

    // The folder the font files are read from (SUNNY_FONT_DIR by default). Changing it
    // closes the fonts opened so far.
    void SetDirectory(std::string directory);
    const std::string& directory() const { return folder; }

    ~FontLibrary();

private:
    FontLibrary();
    struct Impl;
    Impl* impl;
    std::string folder;
};

}  // namespace platform
