#include "app/scenes/DataManagerServices.h"

#include "data/audio/AudioAssistant.h"
#include "data/profile/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/AssetPaths.h"
#include "ui/layers/LoadingPanel.h"

void AddDataManagerServices(ks::GameObject& object) {
    if (!object.GetComponent<AudioAssistant>())
        object.AddComponent<AudioAssistant>()->audioFolder = ks::AssetPaths::Resolve("audio");
    ks::Ref<LoadingPanel> panel = object.GetComponent<LoadingPanel>();
    if (!panel) panel = LoadingPanel::Create(object);
    if (auto* data = object.GetComponent<DataManager>())
        data->loadBehindFade = [panel](const std::string& scene) { return panel && panel->LoadScene(scene); };
}
