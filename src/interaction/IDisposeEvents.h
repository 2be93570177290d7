// IDisposeEvents: told when the interactable on the same object is used up (eaten, thrown
// away, put into a pot), after it has gone home, died or started to shrink away. Every
// implementer on the object hears it, in component order; one may reset the object's look or
// send it to another pile.
#pragma once

class IDisposeEvents {
public:
    virtual ~IDisposeEvents() = default;
    virtual void OnDispose() = 0;
};
