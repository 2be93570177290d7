#pragma once
#include "platform/scene/Node.h"
