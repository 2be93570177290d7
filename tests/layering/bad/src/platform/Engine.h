#pragma once
// "ui/Canvas.h" sits next to this file, so it is the engine's own, not the game's src/ui.
#include "ui/Canvas.h"
#include "scene/Node.h"
