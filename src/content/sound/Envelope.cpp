/*
 * Turns an envelope's times in seconds into one loudness value per sample. The constructor
 * converts the times to whole frames once; Next and Fill then walk the same stages, from attack
 * through hold and release to done, and share the stage, position and level. Next advances by one
 * sample, while Fill runs a tight loop per stage, so a note can be drawn in blocks of different
 * sizes without restarting its shape.
 */
#include "content/sound/Envelope.h"

#include <algorithm>
#include <cmath>

#include "content/sound/Signal.h"

namespace content {

EnvelopeRunner::EnvelopeRunner(const Envelope& envelope, float held) : env(envelope) {
    // At least one frame, because the ramps divide by this count.
    attackFrames = std::max(1, ToFrames(env.attack));
    holdFrames = std::max(0, ToFrames(held) - attackFrames);
    releaseFrames = std::max(1, ToFrames(env.release));
    // The distance to `sustain` shrinks to 1/e in `decay` seconds. A decay of zero gives a factor
    // of 0, which puts the first hold sample right on the sustain level.
    decayFactor = env.decay > 0.0f ? std::exp(-1.0f / (env.decay * static_cast<float>(kSampleRate))) : 0.0f;
}

float EnvelopeRunner::Next() {
    switch (stage) {
        case Stage::Attack:
            // Counting from one makes the last attack sample exactly 1: four frames give 0.25,
            // 0.5, 0.75 and 1.
            level = static_cast<float>(position + 1) / static_cast<float>(attackFrames);
            if (++position >= attackFrames) {
                stage = holdFrames > 0 ? Stage::Hold : Stage::Release;
                position = 0;
                releaseStart = level;
            }
            return level;
        case Stage::Hold:
            level = env.sustain + (level - env.sustain) * decayFactor;
            if (++position >= holdFrames) {
                stage = Stage::Release;
                position = 0;
                // The release scales down from the level really reached, so there is no jump if
                // the decay was still under way.
                releaseStart = level;
            }
            return level;
        case Stage::Release: {
            // (1 - x)^2 falls quickly at first and lands on zero without a corner.
            const float x = static_cast<float>(position) / static_cast<float>(releaseFrames);
            level = releaseStart * (1.0f - x) * (1.0f - x);
            if (++position >= releaseFrames) stage = Stage::Done;
            return level;
        }
        case Stage::Done:
            break;
    }
    return 0.0f;
}

// Does nothing while the stage has frames left, so a block that ends in mid-stage resumes at the
// same position on the next call.
void EnvelopeRunner::Advance(int stageFrames, Stage next) {
    if (position < stageFrames) return;
    stage = next;
    position = 0;
    releaseStart = level;
}

// Each turn of the outer loop handles one stage, so a single block may cross several. It always
// ends, because Done fills the rest of the block with zeros.
void EnvelopeRunner::Fill(float* levels, int count) {
    int i = 0;
    while (i < count) {
        switch (stage) {
            case Stage::Attack: {
                const float step = 1.0f / static_cast<float>(attackFrames);
                for (; i < count && position < attackFrames; ++i) levels[i] = level = static_cast<float>(++position) * step;
                Advance(attackFrames, holdFrames > 0 ? Stage::Hold : Stage::Release);
                break;
            }
            case Stage::Hold: {
                // Tracks only the distance above `sustain`, which leaves one multiplication per
                // sample for the decay; `level` is brought up to date after the loop.
                float above = level - env.sustain;
                for (; i < count && position < holdFrames; ++i, ++position) {
                    above *= decayFactor;
                    levels[i] = env.sustain + above;
                }
                level = env.sustain + above;
                Advance(holdFrames, Stage::Release);
                break;
            }
            case Stage::Release: {
                const float step = 1.0f / static_cast<float>(releaseFrames);
                for (; i < count && position < releaseFrames; ++i, ++position) {
                    const float rest = 1.0f - static_cast<float>(position) * step;
                    levels[i] = level = releaseStart * rest * rest;
                }
                if (position >= releaseFrames) stage = Stage::Done;
                break;
            }
            case Stage::Done:
                for (; i < count; ++i) levels[i] = 0.0f;
                break;
        }
    }
}

}  // namespace content
