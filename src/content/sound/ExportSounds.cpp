/*
 * Creates the target folder, waits for the sound library to finish, then writes the effects
 * followed by the music. The first failure ends the export and leaves the files already written in
 * place.
 */
#include "content/sound/ExportSounds.h"

#include <string>
#include <system_error>

#include "content/sound/SoundLibrary.h"
#include "content/sound/WavWriter.h"
#include "platform/core/Log.h"

namespace content {
namespace {

bool ExportList(const std::filesystem::path& dir, const std::vector<platform::AudioClip>& clips) {
    for (const platform::AudioClip& clip : clips) {
        const std::filesystem::path file = dir / (clip.name + ".wav");
        std::string error;
        if (!WriteWav(file, clip, &error)) {
            platform::Log::Error("ExportSounds: cannot write " + file.string() + ": " + error);
            return false;
        }
    }
    return true;
}

}  // namespace

bool ExportSounds(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // A folder that already exists is fine. The second test catches a path that is something else,
    // in which case `error` may be empty and the message needs its own text.
    if (error || !std::filesystem::is_directory(dir)) {
        platform::Log::Error("ExportSounds: cannot create folder " + dir.string() + ": " +
                             (error ? error.message() : std::string("not a folder")));
        return false;
    }
    SoundLibrary& library = SoundLibrary::Get();
    // Clips are made on worker threads, so the lists are read only after this wait.
    library.WaitForAll();
    if (!ExportList(dir, library.effects()) || !ExportList(dir, library.music())) return false;
    platform::Log::Info("ExportSounds: wrote " + std::to_string(library.effects().size() + library.music().size()) +
                        " clips to " + dir.string());
    return true;
}

}  // namespace content
