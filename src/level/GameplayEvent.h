#pragma once
#include <cstdint>

namespace ks {
class Character;
}

// The kinds of game-flow event.
enum class GameplayEventType : int32_t {
    LevelComplete = 0,
    Pause = 1,
    BossShowStart = 2,
    BossShowDone = 3,
    PlayerDeath = 4,
    RespawnStarted = 5,
    RespawnComplete = 6,
    GameOver = 7,
    PlayerGetDamage = 8,
    EnemyDie = 9,
};

// A game-flow event, broadcast synchronously on the engine's event bus. Listeners register when they
// are enabled and unregister when disabled or destroyed.
struct GameplayEvent {
    GameplayEventType EventType = GameplayEventType::LevelComplete;
    // The character the event is about (the boss shown, the player that died); may be null.
    ks::Character* OriginCharacter = nullptr;

    // Delivers the event to every current listener, inside this call. Does nothing without an engine.
    static void Trigger(GameplayEventType eventType, ks::Character* originCharacter = nullptr);
};
