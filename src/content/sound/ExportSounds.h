// ExportSounds: writes every generated effect and music track as <name>.wav into a folder, so
// people can listen to them (the game's --export-sounds option).
#pragma once

#include <filesystem>

namespace content {

// Creates `dir` if needed and writes all clips; on any failure logs one error line naming the
// file or folder and returns false.
bool ExportSounds(const std::filesystem::path& dir);

}  // namespace content
