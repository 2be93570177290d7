#pragma once
#include <vector>
#include "platform/scene/Node.h"
