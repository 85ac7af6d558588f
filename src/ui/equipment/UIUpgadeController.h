#pragma once
#include "platform/core/Ref.h"
#include "ui/equipment/IUpgradeController.h"
#include "ui/lobby/AbsTabLobby.h"

class EquipmentBrowser;

// The lobby's upgrade tab: the equipment browser on a lobby page. Starting the tab ends every
// trial of an item the player does not hold; a buy the player cannot pay for swipes the lobby to
// the shop's gem section (cash is bought with gems).
class UIUpgadeController : public AbsTabLobby, public IUpgradeController {
public:
    ks::Ref<EquipmentBrowser> browser;

    void StartLayer() override;
    // Shows the guns (nothing reloads when they are already shown).
    void ShowLayer() override;

    void OnClickWatchVideoToEquipItem(int idItem) override;
    void OnClickBuyItem(int idItem) override;
    void OnClickEquipItem(int idItem) override;
    void OnClickEquipElement(int index) override;
    void OnClickInfoItem(int idItem) override;
};
