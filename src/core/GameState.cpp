/*
 * Names the game states for logs and reports; a value outside the enum gives "Unknown".
 */
#include "core/GameState.h"

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Intro: return "Intro";
        case GameState::GameTitle: return "GameTitle";
        case GameState::Playing: return "Playing";
        case GameState::Paused: return "Paused";
    }
    return "Unknown";
}
