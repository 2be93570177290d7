#pragma once
// No render/ui/ folder here: this is the game's src/ui.
#include "ui/Hud.h"
