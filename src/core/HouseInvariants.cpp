/*
 * Watches a running house for states that must not occur and describes the first one found in a
 * MonkeyViolation. Ready tells when the game is far enough along, but Check does not ask it, so
 * the caller has to. The first Check records a baseline of interactables, busy flags and object
 * counts. Each Check then tests the interactables and the camera, and at intervals also the flags
 * and the counts. Busy clocks live in the tracked lists between calls, so one instance has to
 * follow the whole run.
 */
#include "core/HouseInvariants.h"

#include <cmath>
#include <sstream>

#include "core/GameManager.h"
#include "core/RoomController.h"
#include "core/SceneController.h"
#include "interaction/Interactable.h"
#include "interaction/InteractableDragAndDrop.h"
#include "interaction/InteractableWearable.h"
#include "kits/SoundKit.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/scene/Engine.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/scene/FieldReport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

using platform::Vector3;

namespace {

// One NaN or infinite coordinate is enough to fail the whole position.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Describe(const Vector3& v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

// Matches the end of the name in two spellings: "isBusy" and "busy" pass, "busySince" does not.
bool EndsWithBusy(const std::string& key) {
    const std::string_view k(key);
    return k.ends_with("Busy") || k.ends_with("busy");
}

// Whether the component reports `field` as a set flag.
bool FlagSet(const platform::Component& component, const std::string& field) {
    // Inspects the component afresh, so the answer is its present state; a missing or non-boolean
    // field counts as not set.
    platform::FieldReport report;
    component.Inspect(report);
    const auto found = report.Fields().find(field);
    return found != report.Fields().end() && found->is_boolean() && found->get<bool>();
}

std::string Where(const platform::Component& component) { return component.gameObject()->Path(); }

}  // namespace

HouseInvariants::HouseInvariants(const HouseBounds& b) : bounds(b) {
    // Count clears and refills this list but keeps its capacity, so up to 1024 interactables cause
    // no reallocation during the run.
    foundInteractables.reserve(1024);
}

bool HouseInvariants::Ready(platform::Engine& engine) {
    // Looked up without the singleton, whose misses are logged: the scene may still be loading.
    const GameManager* manager = engine.FindObjectOfType<GameManager>();
    return manager && manager->gameState() != GameState::Intro && engine.FindObjectOfType<SceneController>();
}

// Returns true when all is well; out is filled only on a false result. The order decides which
// violation is reported when several hold at once.
bool HouseInvariants::Check(platform::Engine& engine, platform::MonkeyViolation& out) {
    if (!baselineTaken) TakeBaseline(engine);
    const float now = platform::Time::time();
    if (!CheckInteractables(now, out) || !CheckCamera(out)) return false;
    // Inspecting components and walking all objects is costly, so it waits for every
    // kSlowCheckFrames-th call that has passed the quick checks.
    if (++frame % kSlowCheckFrames != 0) return true;
    return CheckPropFlags(now, out) && CheckPools(engine, out);
}

void HouseInvariants::TakeBaseline(platform::Engine& engine) {
    baselineTaken = true;
    // Count also fills foundInteractables, which the loop below copies, so it has to come first.
    baseline = Count(engine);
    interactables.clear();
    for (Interactable* interactable : foundInteractables) interactables.push_back({interactable});
    // Every busy flag a component reports, bar the interactables' own, which are read directly.
    flags.clear();
    engine.ForEachObject([this](platform::GameObject& go) {
        for (const auto& component : go.Components()) {
            if (dynamic_cast<const Interactable*>(component.get())) continue;
            platform::FieldReport report;
            component->Inspect(report);
            // The name is kept whatever the flag's value is now, so one that is clear at the
            // baseline is still watched later.
            for (const auto& [key, value] : report.Fields().items())
                if (value.is_boolean() && EndsWithBusy(key)) flags.push_back({component.get(), key});
        }
    });
}

// Adds both counts into one figure: a rise between two readings tells that a save or a first wake
// took place, not which.
std::uint64_t HouseInvariants::AllocatingWork() {
    return platform::PlayerPrefs::SaveCount() + platform::Engine::Current().firstWakeCount();
}

