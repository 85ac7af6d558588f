#pragma once
#include <string>

#include "platform/core/Vec2.h"

namespace ks {

class Character;
class GameObject;

// Records the framework raises on the engine's event bus. The game listens and turns them into its
// own game-flow events, sounds and screens; the framework never knows the game's types.

// What a camera controller is asked to do.
enum class CameraEventType { SetTargetCharacter, StartFollowing, StopFollowing, RefreshConfiner };

// A request to every camera controller of the scene.
struct CameraEvent {
    CameraEventType eventType = CameraEventType::StartFollowing;
    Character* targetCharacter = nullptr;  // read by SetTargetCharacter
};

// Shakes the camera: offsets of up to `amplitude` world units, `frequency` swings a second.
struct CameraShakeEvent {
    float duration = 0.2f;
    float amplitude = 0.5f;
    float frequency = 5.0f;
    bool infinite = false;  // shakes until a shake with duration 0 arrives
    int channel = 0;        // only controllers listening on this channel shake
};

// Fades the screen to `alpha` (1 opaque) over `duration` real seconds.
struct FadeEvent {
    bool fadeOut = true;  // true: to opaque; false: back to clear
    float duration = 0.3f;
};

// A sound to start (or stop) by name; the audio layer listens.
struct SoundRequest {
    std::string name;
    Vec2 position;
    bool stop = false;
};

// The pause ability asks for the game to pause or resume (the game owns the pause rule).
struct PauseRequest {
    Character* origin = nullptr;
};

// A character of type Player has been killed (after its death listeners ran).
struct PlayerDeathEvent {
    Character* character = nullptr;
};

// A character has picked up a pickable item (an object it walked over that can be taken).
struct PickableItemEvent {
    GameObject* picker = nullptr;
    GameObject* item = nullptr;
};

// A plain framework event with a name, for game code that wants a loose notification.
struct FrameworkGameEvent {
    std::string eventName;
};

}  // namespace ks
