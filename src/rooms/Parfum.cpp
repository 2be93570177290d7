/*
 * Switches the Particles object on while dragged, and off at start and drop.
 */
#include "rooms/Parfum.h"

#include "platform/scene/GameObject.h"

void Parfum::Start() {
    if (Particles) Particles->SetActive(false);
}

void Parfum::OnDrag() {
    if (Particles) Particles->SetActive(true);
}

void Parfum::OnDrop(bool) {
    if (Particles) Particles->SetActive(false);
}
