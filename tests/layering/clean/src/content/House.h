#pragma once
#include "core/GameManager.h"
