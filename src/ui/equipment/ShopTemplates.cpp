/*
 * Builds the shop tab's objects and fills in the references that ShopController works with; it
 * also puts plus buttons on a top bar. BuildShopTab makes the tabs, a masked scroll area and two
 * panels, has BuildGemSection and BuildCashSection fill the panels, and sets the card templates
 * last. It has to run before ShopController::StartLayer, which adds the listeners and puts cards
 * into the empty slots made here. Tabs, panels and content transforms are added in the same order,
 * because ChooseSection uses one index for them.
 */
#include "ui/equipment/ShopTemplates.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/equipment/ButtonGoShop.h"
#include "ui/equipment/ButtonTab.h"
#include "ui/equipment/PackageController.h"
#include "ui/equipment/PackageElement.h"
#include "ui/equipment/ShopCards.h"
#include "ui/equipment/ShopController.h"
#include "ui/equipment/ShopView.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/LayerTemplates.h"

namespace {

// The tab page is 1080 x 1580: the lobby's title at the top, then the section tabs, then the
// section itself.
constexpr float kSectionHeight = 1300.0f;
// Measured from the page's centre. The section spans 510 down to -790, which is the page's bottom
// edge, and leaves 15 below the tabs, whose lower edge is at 525.
constexpr float kSectionY = -140.0f;

// Texts and picture for one offer card. The price is left out because it comes from the store at
// run time.
struct PackageDef {
    const char* name;
    const char* detail;
    const char* icon;
};
// Offer package i sells DataConfig::packageIndexInApp[i]; the details say what the catalogue's
// package grants.
const PackageDef kPackages[] = {
    {"Package One", "5 of each\nbooster\n2000 cash", "icons/booster_hp"},
    {"Package Two", "10 new crates", "icons/chest_new"},
    {"Package Three", "5 health\n5 damage\n1000 cash", "icons/booster_dmg"},
    {"Package Four", "5 armor\n5 speed\n1000 cash", "icons/booster_armor"},
    {"Starter Offer", "300 gems\n10000 cash\n5 crates", "icons/gem_pack_2"},
};

// A slot only marks a position. Its 10 x 10 size does not limit the card, which is created later
// under it with a size of its own.
ks::GameObject* Slot(ks::GameObject& parent, const std::string& name, ks::Vec2 at) {
    ks::GameObject* slot = ks::UiFactory::CreateElement(parent, name, {10, 10});
    LayerCanvasFactory::Place(*slot, at);
    return slot;
}

void Heading(ks::GameObject& parent, const std::string& name, const std::string& text, float y) {
    ks::Image* bar = ks::UiFactory::CreateImage(parent, name, "ui/divider", {1000, 64});
    bar->raycastTarget = false;
    LayerCanvasFactory::Place(bar->gameObject(), {0, y});
    ShopCards::Label(bar->gameObject(), "Text", text, 44, {900, 60}, {0, 0});
}

PackageElement* BuildPackage(ks::GameObject& parent, int index, ks::Vec2 at) {
    // There is no range check, so index must stay within kPackages, which has entries 0 to 4.
    const PackageDef& def = kPackages[index];
    ks::Image* card =
        ks::UiFactory::CreateImage(parent, "Package_" + std::to_string(index), "ui/panel_dark", {204, 390});
    LayerCanvasFactory::Place(card->gameObject(), at);
    ks::GameObject& root = card->gameObject();
    auto* element = root.AddComponent<PackageElement>();
    element->btnOnClick = root.AddComponent<ks::Button>();
    ShopCards::Label(root, "TxtName", def.name, 30, {190, 80}, {0, 145});
    ShopCards::Icon(root, "Icon", def.icon, {110, 110}, {0, 50});
    // Label makes its text bold, so the small detail text is set back to normal afterwards.
    ShopCards::Label(root, "TxtDetail", def.detail, 22, {194, 90}, {0, -55})->bold = false;
    ks::Image* plate = ks::UiFactory::CreateImage(root, "PricePlate", "ui/button_green", {180, 70});
    plate->raycastTarget = false;
    LayerCanvasFactory::Place(plate->gameObject(), {0, -148});
    element->txtPrice = ShopCards::Label(plate->gameObject(), "TxtPrice", "", 32, {170, 60}, {0, 0});
    return element;
}

ks::Button* BuildBooster(ks::GameObject& parent, const char* name, const char* label, const char* icon,
                         int gems, float x) {
    ks::Image* card =
        ks::UiFactory::CreateImage(parent, std::string(name) + "Card", "ui/panel_dark", {240, 360});
    LayerCanvasFactory::Place(card->gameObject(), {x, -380});
    ShopCards::Icon(card->gameObject(), "Icon", icon, {130, 130}, {0, 90});
    ShopCards::Label(card->gameObject(), "TxtName", label, 34, {230, 50}, {0, -5});
    // The amount is fixed text, while the purchase grants ShopController::kBoosterAmount. The two
    // have to be changed together; the price does follow its constant.
    ShopCards::Label(card->gameObject(), "TxtAmount", "x10", 34, {230, 46}, {0, -55});
    ks::Button* buy =
        ks::UiFactory::CreateButton(card->gameObject(), name, "ui/button_yellow", "", {210, 80});
    LayerCanvasFactory::Place(buy->gameObject(), {0, -130});
    ShopCards::Icon(buy->gameObject(), "GemIcon", "icons/gems", {46, 46}, {-55, 0});
    ShopCards::Label(buy->gameObject(), "TxtPrice", std::to_string(gems), 38, {110, 64}, {25, 0});
    // The listener is added later by ShopController::StartLayer, so the caller must store this
    // button in the matching shop field.
    return buy;
}

void BuildGemSection(ks::GameObject& panel, ShopController& shop, ShopView& view) {
    Heading(panel, "GemHeading", "Gem packs", 600);
    for (int i = 0; i < 6; ++i) {
        // Three columns by remainder and two rows by whole division: slot 4 has column 1 and row
        // 1, which gives x 0 and y 60. Cards of 320 x 300 on steps of 350 and 330 leave gaps of 30
        // both ways.
        const ks::Vec2 at{-350.0f + 350.0f * static_cast<float>(i % 3),
                          390.0f - 330.0f * static_cast<float>(i / 3)};
        view.listPositionGem.emplace_back(&Slot(panel, "GemSlot_" + std::to_string(i), at)->transform());
    }
    Heading(panel, "PackageHeading", "Offers", -120);
    ks::GameObject* list = ks::UiFactory::CreateElement(panel, "Packages", {1080, 400});
    LayerCanvasFactory::Place(*list, {0, -370});
    auto* packages = list->AddComponent<PackageController>();
    packages->contentPackage = &list->transform();
    // The order of the list decides what a card sells, so cards are added in the order of
    // kPackages. Steps of 216 for 204 wide cards leave gaps of 12, and the outer cards end at 534
    // on either side, inside the 1080 wide list.
    for (int i = 0; i < 5; ++i)
        packages->listPackage.push_back(
            BuildPackage(*list, i, {-432.0f + 216.0f * static_cast<float>(i), 0}));
    shop.packController = packages;
}

void BuildCashSection(ks::GameObject& panel, ShopController& shop, ShopView& view) {
    Heading(panel, "CashHeading", "Cash packs", 600);
    // Four 250 wide cards on steps of 270 leave gaps of 20, with centres from -405 to 405.
    for (int i = 0; i < 4; ++i)
        view.listPositionCash.emplace_back(
            &Slot(panel, "CashSlot_" + std::to_string(i), {-405.0f + 270.0f * static_cast<float>(i), 390})
                 ->transform());
    ks::Image* video = ks::UiFactory::CreateImage(panel, "VideoCash", "ui/panel_dark", {1000, 170});
    LayerCanvasFactory::Place(video->gameObject(), {0, 120});
    ShopCards::Icon(video->gameObject(), "Icon", "ui/video", {110, 110}, {-410, 0});
    // The amount in this text has to match ShopController::AMOUNT_REWARD_CASH_WATCH_VIDEO, which
    // sets what is paid.
    ShopCards::Label(video->gameObject(), "TxtVideo", "Watch a video: +500 cash", 40, {560, 70}, {-60, 0});
    ks::Button* watch = ks::UiFactory::CreateButton(video->gameObject(), "BtnWatchVideoCash",
                                                    "ui/button_green", "WATCH", {250, 110});
    LayerCanvasFactory::Place(watch->gameObject(), {350, 0});
    shop.btnWatchVideoToReceivedCash = watch;
    Heading(panel, "BoosterHeading", "Boosters", -110);
    // The four cards are 240 wide and stand 260 apart. Each button goes into the field that
    // StartLayer pairs with the same booster, so a swapped field would sell a different booster
    // than its card shows.
    shop.btnHealth = BuildBooster(panel, "BtnBuyBoosterHP", "HEALTH", "icons/booster_hp",
                                  ShopController::kBoosterHP.gemCost, -390);
    shop.btnBuyDamage = BuildBooster(panel, "BtnBuyBoosterDamage", "DAMAGE", "icons/booster_dmg",
                                     ShopController::kBoosterDamage.gemCost, -130);
    shop.btnBuyArmor = BuildBooster(panel, "BtnBuyBoosterArmor", "ARMOR", "icons/booster_armor",
                                    ShopController::kBoosterArmor.gemCost, 130);
    shop.btnBuyMS = BuildBooster(panel, "BtnBuyBoosterMS", "SPEED", "icons/booster_ms",
                                 ShopController::kBoosterMS.gemCost, 390);
}

}  // namespace

