// PooledInteractable: how a thing made with the scene and kept in a pool (a plated stew, a
// sandwich) is handed out and put back, instead of being created and destroyed while playing.
#pragma once

class Interactable;

namespace pooled {

// Free to be carried: not busy, a body that falls, at rest, with a solid surface.
void HandOut(Interactable& thing);
// Held still in its pool: busy, a kinematic body at rest, a trigger surface, no tween running
// on it or its look.
void PutBack(Interactable& thing);

}  // namespace pooled
