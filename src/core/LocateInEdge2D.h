// LocateInEdge2D: pins an object of the flat interface camera's world to screen edges, at a
// distance from each edge in world units. Two entries (one horizontal, one vertical) pin it
// into a corner.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class LocateInEdge2D : public platform::Component {
public:
    enum class Edges { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    struct EdgesToLocate {
        Edges ToEdge = Edges::Left;
        float Desviation = 0.0f;
    };

    std::vector<EdgesToLocate> AdjustProperties;
    float leftDistance = 0.0f;
    float rightDistance = 0.0f;
    float topDistance = 0.0f;
    float bottomDistance = 0.0f;

protected:
    void Start() override;
};
