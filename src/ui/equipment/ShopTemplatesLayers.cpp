// The small shop's and the offer popup's layer templates.
#include <string>

#include "data/catalogue/CatalogueIds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/common/DataUserShowValue.h"
#include "ui/equipment/IAPPackLayer.h"
#include "ui/equipment/MiniShopController.h"
#include "ui/equipment/ShopCards.h"
#include "ui/equipment/ShopTemplates.h"
#include "ui/layers/LayerCanvasFactory.h"
#include "ui/layers/LayerTemplates.h"

namespace {

// Builds the framed panel with its title bar and returns the panel's object, so callers hang their
// own content from it. The sizes inside follow from the panel's: a 1000 by 1440 panel gets a
// header 800 wide at y 710 and a title box 740 wide.
ks::GameObject& Panel(ks::GameObject& content, ks::Vec2 size, ks::Vec2 at, const std::string& title) {
    ks::Image* panel = ks::UiFactory::CreateImage(content, "Panel", "ui/popup_frame", size);
    LayerCanvasFactory::Place(panel->gameObject(), at);
    ks::Image* header =
        ks::UiFactory::CreateImage(panel->gameObject(), "Header", "ui/popup_header", {size.x - 200, 130});
    LayerCanvasFactory::Place(header->gameObject(), {0, size.y / 2 - 10});
    ShopCards::Label(header->gameObject(), "Title", title, 58, {size.x - 260, 110}, {0, 0});
    return panel->gameObject();
}

// Builds one dark box with an icon on the left and a number beside it. The number starts as "0"
// and belongs to the attached display component, which is told its kind before Init runs, so that
// Init already works with the right currency.
void Currency(ks::GameObject& parent, const char* name, const char* icon, USER_DATA_SIMPLE kind,
              ks::Vec2 at) {
    ks::Image* box = ks::UiFactory::CreateImage(parent, name, "ui/panel_dark", {380, 100});
    LayerCanvasFactory::Place(box->gameObject(), at);
    ShopCards::Icon(box->gameObject(), "Icon", icon, {80, 80}, {-140, 0});
    ks::Text* value = ShopCards::Label(box->gameObject(), "Value", "0", 48, {260, 90}, {40, 0});
    auto* display = value->gameObject().AddComponent<DataUserShowValue>();
    display->userDataType = kind;
    display->Init();
}

// Builds the small shop on an empty root. It creates the fixed parts, then hands the controller
// what it needs for the pack cards: a parent, the positions and two card factories. No card is
// made here.
void BuildMiniShop(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    // The content root has to be in the frame before Configure receives it, and the panel and the
    // currency row are built under that same root.
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.7f);
    auto* layer = root.AddComponent<MiniShopController>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::MINI_SHOP);
    ks::GameObject& panel = Panel(*frame.contentRoot, {1000, 1440}, {0, -80}, "SHOP");
    ks::GameObject* top = ks::UiFactory::CreateElement(*frame.contentRoot, "CashGem", {900, 110});
    LayerCanvasFactory::Place(*top, {0, 780});
    Currency(*top, "Coins", "icons/cash", USER_DATA_SIMPLE::COIN, {-220, 0});
    Currency(*top, "Gems", "icons/gems", USER_DATA_SIMPLE::DIAMOND, {220, 0});
    ShopCards::Label(panel, "TxtGems", "Gem packs", 44, {800, 60}, {0, 570}, ShopCards::kPanelInk);
    ShopCards::Label(panel, "TxtCash", "Cash packs", 44, {800, 60}, {0, -150}, ShopCards::kPanelInk);
    ks::GameObject* packs = ks::UiFactory::CreateElement(panel, "Packs", {1000, 1300});
    layer->parentPackElement = &packs->transform();
    // Six gem positions, three to a row: i % 3 picks the column and the integer division i / 3 the
    // row. For i = 4 that is column 1, row 1, so x = -305 + 305 = 0 and y = 370 - 320 = 50. The
    // cards are 290 square, which leaves 15 between columns and 30 between rows.
    for (int i = 0; i < 6; ++i)
        layer->listPositionGem.push_back(
            {-305.0f + 305.0f * static_cast<float>(i % 3), 370.0f - 320.0f * static_cast<float>(i / 3)});
    // Four cash positions in one row, from x = -345 to -345 + 3 * 230 = 345. The cards are 220
    // wide, so 10 stays free between neighbours; a wider card needs a wider step here.
    for (int i = 0; i < 4; ++i)
        layer->listPositionCash.push_back({-345.0f + 230.0f * static_cast<float>(i), -370});
    // The factories capture nothing, so the layer can keep and call them long after this function
    // has returned. The card sizes they pass must fit the position steps above.
    layer->gemElement = [](ks::Transform& parent) { return ShopCards::MakeGemCard(parent, {290, 290}); };
    layer->cashElementTemplate = [](ks::Transform& parent) {
        return ShopCards::MakeCashCard(parent, {220, 300});
    };
    ks::Button* close = ks::UiFactory::CreateButton(panel, "BtnMiniShopClose", "ui/close", "", {100, 100});
    LayerCanvasFactory::Place(close->gameObject(), {440, 680});
    layer->btnClose = close;
}