void ShopTemplates::BuildShopTab(ShopController& shop) {
    ks::GameObject& page = shop.gameObject();
    auto* view = page.AddComponent<ShopView>();
    shop.shopView = view;
    // The order must match kSectionGem and kSectionCash, since a tab's place in the list is the
    // section it opens.
    const char* const names[] = {"GEMS", "CASH"};
    for (int i = 0; i < 2; ++i) {
        ks::Image* bg =
            ks::UiFactory::CreateImage(page, "ShopTab_" + std::to_string(i), "ui/tab_off", {420, 110});
        // The centres lie at -220 and 220, which leaves 20 between two tabs of 420.
        LayerCanvasFactory::Place(bg->gameObject(), {-220.0f + 440.0f * static_cast<float>(i), 580});
        auto* tab = bg->gameObject().AddComponent<ButtonTab>();
        tab->btnOnClick = bg->gameObject().AddComponent<ks::Button>();
        tab->imgButton = bg;
        // The chosen section's tab is the full 420 wide, the other a little smaller.
        tab->sizeScale = 420.0f / ButtonTab::highlightPreferWidth;
        ShopCards::Label(bg->gameObject(), "TxtName", names[i], 48, {330, 90}, {0, 0});
        shop.listbuttonTab.push_back(tab);
    }
    ks::GameObject* viewport = ks::UiFactory::CreateElement(page, "ShopScroll", {1080, kSectionHeight});
    LayerCanvasFactory::Place(*viewport, {0, kSectionY});
    viewport->AddComponent<ks::RectMask>();
    auto* scroll = viewport->AddComponent<ks::ScrollView>();
    scroll->movement = ks::ScrollView::Movement::Clamped;
    shop.scrollRectContent = scroll;
    const char* const panels[] = {"GemSection", "CashSection"};
    for (const char* name : panels) {
        // Both panels take the same place in the viewport, so they overlap until ChooseSection
        // leaves one of them active.
        ks::GameObject* panel = ks::UiFactory::CreateElement(*viewport, name, {1080, kSectionHeight});
        shop.listPanelContent.emplace_back(panel);
        shop.listContentTransform.emplace_back(&panel->transform());
    }
    BuildGemSection(*shop.listPanelContent[0], shop, *view);
    BuildCashSection(*shop.listPanelContent[1], shop, *view);
    // Starts on the gem panel, so the scroll view has content before the first ChooseSection.
    scroll->content = ks::RectTransform::Of(*shop.listPanelContent[0]);
    // The templates fix the card size for this tab: 320 x 300 for gems and 250 x 300 for cash,
    // chosen to fit the slot steps above. They capture nothing, so they do not depend on this
    // call's local variables.
    shop.gemElement = [](ks::Transform& parent) { return ShopCards::MakeGemCard(parent, {320, 300}); };
    shop.cashElementTemplate = [](ks::Transform& parent) {
        return ShopCards::MakeCashCard(parent, {250, 300});
    };
}

void ShopTemplates::AddGoShopButtons(ks::GameObject& topBar) {
    const struct {
        const char* box;
        const char* name;
        int type;
    } buttons[] = {{"CoinBox", "BtnGoShopCash", ButtonGoShop::kToCash},
                   {"GemBox", "BtnGoShopGem", ButtonGoShop::kToGem}};
    for (const auto& b : buttons) {
        for (ks::Transform* child : topBar.transform().children()) {
            // Boxes are found by object name, so a renamed box silently gets no button.
            if (child->gameObject().name != b.box) continue;
            ks::Button* plus =
                ks::UiFactory::CreateButton(child->gameObject(), b.name, "ui/plus", "", {76, 76});
            // The button sits under the box and not under topBar, so the list of children being
            // walked does not change.
            LayerCanvasFactory::Place(plus->gameObject(), {200, 0});
            auto* go = plus->gameObject().AddComponent<ButtonGoShop>();
            go->btnEvent = plus;
            // The type decides which section the button leads to: the coin box asks for cash and
            // the gem box for gems.
            go->goToShopType = b.type;
        }
    }
}
