#pragma once
#include "data/profile/BoosterChoice.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace ks {
class Button;
class GameObject;
class Text;
}  // namespace ks
class DataManager;
class UI_Booster;

// One booster of the booster screen: a choose button that pays (stock first, then coins), a remove
// button that refunds, and the two looks of a chosen and a free booster.
class BoosterButton : public ks::Behaviour {
public:
    bool isBeChooses = false;
    BoosterType boosterType = BoosterType::HP;
    ks::Ref<ks::Button> btnOnClick;
    ks::Ref<ks::Button> btnRemove;
    ks::Ref<ks::Text> txtAmountRemain;
    ks::Ref<ks::GameObject> objRemainAmount;
    ks::Ref<ks::GameObject> objUse;
    ks::Ref<ks::Text> txtPrice;
    ks::Ref<ks::GameObject> objNotChoose;
    ks::Ref<ks::GameObject> objChoose;
    ks::Ref<UI_Booster> controller;
    DataManager* dataGlobal = nullptr;

    // Keeps the screen and the data manager, and binds the two buttons.
    void Init(UI_Booster& owner);
    // Shows the chosen look, or the free look with the stock ("x{n}") or the price.
    void UpdateState();
    // Chooses this booster: a unit of stock, else its price in coins, else the screen's
    // not-enough popup. A booster already chosen is not paid for again.
    void OnClickButton();
    // Removes the choice and refunds it by its own payment. Nothing when not chosen.
    void OnClickRemove();
};
