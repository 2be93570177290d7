#pragma once
#include "platform/scene/Node.h"
#include "core/GameManager.h"
#include "ui/Hud.h"
