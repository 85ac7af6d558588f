#pragma once

class ShopController;
namespace ks {
class Engine;
class GameObject;
}  // namespace ks

// The shop's screens in code: the lobby's shop tab, the small shop (MINI_SHOP), the offer popup
// (IAP_POPUP) and the go-to-shop buttons beside the lobby's currency boxes.
class ShopTemplates {
public:
    static constexpr const char* kMiniShop = "MiniShop";
    static constexpr const char* kIapPopup = "IAPPackPopup";

    // Fills the shop tab's page (its object already carries the controller and the page title).
    static void BuildShopTab(ShopController& shop);
    // Puts a "+" go-to-shop button in the top bar's "CoinBox" (cash) and "GemBox" (gems).
    static void AddGoShopButtons(ks::GameObject& topBar);
    // Registers the small shop's and the offer popup's templates and names them for their keys
    // (once per engine).
    static void Register(ks::Engine& engine);
};
