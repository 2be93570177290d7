// Rubbish to tidy away: each shrinks away in a bin and grows back where it started, so the
// house never runs out of things to throw away.
#pragma once

#include "content/house/Toolkit.h"

class Interactable;

namespace content {

Interactable* MakeBananaPeel(RoomParts& room, const Vector3& position);
Interactable* MakeAppleCore(RoomParts& room, const Vector3& position);
Interactable* MakeCrumpledPaper(RoomParts& room, const Vector3& position);

}  // namespace content
