#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/catalogue/DataShopController.h"
#include "platform/core/Behaviour.h"
#include "ui/layers/UICanvasKey.h"

class EventManager;
class UserProfileController;

// The persistent data manager: created once, survives every scene change, and carries the catalogue,
// the user profile and the flags that pass between scenes. Reached as DataManager::instance.
class DataManager : public ks::Behaviour {
public:
    // The single data manager, or null before the first one woke (and after it was destroyed).
    static DataManager* instance;

    // The catalogue; set before the object wakes (the profile loads the player data against it).
    std::shared_ptr<const DataShopController> dataShop;
    // The user profile on the same object, taken (or added) when the object wakes.
    UserProfileController* userProfile = nullptr;
    // The profile-change notifications on the same object, taken (or added) when the object wakes.
    EventManager* eventManager = nullptr;
    bool isInit = false;
    // The interface layer the next scene opens first.
    UICanvasKey fisrtLayer = UICanvasKey::NONE;
    // The level just played was won; the lobby advances its map when it next starts.
    bool isPassCurrentLevel = false;
    // The game-play scene opens the booster screen before the player is created.
    bool isAllowShowBoosterInGamePlayScene = false;

    // Loads a scene behind the scene-transition fade; false when it could not (the load then goes
    // ahead without a fade). Set by whoever gives the data manager its loading panel.
    std::function<bool(const std::string&)> loadBehindFade;

    // Loads a scene by name (asynchronously); the variant also sets the first layer to show.
    void LoadLevel(const std::string& name);
    void LoadLevel(const std::string& name, UICanvasKey firstScreen);

    // Records one more award of the achievement through the profile, then raises
    // SendGetNewAchivement(id) when it has listeners.
    void YouGetNewAchivement(int id);

    // Becomes the instance and keeps its object across scenes, or destroys a second copy.
    void Awake() override;
    void OnDestroy() override;

    // Forgets the instance (tests whose engine is gone).
    static void ResetStatics() { instance = nullptr; }
};
