#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/layers/KorvaneSoldierCanvas.h"

class DayPlayCounter;
namespace ks {
class Button;
class GameObject;
class Text;
}  // namespace ks

// The offer popup (IAP_POPUP), built on the statics of IAPPackController. While the starter offer
// is on it shows that offer with its 72-hour countdown; otherwise one of its packs, picked anew at
// each showing. The countdown runs on instants (a daylight-saving change loses no hour); the offer
// ends for good when the popup shows more than three calendar days after its window opened.
class IAPPackLayer : public KorvaneSoldierCanvas {
public:
    std::vector<int> listIndexPack{11, 12};
    int indexStarterPack = 10;
    ks::Ref<ks::GameObject> objStarterOffer;
    std::vector<ks::Ref<ks::GameObject>> listObjectPacks;
    ks::Ref<ks::Button> btnClose;
    ks::Ref<ks::Text> txtShowPrice;
    ks::Ref<ks::Text> txtCountDown;
    std::unique_ptr<DayPlayCounter> dayPlayCounter;
    bool isShowStarterPack = false;
    int currentPack = 0;
    ks::Ref<ks::Button> btnBuyPack;

    IAPPackLayer();
    ~IAPPackLayer() override;

    void StartLayer() override;
    void ShowLayer() override;
    void UpdateEachSecond() override;

    // Buys what the popup shows: the starter offer, or the pack on screen.
    void OnClickBuy();
    // The store delivered and granted `productId`: closes and thanks.
    void OnStoreDelivered(const std::string& productId);
    // The countdown text now ("" once the 72 hours are over).
    std::string GetCountdownText() const;

private:
    void RefreshCountDown();
};
