/*
 * Fills a fixed set of clips from worker jobs while the main thread goes on. The constructor lays
 * out empty clips and one slot per clip, then queues either a cache read or the synthesis jobs. A
 * worker puts samples into a slot under `mutex` and signals `changed`; HandOver, called from
 * Update and the Wait methods, moves them into the clip and sets its `handedOver` flag. WriteCache
 * borrows samples still in their slots and gives them back, so a slot can be done and yet not
 * ready to take. One index runs through slots, flags and clips, effects first and music after.
 */
#include "content/sound/SoundLibrary.h"

#include <algorithm>

#include "content/sound/SoundCache.h"
#include "content/sound/WorkerPool.h"

namespace content {
namespace {

// Enough to keep the 82 effects short and the three tracks side by side.
constexpr int kMaxThreads = 4;

// Holds null until Start fills it; being a function-local static, it is created at the first call.
std::unique_ptr<SoundLibrary>& Shared() {
    static std::unique_ptr<SoundLibrary> library;
    return library;
}

// Only samples are moved in later, from synthesis or cache alike, so the name, rate and channel
// count set here stay for the whole run.
platform::AudioClip EmptyClip(std::string_view name) {
    platform::AudioClip clip;
    clip.name = std::string(name);
    clip.sampleRate = kSampleRate;
    clip.channels = 1;
    return clip;
}

}  // namespace

Signal Finish(Signal s, float peak) {
    s.FadeEdges();
    s.Normalize(peak);
    return s;
}

// Leaves out the edge fades that Finish applies: a loop's end runs straight into its start, where
// a fade would be heard as a dip.
Signal FinishLoop(Signal s, float peak) {
    s.Normalize(peak);
    return s;
}

void SoundLibrary::Start(Options options) {
    // The catalogue is made before the shared library, so it outlives the library's workers
    // when statics are torn down at exit.
    if (!options.catalogue) options.catalogue = &GameSoundCatalogue();
    if (!Shared()) Shared() = std::make_unique<SoundLibrary>(std::move(options));
}

SoundLibrary& SoundLibrary::Get() {
    // Does nothing when the library already exists, so the options of an earlier Start stay in
    // force.
    Start({});
    Shared()->WaitForEffects();
    return *Shared();
}

SoundLibrary::SoundLibrary(Options options)
    : catalogue(options.catalogue ? *options.catalogue : GameSoundCatalogue()),
      cacheFolder(std::move(options.cacheFolder)),
      pool(options.threads > 0 ? options.threads : WorkerPool::SuggestedThreads(kMaxThreads)) {
    // Both vectors get their final size here, before any job runs. Growing them later would move
    // the clips and break the pointers given out by Find and the address comparison in IndexOf.
    for (const EffectRecipe& recipe : catalogue.effects) effectClips.push_back(EmptyClip(recipe.name));
    for (const EffectRecipe& recipe : catalogue.music) musicClips.push_back(EmptyClip(recipe.name));
    handedOver.assign(ClipCount(), false);
    slots.resize(ClipCount());
    // Jobs may run as soon as they are submitted, so this comes after the clips, flags and slots
    // are in place.
    if (cacheFolder.empty())
        QueueSynthesis();
    else
        pool.Submit([this] { ReadCacheOrSynthesise(); });
}

SoundLibrary::~SoundLibrary() = default;

// With 82 effects, index 81 is the last effect and 82 the first music track. RecipeAt splits the
// range the same way.
platform::AudioClip& SoundLibrary::ClipAt(std::size_t index) {
    return index < effectClips.size() ? effectClips[index] : musicClips[index - effectClips.size()];
}

const EffectRecipe& SoundLibrary::RecipeAt(std::size_t index) const {
    return index < catalogue.effects.size() ? catalogue.effects[index] : catalogue.music[index - catalogue.effects.size()];
}

std::filesystem::path SoundLibrary::CacheFile() const { return cacheFolder / kCacheFileName; }

const platform::AudioClip* SoundLibrary::Find(std::string_view name) const {
    for (const auto* list : {&effectClips, &musicClips}) {
        for (const platform::AudioClip& clip : *list) {
            if (clip.name == name) return &clip;
        }
    }
    return nullptr;
}

// Compares addresses, not names, so a copy of one of our clips counts as foreign.
std::size_t SoundLibrary::IndexOf(const platform::AudioClip& clip) const {
    for (std::size_t i = 0; i < effectClips.size(); ++i)
        if (&effectClips[i] == &clip) return i;
    for (std::size_t i = 0; i < musicClips.size(); ++i)
        if (&musicClips[i] == &clip) return effectClips.size() + i;
    return ClipCount();
}

bool SoundLibrary::IsReady(const platform::AudioClip& clip) const {
    const std::size_t index = IndexOf(clip);
    // Read without the lock: the flags change only in HandOver, on the same thread that calls
    // this.
    return index < ClipCount() && handedOver[index];
}

int SoundLibrary::synthesisedCount() const {
    std::lock_guard lock(mutex);
    return synthesised;
}

// ---- workers ----

void SoundLibrary::ReadCacheOrSynthesise() {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < ClipCount(); ++i) names.push_back(RecipeAt(i).name);
    std::vector<platform::AudioClip> loaded;
    std::string reason;
    // Reading and checking the file happens before the lock is taken, so the main thread is not
    // held up by the disk.
    const SoundCache::Result result =
        SoundCache::Load(CacheFile(), {catalogue.generatorVersion, kSampleRate}, names, loaded, reason);
    std::unique_lock lock(mutex);
    if (result == SoundCache::Result::Hit) {
        // A hit means exactly the requested clips in the requested order, so index i fits both
        // lists. `synthesised` stays 0.
        for (std::size_t i = 0; i < ClipCount(); ++i) {
            slots[i].pcm = std::move(loaded[i].samples);
            slots[i].done = true;
        }
        doneCount = ClipCount();
        notes.push_back({platform::LogLevel::Info,
                         "Sound cache: read " + std::to_string(ClipCount()) + " clips from " + CacheFile().string()});
        lock.unlock();
        changed.notify_all();
        return;
    }
    // Set before any synthesis job is queued, so the job that finishes last is sure to see it.
    cacheWriteWanted = true;
    if (result == SoundCache::Result::Missing)
        notes.push_back({platform::LogLevel::Info, "Sound cache: none at " + CacheFile().string() + " yet; synthesising the sounds"});
    else
        notes.push_back({platform::LogLevel::Warning, "Sound cache: " + CacheFile().string() + " " + reason +
                                                          "; ignoring it, synthesising the sounds and writing it again"});
    lock.unlock();
    QueueSynthesis();
}

