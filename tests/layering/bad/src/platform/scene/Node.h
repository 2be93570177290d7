#pragma once
#include <string>
#include "platform/ui/Canvas.h"
#include "core/GameManager.h"
#  include <content/house/House.h>
// #include "interaction/Drag.h" is only a comment
