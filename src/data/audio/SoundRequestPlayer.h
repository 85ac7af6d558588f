#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "data/audio/AudioAssistantData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/EventBus.h"
#include "platform/core/Random.h"

namespace ks {
class Engine;
class Scene;
struct SoundRequest;
}  // namespace ks

// Plays the sounds a scene asks for (SoundRequest on the event bus) on the engine's audio system.
// A game sound name ("GUN_AK47") plays one of its clips from the sound table, chosen at random; any
// other name is taken as a clip itself ("sfx/ui_touch"). One name sounds at most once in three
// frames however often it is asked for, so a burst of requests does not stack into one loud clip.
// Requests to stop are not followed: every clip is a short one-shot.
class SoundRequestPlayer : public ks::Behaviour {
public:
    // The buffer of names played lately is emptied once its counter, which grows by
    // timeUnScaleDentaTime a frame, reaches mixBufferClearDelay.
    static constexpr float mixBufferClearDelay = 0.05f;
    static constexpr float timeUnScaleDentaTime = 0.02f;

    AudioAssistantData audioData;
    // Names played since the buffer was last emptied.
    std::vector<std::string> mixBuffer;

    // Plays the sound of `name` now. False when nothing started: an empty name, a game sound without
    // clips, a name heard within the last frames, no audio system, or the system refused it (muted,
    // missing file).
    bool Shot(const std::string& name);

    // The template of a scene's player: its object holds the sound table read once, at install.
    static constexpr const char* kTemplate = "SoundRequestPlayer";

    // Registers the player's template with the sound table of `audioFolder`, read now.
    static void Register(ks::Engine& engine, const std::filesystem::path& audioFolder);

    // Adds a player to `scene` with the sound table of `audioFolder`; a table that is missing or has
    // faults is logged, and what could be read of it is used.
    static SoundRequestPlayer* Create(ks::Scene& scene, const std::filesystem::path& audioFolder);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const std::string* ChooseClip(const std::string& name);

    ks::EventBus::ListenerId listener_ = 0;
    float mixCounter_ = 0.0f;
    // Its own numbers: choosing a clip must not shift the game's random sequence.
    ks::Random random_{0x50554e44};
};
