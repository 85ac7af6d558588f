/*
 * Gives the object each service only when it lacks that component, so an audio assistant already
 * present keeps its folder.
 */
#include "app/scenes/DataManagerServices.h"

#include "data/audio/AudioAssistant.h"
#include "platform/core/GameObject.h"
#include "platform/render/AssetPaths.h"
#include "ui/layers/LoadingPanel.h"

void AddDataManagerServices(ks::GameObject& object) {
    if (!object.GetComponent<AudioAssistant>())
        object.AddComponent<AudioAssistant>()->audioFolder = ks::AssetPaths::Resolve("audio");
    if (!object.GetComponent<LoadingPanel>()) LoadingPanel::Create(object);
}
