#pragma once

// How the last level ended.
enum class GameOverState : int { WIN = 0, LOSE = 1 };

// The end-of-level screen. This first version holds only its static end state, which the game
// manager writes and which outlives the game-play scene.
class GameoverController {
public:
    // The end state of the last level; holds the last value written.
    static GameOverState state;
    // Back to the state at application start (tests).
    static void ResetStatics() { state = GameOverState::WIN; }
};
