// PropKit: what every prop file is written with: the draggable recipe, the generated meshes and
// patterns, and the white that trims many props. Included by the prop files only. Each maker
// there builds one prop by the recipe and gives it its look; `position` is where the prop
// stands, room-local.
#pragma once

#include "content/house/Draggables.h"
#include "interaction/InteractableType.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/ProceduralTexture.h"

namespace content {

using platform::ProceduralMesh;
using platform::ProceduralTexture;

inline const Color kPropWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace content
