// CharacterSheet: one labelled contact sheet of the whole family, for reviewing their looks
// without playing: a row per member, a cell for each of its animator states (posed at a
// telling moment of the clip) and one for each face (normal, smiling, surprised eyes, and the
// open mouth), each cell drawn offscreen through the engine's renderer.
#pragma once

#include <string>
#include <vector>

#include "platform/render/PixelBuffer.h"

namespace platform {
class Engine;
}

namespace content {

struct SheetCell {
    std::string member;  // "Father" .. "Cat"
    std::string label;   // the state's name, or "Eyes Normal", "Eyes Smile", "Eyes Surprise", "Mouth Open"
    int x = 0;           // the picture's bottom-left corner in the sheet, pixels (origin bottom-left)
    int y = 0;
    int size = 0;        // the picture is square, its label below it
};

struct CharacterSheet {
    platform::PixelBuffer image;
    std::vector<SheetCell> cells;
};

// Draws the sheet with `engine`'s renderer, whose back end must draw (OpenGL); builds the
// family in a scene of its own and unloads it again. False when nothing could be drawn.
bool RenderCharacterSheet(platform::Engine& engine, CharacterSheet& out, int cellSize = 180);

// The page of looks: for each human, every outfit (the baby: every diaper), every haircut in
// each of its four colours, and the father's beards in each colour, labelled ("DRESS1",
// "Hair 2/3" = cut 2 in colour 3, "Beard 1/4"). Built and unloaded like the sheet.
bool RenderLooksSheet(platform::Engine& engine, CharacterSheet& out, int cellSize = 110);

// Renders the sheet and writes it as a PNG, and the page of looks beside it as
// "<name>-looks.png"; false (with a log line) on failure.
bool WriteCharacterSheet(platform::Engine& engine, const std::string& path, int cellSize = 180);

}  // namespace content
