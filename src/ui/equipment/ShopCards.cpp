/*
 * Builds the pack cards from plain images, labels and a button, and stores the parts that change
 * later in the card's element. Sizes and offsets mostly follow from the card size and are measured
 * from the centre, so one function serves screens with different card sizes. Titles, prices and
 * pack images start empty and have to be set by the screen that asked for the card.
 */
#include "ui/equipment/ShopCards.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/equipment/CashElement.h"
#include "ui/equipment/GemElement.h"
#include "ui/layers/LayerCanvasFactory.h"

ks::Text* ShopCards::Label(ks::GameObject& parent, const std::string& name, const std::string& text,
                           float size, ks::Vec2 box, ks::Vec2 at, ks::Color color) {
    ks::Text* t = ks::UiFactory::CreateText(parent, name, text, size, box);
    t->color = color;
    t->bold = true;
    LayerCanvasFactory::Place(t->gameObject(), at);
    return t;
}

void ShopCards::Icon(ks::GameObject& parent, const std::string& name, const std::string& sprite, ks::Vec2 box,
                     ks::Vec2 at) {
    ks::Image* img = ks::UiFactory::CreateImage(parent, name, sprite, box);
    img->preserveAspect = true;
    // The picture must not take the tap, which belongs to the button on the card below it.
    img->raycastTarget = false;
    LayerCanvasFactory::Place(img->gameObject(), at);
}

GemElement* ShopCards::MakeGemCard(ks::Transform& parent, ks::Vec2 size) {
    ks::Image* card = ks::UiFactory::CreateImage(parent.gameObject(), "GemPack", "ui/panel_dark", size);
    ks::GameObject& root = card->gameObject();
    auto* element = root.AddComponent<GemElement>();
    element->btnOnClick = root.AddComponent<ks::Button>();
    ks::Image* icon = ks::UiFactory::CreateImage(root, "ImgPack", "", {size.x * 0.6f, size.y * 0.42f});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    // On a 320 x 300 card the icon box is 192 x 126 and its centre sits 51 above the card's
    // centre.
    LayerCanvasFactory::Place(icon->gameObject(), {0, size.y * 0.17f});
    element->imgPack = icon;
    // The amount is moved 24 to the right to leave room for the gem icon on its left, at -89.6 on
    // a 320 wide card.
    element->txtTittle = Label(root, "TxtTittle", "", 44, {size.x - 80, 56}, {24, -size.y * 0.12f});
    Icon(root, "GemIcon", "icons/gems", {44, 44}, {-size.x * 0.28f, -size.y * 0.12f});
    ks::Image* plate = ks::UiFactory::CreateImage(root, "PricePlate", "ui/button_green", {size.x - 40, 74});
    plate->raycastTarget = false;
    // The centre is 52 above the card's bottom edge; half of the 74 high plate is 37, which leaves
    // a margin of 15.
    LayerCanvasFactory::Place(plate->gameObject(), {0, -size.y / 2 + 52});
    element->txtPrice = Label(plate->gameObject(), "TxtPrice", "", 36, {size.x - 60, 64}, {0, 0});
    ks::Image* ribbon = ks::UiFactory::CreateImage(root, "BestDeal", "ui/button_red", {size.x * 0.7f, 56});
    ribbon->raycastTarget = false;
    // The ribbon is 56 high and centred 10 below the top edge, so it stands 18 above the card.
    LayerCanvasFactory::Place(ribbon->gameObject(), {0, size.y / 2 - 10});
    Label(ribbon->gameObject(), "TxtBestDeal", "BEST DEAL", 30, {size.x * 0.7f, 50}, {0, 0});
    element->bestDealObj = &ribbon->gameObject();
    // Hidden from the start, so a card that is never marked as the best deal shows no ribbon.
    ribbon->gameObject().SetActive(false);
    return element;
}

CashElement* ShopCards::MakeCashCard(ks::Transform& parent, ks::Vec2 size) {
    ks::Image* card = ks::UiFactory::CreateImage(parent.gameObject(), "CashPack", "ui/panel_dark", size);
    ks::GameObject& root = card->gameObject();
    auto* element = root.AddComponent<CashElement>();
    element->btnOnClick = root.AddComponent<ks::Button>();
    // Unlike a gem card, a cash card hands its background and price plate to the element, so both
    // can change their look after the build.
    element->imgCard = card;
    ks::Image* icon = ks::UiFactory::CreateImage(root, "ImgPack", "", {size.x * 0.7f, size.y * 0.4f});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    LayerCanvasFactory::Place(icon->gameObject(), {0, size.y * 0.18f});
    element->imgPack = icon;
    element->txtTittle = Label(root, "TxtTittle", "", 40, {size.x - 20, 56}, {0, -size.y * 0.11f});
    ks::Image* plate = ks::UiFactory::CreateImage(root, "PricePlate", "ui/button_yellow", {size.x - 30, 74});
    plate->raycastTarget = false;
    element->imgPricePlate = plate;
    LayerCanvasFactory::Place(plate->gameObject(), {0, -size.y / 2 + 52});
    Icon(plate->gameObject(), "GemIcon", "icons/gems", {44, 44}, {-size.x * 0.25f, 0});
    element->txtPrice =
        Label(plate->gameObject(), "TxtPrice", "", 38, {size.x * 0.55f, 64}, {size.x * 0.1f, 0});
    return element;
}
