/*
 * Places its object once, at start, by adding each entry's signed offset to the matching camera
 * edge. Entries apply in list order and each rereads the position, so a horizontal and a vertical
 * one combine, while a later entry on the same axis replaces the earlier.
 */
#include "core/LocateInEdge2D.h"

#include "core/CameraController2D.h"
#include "platform/scene/Transform.h"

void LocateInEdge2D::Start() {
    for (const EdgesToLocate& entry : AdjustProperties) {
        platform::Vector3 position = transform()->localPosition();
        switch (entry.ToEdge) {
            case Edges::Left:
                leftDistance = entry.Desviation;
                // With the left edge at -8 and an offset of 1.5, x becomes -6.5.
                position.x = CameraController2D::Left.x + leftDistance;
                break;
            case Edges::Right:
                rightDistance = entry.Desviation;
                position.x = CameraController2D::Right.x + rightDistance;
                break;
            case Edges::Top:
                topDistance = entry.Desviation;
                position.y = CameraController2D::Top.y + topDistance;
                break;
            case Edges::Bottom:
                bottomDistance = entry.Desviation;
                position.y = CameraController2D::Bottom.y + bottomDistance;
                break;
            default:
                continue;  // not an edge
        }
        transform()->SetLocalPosition(position);
    }
}
