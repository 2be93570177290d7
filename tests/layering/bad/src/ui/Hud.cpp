#include "ui/Hud.h"
#include "core/GameManager.h"
#include "content/house/House.h"
