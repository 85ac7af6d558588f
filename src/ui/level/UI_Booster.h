#pragma once
#include <string>

#include "data/profile/BoosterChoice.h"
#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

namespace ks {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace ks
class BoosterButton;

enum class WhereMyBoosterNow : int { LobbyScene = 0, GamePlayScene = 1 };

// The booster screen shown before a level, from the lobby's level map (play loads the level) or at
// the start of a level (play creates the player). The choice flags outlive the scene; the game
// manager reads and clears them when it creates the player.
class UI_Booster : public KorvaneSoldierCanvas {
public:
    static constexpr const char* kTemplate = "LayerBooster";
    static constexpr const char* kNotEnoughTitle = "Oops!";
    static constexpr const char* kNotEnoughText = "Not enough money\nplease buy more";

    ks::Ref<ks::Button> btnPlayGame;
    ks::Ref<ks::Button> btnUpgrade;
    ks::Ref<ks::Button> btnClose;
    ks::Ref<BoosterButton> boosterHP;
    ks::Ref<BoosterButton> boosterDamage;
    ks::Ref<BoosterButton> boosterArmor;
    ks::Ref<BoosterButton> boosterMs;
    ks::Ref<ks::Text> txtCurrentStage;
    std::string formatStringCurrentStage = "STAGE - {0}";
    ks::Ref<ks::GameObject> objectCashGemShow;
    EquipBoosterType typeBoosterHP = EquipBoosterType::MONEY;
    EquipBoosterType typeBoosterDamage = EquipBoosterType::MONEY;
    EquipBoosterType typeBoosterArmor = EquipBoosterType::MONEY;
    EquipBoosterType typeBoosterMS = EquipBoosterType::MONEY;

    static WhereMyBoosterNow whereMyBoosterNow;
    static bool isChoosesHP;
    static bool isChoosesDamage;
    static bool isChoosesArmor;
    static bool isChoosesMS;
    // Clears every flag and the place (tests).
    static void ResetStatics() {
        isChoosesHP = isChoosesDamage = isChoosesArmor = isChoosesMS = false;
        whereMyBoosterNow = WhereMyBoosterNow::LobbyScene;
    }
    // The flag of a booster type.
    static bool& ChosenFlag(BoosterType type);

    void StartLayer() override;
    void ShowLayer() override;
    // Closes; in a level also raises Pause, which resumes the game paused when the screen opened.
    void Close() override;
    // The back key means play: closing without a choice would leave a level with no player.
    void ProcessBackButton() override { OnClickPlay(); }
    void UpdateState();
    // In a level: creates the player and closes; from the lobby: loads the level with the HUD.
    void OnClickPlay();
    // Shows the upgrade popup (nothing happens while it does not exist).
    void OnClickUgrade();
    // A booster was paid for: keep how, set its flag, redraw.
    void OnClickBooster(BoosterType type, EquipBoosterType paid);
    void OnClickBoosterHP(EquipBoosterType paid) { OnClickBooster(BoosterType::HP, paid); }
    void OnClickBoosterDamage(EquipBoosterType paid) { OnClickBooster(BoosterType::Damage, paid); }
    void OnClickBoosterArmor(EquipBoosterType paid) { OnClickBooster(BoosterType::Armor, paid); }
    void OnClickBoosterMS(EquipBoosterType paid) { OnClickBooster(BoosterType::MS, paid); }
    // Clears a booster's flag and refunds it by its own payment.
    void OnClickRemoveBooster(BoosterType type);
    void OnClickRemoveBoosterHP() { OnClickRemoveBooster(BoosterType::HP); }
    void OnClickRemoveBoosterDamage() { OnClickRemoveBooster(BoosterType::Damage); }
    void OnClickRemoveBoosterArmor() { OnClickRemoveBooster(BoosterType::Armor); }
    void OnClickRemoveBoosterMS() { OnClickRemoveBooster(BoosterType::MS); }
    // The "Oops!" popup; its accept goes to the shop (lobby) or shows the small shop (level).
    void OnNotEnoughToBooster();
    // Removes every choice with its refund, closes, and leaves for the lobby's cash shop.
    void AcceptGoToShopInLobby();
    // How a booster was paid (meaningful while it is chosen).
    EquipBoosterType GetPayment(BoosterType type) const;
    BoosterButton* GetButton(BoosterType type) const;

    // Registers the screen's template and names it as BOOSTER's.
    static void RegisterTemplate(ks::Engine& engine);

private:
    EquipBoosterType& PaymentField(BoosterType type);
    bool played_ = false;
};
