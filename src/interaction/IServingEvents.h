// IServingEvents: told to a serving vessel's owner (the jug, the pot) after each pour.
#pragma once

class IServingEvents {
public:
    virtual ~IServingEvents() = default;
    virtual void OnServedContent() = 0;
};