// One pack of the offer popup: a title and its goods, one line each with an icon.
ks::GameObject* OfferContent(ks::GameObject& panel, const std::string& name, const std::string& title,
                             std::initializer_list<std::pair<const char*, const char*>> goods) {
    ks::GameObject* box = ks::UiFactory::CreateElement(panel, name, {800, 700});
    LayerCanvasFactory::Place(*box, {0, 90});
    ShopCards::Label(*box, "TxtTitle", title, 60, {780, 80}, {0, 300}, ShopCards::kPanelInk);
    // Rows go downwards from 190 in steps of 106, so three goods land at 190, 84 and -22. A row is
    // 96 high, which leaves a gap of 10.
    float y = 190;
    for (const auto& [icon, text] : goods) {
        ks::Image* row = ks::UiFactory::CreateImage(*box, "Row", "ui/panel_dark", {620, 96});
        // The row is only decoration, so it is kept out of pointer hits.
        row->raycastTarget = false;
        LayerCanvasFactory::Place(row->gameObject(), {0, y});
        ShopCards::Icon(row->gameObject(), "Icon", icon, {76, 76}, {-250, 0});
        ShopCards::Label(row->gameObject(), "Text", text, 42, {460, 80}, {50, 0});
        y -= 106;
    }
    return box;
}

// Builds the offer popup on an empty root. The starter offer and the two packs are all placed at
// the same spot and none is hidden here; the layer receives each one separately so that they can
// be switched. The price and countdown labels start empty.
void BuildOfferPopup(ks::GameObject& root) {
    LayerCanvasFactory::Frame frame;
    frame.contentRoot = LayerCanvasFactory::BuildLayerRoot(root, 0.7f);
    auto* layer = root.AddComponent<IAPPackLayer>();
    LayerCanvasFactory::Configure(*layer, frame, UICanvasKey::IAP_POPUP);
    ks::GameObject& panel = Panel(*frame.contentRoot, {900, 1250}, {0, 0}, "SPECIAL OFFER");
    ks::GameObject* starter = OfferContent(
        panel, "StarterOffer", "STARTER OFFER",
        {{"icons/gems", "300 gems"}, {"icons/cash", "10000 cash"}, {"icons/chest_new", "5 new crates"}});
    // This caption is a child of the starter content and so shows and hides with it. The countdown
    // below it hangs from the panel and does not.
    ShopCards::Label(*starter, "TxtEndsIn", "Ends in", 38, {300, 50}, {0, -170}, ShopCards::kPanelInk);
    layer->txtCountDown =
        ShopCards::Label(panel, "TxtIapCountdown", "", 64, {500, 80}, {0, -160}, ShopCards::kPanelInk);
    layer->objStarterOffer = starter;
    // The goods are plain text, not read from the catalogue. When a product's contents change,
    // these lines must be changed as well.
    layer->listObjectPacks.emplace_back(
        OfferContent(panel, "OfferPack_0", "SUPPLY PACK",
                     {{"icons/gems", "300 gems"}, {"icons/booster_hp", "5 of each booster"}}));
    layer->listObjectPacks.emplace_back(OfferContent(panel, "OfferPack_1", "WAR CHEST",
                                                     {{"icons/gems", "200 gems"},
                                                      {"icons/booster_armor", "10 of each booster"},
                                                      {"icons/chest_new", "10 new crates"}}));
    // Same order as listObjectPacks: entry 0 pairs the supply pack with IAP_PACK_1, entry 1 the
    // war chest with IAP_PACK_2. Adding or moving a pack means changing both lists.
    layer->listIndexPack = {static_cast<int>(indexInappProduct::IAP_PACK_1),
                            static_cast<int>(indexInappProduct::IAP_PACK_2)};
    layer->indexStarterPack = static_cast<int>(indexInappProduct::START_OFFER);
    ks::Button* buy = ks::UiFactory::CreateButton(panel, "BtnBuyPack", "ui/button_green", "", {440, 150});
    LayerCanvasFactory::Place(buy->gameObject(), {0, -450});
    layer->txtShowPrice = ShopCards::Label(buy->gameObject(), "TxtIapPrice", "", 56, {400, 120}, {0, 0});
    layer->btnBuyPack = buy;
    ks::Button* close = ks::UiFactory::CreateButton(panel, "BtnIapClose", "ui/close", "", {100, 100});
    LayerCanvasFactory::Place(close->gameObject(), {400, 580});
    layer->btnClose = close;
}

}  // namespace

// The Has checks keep a repeated call from registering a name twice in the same engine. The
// key-to-name links are set on each call, with the same values.
void ShopTemplates::Register(ks::Engine& engine) {
    ks::TemplateRegistry& t = engine.templates();
    if (!t.Has(kMiniShop)) t.Register(kMiniShop, BuildMiniShop);
    if (!t.Has(kIapPopup)) t.Register(kIapPopup, BuildOfferPopup);
    LayerTemplates::SetTemplate(UICanvasKey::MINI_SHOP, kMiniShop);
    LayerTemplates::SetTemplate(UICanvasKey::IAP_POPUP, kIapPopup);
}