bool HouseInvariants::InRoomBox(const Vector3& p, const RoomController& room) const {
    // Only the room's position is subtracted, so the bounds are measured along the world axes from
    // the room's origin.
    const Vector3 local = p - room.transform()->position();
    const float m = bounds.margin;
    // The margin widens the box on every side, limits included: with left at -5 and a margin of
    // 0.5, a local x of -5.4 passes and -5.6 fails.
    return local.x >= bounds.left - m && local.x <= bounds.right + m && local.y >= bounds.floor - m &&
           local.y <= bounds.ceiling + m && local.z >= bounds.front - m && local.z <= bounds.back + m;
}

bool HouseInvariants::CheckInteractables(float now, platform::MonkeyViolation& out) {
    for (TrackedInteractable& tracked : interactables) {
        const Interactable* interactable = tracked.interactable.Get();
        if (!interactable) continue;  // a destroyed one shows in the pool counts
        // A free one waiting in its pool is switched off (and busy) until it is handed out.
        if (!interactable->gameObject()->activeInHierarchy()) {
            // Minus one means the clock is stopped. Without this, time spent in the pool would
            // count as busy time once the item is handed out.
            tracked.busySince = -1.0f;
            continue;
        }
        platform::Transform* root = interactable->transform();
        const Vector3 p = root->position();
        // Tested before the box, because the box test excuses carried, homeward and roomless
        // items, and a broken position could pass there.
        if (!Finite(p)) {
            out = {"every interactable finite", Where(*interactable) + " is at " + Describe(p)};
            return false;
        }
        // Looked up on every check, so an item moved under another room is measured against that
        // one; an item under no room skips the box test.
        const auto* room = interactable->GetComponentInParent<RoomController>(true);
        // On its way home: busy while a tween carries it (the jump home, a pile's collection).
        // A carried one is pulled into the carry box by the finger and, once let go outside
        // the room, brought back by the room's rescue.
        const bool carried = interactable->DragAndDrop && interactable->DragAndDrop->IsDragging;
        // Being busy or being tweened is no excuse alone; both must hold. A busy item lying still
        // outside its box is reported, and the text says so.
        if (room && !carried && !InRoomBox(p, *room) && !(interactable->isBusy && platform::Tween::IsTweening(root))) {
            out = {"every interactable in its room's box or on its way home",
                   Where(*interactable) + " of room " + std::to_string(room->RoomNumber) + " is at " + Describe(p) +
                       (interactable->isBusy ? " (busy, not moving home)" : "")};
            return false;
        }
        // A worn item stays busy for as long as it is worn: that is its state, not a lock
        // that an animation forgot to lift.
        const bool worn = interactable->InteractableWearable && interactable->InteractableWearable->IsWeared;
        if (!interactable->isBusy || worn) {
            tracked.busySince = -1.0f;
        } else if (tracked.busySince < 0.0f) {
            // The first busy check only starts the clock. An item first seen busy at 12 s and
            // still busy at 15 s has been held for 3 s; exactly kMaxBusySeconds still passes.
            tracked.busySince = now;
        } else if (now - tracked.busySince > kMaxBusySeconds) {
            out = {"no busy flag held longer than " + std::to_string(static_cast<int>(kMaxBusySeconds)) + " s",
                   Where(*interactable) + " has been busy for " + std::to_string(now - tracked.busySince) + " s at " +
                       Describe(p)};
            return false;
        }
    }
    return true;
}

// Compares the camera's local x with the place of the room in view. A missing camera or scene
// controller is itself a violation, and the camera is named first if both are missing.
bool HouseInvariants::CheckCamera(platform::MonkeyViolation& out) const {
    const platform::Camera* camera = platform::Camera::main();
    const SceneController* rooms = SceneController::instance();
    if (!camera || !rooms) {
        out = {"the camera at a room position", camera ? "the scene controller is gone" : "there is no main camera"};
        return false;
    }
    platform::Transform* eye = camera->transform();
    // While the camera travels, its x lies between two rooms and matches neither.
    if (platform::Tween::IsTweening(eye)) return true;  // a room change runs
    // Rooms stand in a row along x, with room 0 at 0 and room 3 at three times roomDistance.
    const float expected = static_cast<float>(rooms->actualRoom) * SceneController::roomDistance;
    const float x = eye->localPosition().x;
    // The negated comparison also catches a NaN x, which a plain "greater than" test would let
    // through.
    if (rooms->actualRoom < 0 || rooms->actualRoom >= SceneController::kRoomCount ||
        !(std::fabs(x - expected) <= kCameraTolerance)) {
        out = {"the camera at a room position whenever no room change runs",
               "camera local x " + std::to_string(x) + " with room " + std::to_string(rooms->actualRoom) +
                   " in view (expected " + std::to_string(expected) + ")"};
        return false;
    }
    return true;
}

