// HideOnDispose: a used-up thing that should simply vanish (a sauce that was poured, a paper
// roll put on its holder) switches its object off when it is disposed.
#pragma once

#include "interaction/IDisposeEvents.h"
#include "platform/scene/Component.h"

class HideOnDispose : public platform::Component, public IDisposeEvents {
public:
    void OnDispose() override;
};