void SoundLibrary::QueueSynthesis() {
    // Effects first: the scene waits for them. The pool runs jobs in order.
    for (std::size_t i = 0; i < ClipCount(); ++i) pool.Submit([this, i] { Synthesise(i); });
}

void SoundLibrary::Synthesise(std::size_t index) {
    // The slow part runs without the lock, which is what lets several clips be made at once.
    const Signal signal = RecipeAt(index).make();
    std::vector<std::int16_t> pcm(signal.samples().size());
    std::transform(signal.samples().begin(), signal.samples().end(), pcm.begin(), platform::AudioClip::ToPcm);
    bool last = false;
    bool writeCache = false;
    {
        std::lock_guard lock(mutex);
        slots[index].pcm = std::move(pcm);
        slots[index].done = true;
        ++doneCount;
        ++synthesised;
        // Counted under the lock, so exactly one job sees the full number. With 85 clips that is
        // the 85th to finish, whichever index it has.
        last = doneCount == ClipCount();
        writeCache = cacheWriteWanted;
    }
    changed.notify_all();
    // The job that finishes the set writes the cache, so it does not wait on the frame loop.
    if (last && writeCache) WriteCache();
}

// Written from the samples themselves, not from copies of them: a clip already handed over is
// only read from here on (by the mixer and by this writer), and one still in its slot is held
// here while it is written, the main thread taking it once it is back.
void SoundLibrary::WriteCache() {
    // Full size from the start, because `clips` keeps pointers to these elements.
    std::vector<platform::AudioClip> held(ClipCount());
    std::vector<const platform::AudioClip*> clips(ClipCount());
    {
        std::lock_guard lock(mutex);
        for (std::size_t i = 0; i < ClipCount(); ++i) {
            if (handedOver[i]) {
                clips[i] = &ClipAt(i);
                continue;
            }
            // Rebuilt with the clip's name and format, since a slot holds bare samples and the
            // file needs the rest too.
            held[i] = EmptyClip(ClipAt(i).name);
            held[i].samples = std::move(slots[i].pcm);
            // Tells HandOver to pass over this slot: it is done, but its samples are away, and
            // taking it now would give an empty clip.
            slots[i].beingWritten = true;
            clips[i] = &held[i];
        }
    }
    std::string reason;
    // Runs without the lock, so workers and main thread are not blocked while the file is written.
    const bool saved = SoundCache::Save(CacheFile(), {catalogue.generatorVersion, kSampleRate}, clips, reason);
    {
        std::lock_guard lock(mutex);
        // Samples go back whether or not saving worked; the sounds are needed either way.
        for (std::size_t i = 0; i < ClipCount(); ++i) {
            if (!slots[i].beingWritten) continue;
            slots[i].pcm = std::move(held[i].samples);
            slots[i].beingWritten = false;
        }
        // Set after a failure as well, or Update would never return true and WaitForAll would
        // never return.
        cacheWriteDone = true;
        if (saved)
            notes.push_back({platform::LogLevel::Info, "Sound cache: wrote " + std::to_string(clips.size()) + " clips to " +
                                                           CacheFile().string()});
        else
            notes.push_back({platform::LogLevel::Warning, "Sound cache: " + CacheFile().string() + " " + reason +
                                                              "; the sounds will be synthesised again next time"});
    }
    // Wakes those waiting for a borrowed clip as well as those waiting for the write to end.
    changed.notify_all();
}