// Keeps the same clock as the interactables, but samples it only on the slow checks. The start is
// the moment a flag was first seen set, hence the "about" in the message.
bool HouseInvariants::CheckPropFlags(float now, platform::MonkeyViolation& out) {
    for (TrackedFlag& flag : flags) {
        const platform::Component* component = flag.component.Get();
        // A destroyed component is treated like a cleared flag, so it stops the clock and raises
        // no violation here.
        if (!component || !FlagSet(*component, flag.field)) {
            flag.busySince = -1.0f;
        } else if (flag.busySince < 0.0f) {
            flag.busySince = now;
        } else if (now - flag.busySince > kMaxBusySeconds) {
            out = {"no busy flag held longer than " + std::to_string(static_cast<int>(kMaxBusySeconds)) + " s",
                   Where(*component) + " " + flag.field + " has been set for about " +
                       std::to_string(now - flag.busySince) + " s"};
            return false;
        }
    }
    return true;
}

// Takes the census used both for the baseline and for later comparison. It refills
// foundInteractables as a side effect, but the tracked list stays as the baseline made it.
HouseInvariants::PoolCounts HouseInvariants::Count(platform::Engine& engine) {
    PoolCounts counts;
    counts.objects = engine.objectCount();
    foundInteractables.clear();
    engine.FindObjectsOfType(foundInteractables, true);
    counts.interactables = foundInteractables.size();
    engine.ForEachObject([&counts](platform::GameObject& go) {
        for (const auto& component : go.Components()) {
            // The casts also match derived types, and an object with several sources adds one for
            // each.
            if (dynamic_cast<const platform::AudioSource*>(component.get())) ++counts.soundSources;
            if (dynamic_cast<const platform::ParticleSystem*>(component.get())) ++counts.particleSystems;
        }
    });
    if (const GameManager* manager = engine.FindObjectOfType<GameManager>(true); manager && manager->soundKit) {
        // Counts occupied slots, not the channel's size: four slots with one null give 3, so a
        // lost source shows even when the list keeps its length.
        auto filled = [](const std::vector<platform::AudioSource*>& channel) {
            std::size_t n = 0;
            for (const platform::AudioSource* source : channel) n += source ? 1 : 0;
            return n;
        };
        counts.musicChannel = filled(manager->soundKit->musicChannels);
        counts.sfxChannel = filled(manager->soundKit->sfxChannels);
        counts.voiceChannel = filled(manager->soundKit->voiceChannels);
    }
    return counts;
}

// Compares a fresh census with the baseline, then looks for particle systems holding more than
// their limit.
bool HouseInvariants::CheckPools(platform::Engine& engine, platform::MonkeyViolation& out) {
    const PoolCounts now = Count(engine);
    struct Pool {
        const char* name;
        std::size_t was;
        std::size_t is;
    };
    const Pool pools[] = {
        {"scene objects", baseline.objects, now.objects},
        {"interactables", baseline.interactables, now.interactables},
        {"sound sources", baseline.soundSources, now.soundSources},
        {"particle systems", baseline.particleSystems, now.particleSystems},
        {"music channel sources", baseline.musicChannel, now.musicChannel},
        {"sound-effect channel sources", baseline.sfxChannel, now.sfxChannel},
        {"voice channel sources", baseline.voiceChannel, now.voiceChannel},
    };
    for (const Pool& pool : pools) {
        // The numbers must match exactly, so a leak and a loss both fail: 40 interactables at the
        // start and 41 now is reported as such.
        if (pool.was == pool.is) continue;
        out = {"pools balanced", std::string(pool.name) + ": " + std::to_string(pool.was) + " at the start, " +
                                     std::to_string(pool.is) + " now"};
        return false;
    }
    bool overfull = false;
    engine.ForEachObject([&](platform::GameObject& go) {
        // The walk goes on after a hit, so the remaining objects are skipped here to keep the
        // first one's text in out.
        if (overfull) return;
        // A system filled exactly to maxParticles is within its limit.
        if (const auto* particles = go.GetComponent<platform::ParticleSystem>();
            particles && particles->particleCount() > particles->maxParticles) {
            out = {"pools balanced", go.Path() + " holds " + std::to_string(particles->particleCount()) +
                                         " particles in a pool of " + std::to_string(particles->maxParticles)};
            overfull = true;
        }
    });
    return !overfull;
}
