#include "data/audio/SoundRequestPlayer.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/framework/FrameworkEvents.h"

namespace {

AudioAssistantData LoadTable(const std::filesystem::path& audioFolder) {
    AudioAssistantData data;
    const std::filesystem::path file = audioFolder / AudioAssistantData::kFileName;
    std::vector<AudioDataProblem> problems;
    if (!AudioAssistantData::Load(file, data, problems))
        ks::Log::Warning("audio: no sound table at " + file.string() + "; sound names play as clips");
    for (const AudioDataProblem& p : problems)
        ks::Log::Warning("audio: " + file.filename().string() + " " + p.field + ": " + p.message);
    return data;
}

}  // namespace

SoundRequestPlayer* SoundRequestPlayer::Create(ks::Scene& scene, const std::filesystem::path& audioFolder) {
    auto* player = scene.CreateObject(kTemplate)->AddComponent<SoundRequestPlayer>();
    player->audioData = LoadTable(audioFolder);
    return player;
}

void SoundRequestPlayer::Register(ks::Engine& engine, const std::filesystem::path& audioFolder) {
    engine.templates().Register(kTemplate, [data = LoadTable(audioFolder)](ks::GameObject& root) {
        root.AddComponent<SoundRequestPlayer>()->audioData = data;
    });
}

void SoundRequestPlayer::OnEnable() {
    listener_ = engine().events().Register<ks::SoundRequest>([this](const ks::SoundRequest& request) {
        if (!request.stop) Shot(request.name);
    });
}

void SoundRequestPlayer::OnDisable() {
    engine().events().Unregister<ks::SoundRequest>(listener_);
    listener_ = 0;
}

void SoundRequestPlayer::Update() {
    if (mixCounter_ >= mixBufferClearDelay) {
        mixBuffer.clear();
        mixCounter_ = 0.0f;
    }
    mixCounter_ += timeUnScaleDentaTime;
}

const std::string* SoundRequestPlayer::ChooseClip(const std::string& name) {
    const std::optional<NameSound> sound = ParseNameSound(name);
    if (!sound) return &name;
    const AudioAssistantData::Sound* entry = audioData.GetSoundByName(*sound);
    if (!entry || entry->clips.empty()) return nullptr;
    const int pick = random_.Range(0, static_cast<int>(entry->clips.size()));
    return &entry->clips[static_cast<size_t>(pick)];
}

bool SoundRequestPlayer::Shot(const std::string& name) {
    if (name.empty() || std::find(mixBuffer.begin(), mixBuffer.end(), name) != mixBuffer.end()) return false;
    const std::string* clip = ChooseClip(name);
    if (!clip) return false;
    mixBuffer.push_back(name);
    ks::AudioSystem* audio = engine().GetSystem<ks::AudioSystem>();
    return audio && audio->PlaySound(*clip);
}
