// GameState: the phases of a run. Changed only through GameManager::SetGameState.
#pragma once

#include <cstdint>

enum class GameState : std::int32_t {
    Intro = 0,
    GameTitle = 1,
    Playing = 2,
    Paused = 3,
};

// The value's name as written in the enum ("Playing").
const char* GameStateName(GameState state);
