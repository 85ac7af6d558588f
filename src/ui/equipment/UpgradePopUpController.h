#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "ui/equipment/IUpgradeController.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

class BaseDataUserUIShow;
class EquipmentBrowser;
namespace ks {
class Button;
}

// The equipment browser as a popup (UPGRADE_POPUP), opened from the booster screen. It differs from
// the lobby's tab in three points: it ends no trial, it shows its own currency displays, and a buy
// the player cannot pay for shows "Oops!" and stays where it is.
class UpgradePopUpController : public KorvaneSoldierCanvas, public IUpgradeController {
public:
    ks::Ref<EquipmentBrowser> browser;
    ks::Ref<ks::Button> btnBack;
    std::vector<ks::Ref<BaseDataUserUIShow>> listBaseDataShow;

    void StartLayer() override;
    void ShowLayer() override;

    void OnClickWatchVideoToEquipItem(int idItem) override;
    void OnClickBuyItem(int idItem) override;
    void OnClickEquipItem(int idItem) override;
    void OnClickEquipElement(int index) override;
    void OnClickInfoItem(int idItem) override;
};
