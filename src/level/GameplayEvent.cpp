#include "level/GameplayEvent.h"

#include "platform/core/Engine.h"

void GameplayEvent::Trigger(GameplayEventType eventType, ks::Character* originCharacter) {
    ks::Engine* engine = ks::Engine::Instance();
    if (!engine) return;
    // A fresh record per delivery: a listener that raises another event inside its handler must not
    // change what the listeners after it read.
    const GameplayEvent record{eventType, originCharacter};
    engine->events().Trigger(record);
}
