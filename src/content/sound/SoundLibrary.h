// SoundLibrary: every sound of the game, generated in code and kept for the whole run. Effects
// are named after the scene's sound fields (GenericButton, OpenDoor, ...) and listed in the
// scene table's order; music is the three background tracks Music_0..2.
//
// Generation runs on worker threads, one clip per job, so it overlaps the rest of the start:
// effects first, which the scene needs when it is built, then the music, which the music cycle
// takes when it is ready. Workers only synthesise into their own buffers; the finished samples
// are moved into the clips on the main thread (WaitForEffects, Update, WaitForAll), so the
// mixer never sees a clip change under it. A clip never changes once handed over, so the cache
// writer reads it in place. Generation is deterministic (fixed seeds), so the clips are the
// same on every start and whichever thread made them.
//
// With a cache folder, the clips are read from the sound cache there when it is valid for this
// generator, and otherwise synthesised and the cache written again (see SoundCache).
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "content/sound/SoundCatalogue.h"
#include "content/sound/WorkerPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace content {

class SoundLibrary {
public:
    static constexpr const char* kCacheFileName = "sounds.cache";

    struct Options {
        std::filesystem::path cacheFolder;         // empty: no cache, always synthesise
        int threads = 0;                           // 0: a few, by the machine's cores
        const SoundCatalogue* catalogue = nullptr;  // null: the game's
    };

    // Starts the shared library in the background; call it early. Later calls change nothing.
    static void Start(Options options);
    // The shared library (started without a cache if Start was not called) once every effect
    // is ready; the music may still be on its way.
    static SoundLibrary& Get();

    // Starts generating (or reading) at once.
    explicit SoundLibrary(Options options);
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // The effect or track with this exact name, or null. A clip that is not ready yet is found
    // too, empty: IsReady tells.
    const platform::AudioClip* Find(std::string_view name) const;
    // The scene sound effects in table order: mono, 44.1 kHz.
    const std::vector<platform::AudioClip>& effects() const { return effectClips; }
    // The background tracks, Music_0, Music_1, Music_2, 30 to 60 s each.
    const std::vector<platform::AudioClip>& music() const { return musicClips; }
    // Whether the clip's samples have been handed over. Main thread.
    bool IsReady(const platform::AudioClip& clip) const;

    // Main thread: waits until every effect is in.
    void WaitForEffects();
    // Main thread, once a frame: takes in whatever the workers have finished, without waiting.
    // True once every clip is in and the cache, if one was due, has been written.
    bool Update();
    // Main thread: waits until this clip is in (for a caller that needs it now).
    void WaitFor(const platform::AudioClip& clip);
    // Main thread: waits until every clip is in and the cache, if due, is written.
    void WaitForAll();

    // Clips made by synthesis (not read from the cache) so far.
    int synthesisedCount() const;

private:
    struct Slot {
        std::vector<std::int16_t> pcm;
        bool done = false;
        bool beingWritten = false;  // the cache writer holds the samples for now
    };

    std::size_t ClipCount() const { return effectClips.size() + musicClips.size(); }
    // Index of one of our clips, or ClipCount() for any other.
    std::size_t IndexOf(const platform::AudioClip& clip) const;
    platform::AudioClip& ClipAt(std::size_t index);
    const EffectRecipe& RecipeAt(std::size_t index) const;
    std::filesystem::path CacheFile() const;

    // Worker side.
    void ReadCacheOrSynthesise();
    void QueueSynthesis();
    void Synthesise(std::size_t index);
    void WriteCache();

    // Main thread: moves finished samples into clips (`upTo` clips from the start); logs what the
    // workers reported.
    void HandOver(std::size_t upTo, std::unique_lock<std::mutex>& lock);
    void Report(std::unique_lock<std::mutex>& lock);

    const SoundCatalogue& catalogue;
    std::filesystem::path cacheFolder;
    std::vector<platform::AudioClip> effectClips;
    std::vector<platform::AudioClip> musicClips;
    std::vector<bool> handedOver;  // set by the main thread under `mutex`; the cache writer reads it
    std::size_t handedOverCount = 0;

    // Shared with the workers, under `mutex`.
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::vector<Slot> slots;
    std::size_t doneCount = 0;
    int synthesised = 0;
    bool cacheWriteWanted = false;
    bool cacheWriteDone = false;
    struct Note {
        platform::LogLevel level;
        std::string text;
    };
    std::vector<Note> notes;  // log lines from the workers, written by the main thread

    // Last, so it is stopped first while the rest still exists; a running job that queues more
    // work then finds the pool closing rather than gone.
    WorkerPool pool;
};

}  // namespace content
