/*
 * Static accessors that forward to the TimeState of the current engine and keep nothing
 * themselves.
 */
#include "platform/time/Time.h"

#include "platform/scene/Engine.h"

namespace platform {

float Time::time() { return static_cast<float>(Engine::Current().time.time); }
// Keeps the precision that the float version loses: at 131072 seconds, about 36 hours,
// neighbouring floats are 1/64 s apart.
double Time::timeAsDouble() { return Engine::Current().time.time; }
float Time::deltaTime() { return Engine::Current().time.deltaTime; }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().time.unscaledTime); }
float Time::unscaledDeltaTime() { return Engine::Current().time.unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().time.realtimeSinceStartup); }
std::int64_t Time::frameCount() { return Engine::Current().time.frameCount; }
float Time::timeScale() { return Engine::Current().time.timeScale; }
// A negative scale is stored as 0; there is no upper limit.
void Time::SetTimeScale(float scale) { Engine::Current().time.timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return Engine::Current().time.fixedDeltaTime; }

}  // namespace platform