// ---- main thread ----

void SoundLibrary::HandOver(std::size_t upTo, std::unique_lock<std::mutex>& lock) {
    // The log lines first: writing them lets go of the lock, and what the workers finish
    // meanwhile is taken below. Taken after them, it could be missed by a caller that then
    // waits for a notice the worker has already given.
    Report(lock);
    for (std::size_t i = 0; i < upTo; ++i) {
        // Skips what was taken before, what is not made yet and what the cache writer has
        // borrowed; a later call picks up the last two.
        if (handedOver[i] || !slots[i].done || slots[i].beingWritten) continue;
        ClipAt(i).samples = std::move(slots[i].pcm);
        handedOver[i] = true;
        ++handedOverCount;
    }
}

void SoundLibrary::Report(std::unique_lock<std::mutex>& lock) {
    if (notes.empty()) return;
    std::vector<Note> lines;
    // Takes the lines out under the lock, so each is logged once and workers can add new ones
    // while these are written.
    lines.swap(notes);
    lock.unlock();
    for (const Note& note : lines) platform::Log::Write(note.level, note.text);
    // Held again on return, as the callers go on to read shared state.
    lock.lock();
}

void SoundLibrary::WaitForEffects() {
    const std::size_t effectCount = effectClips.size();
    std::unique_lock lock(mutex);
    for (;;) {
        HandOver(effectCount, lock);
        // Looks at the effects alone, so unfinished music does not hold up the scene.
        if (std::all_of(handedOver.begin(), handedOver.begin() + static_cast<std::ptrdiff_t>(effectCount), [](bool b) { return b; }))
            return;
        // wait releases the lock and sleeps in one step, so a result stored after the check above
        // still wakes this thread. The loop checks again, as a wake-up may be for another clip.
        changed.wait(lock);
    }
}

bool SoundLibrary::Update() {
    std::unique_lock lock(mutex);
    // Once all clips are in there is nothing to scan for, but the cache writer's note may still
    // come, so Report runs in any case.
    if (handedOverCount < ClipCount()) HandOver(ClipCount(), lock);
    Report(lock);
    // After a cache hit, or without a cache folder, no write is wanted and the clips alone decide.
    return handedOverCount == ClipCount() && (!cacheWriteWanted || cacheWriteDone);
}

void SoundLibrary::WaitFor(const platform::AudioClip& clip) {
    const std::size_t index = IndexOf(clip);
    // A clip that is not ours will never be handed over; waiting for it would not end.
    if (index >= ClipCount()) return;
    std::unique_lock lock(mutex);
    for (;;) {
        // Takes in everything finished, not only the clip asked for.
        HandOver(ClipCount(), lock);
        if (handedOver[index]) return;
        changed.wait(lock);
    }
}

void SoundLibrary::WaitForAll() {
    std::unique_lock lock(mutex);
    for (;;) {
        HandOver(ClipCount(), lock);
        if (handedOverCount == ClipCount() && (!cacheWriteWanted || cacheWriteDone)) {
            // Logs what workers noted while HandOver had let go of the lock, such as the result of
            // the cache write.
            Report(lock);
            return;
        }
        changed.wait(lock);
    }
}

}  // namespace content
