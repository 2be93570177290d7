#pragma once
#include "platform/scene/Node.h"
#include "interaction/Drag.h"
#include "../content/house/House.h"
