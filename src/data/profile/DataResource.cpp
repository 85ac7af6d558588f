/*
 * Turns the shop catalogue into lists of sprite names, answers icon lookups against them, and
 * registers and instantiates the templates built from them. FromCatalogue copies the icon names,
 * and GetImageItem later finds one by an item's type and index, so the lists have to keep
 * catalogue order. The two line getters find their template by name, so RegisterTemplates, or a
 * subsystem using the same names, has to run before them. Icon lookups report a miss as an empty
 * optional and the line getters report it as null, so callers must check both.
 */
#include "data/profile/DataResource.h"

#include "data/catalogue/DataConfig.h"
#include "data/catalogue/DataShopController.h"
#include "data/timers/CounterRegen.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

// The path (0.12) and the arrow (0.25) both come from this builder and differ only in width, so a
// colour change here reaches both.
void BuildLine(ks::GameObject& root, float width) {
    auto* line = root.AddComponent<ks::LineRenderer>();
    line->width = width;
    line->color = ks::Color{1.0f, 1.0f, 1.0f, 0.8f};
}

// A slot with the reward's icon, its amount below and a star in the corner for a first-time reward.
void BuildItemElement(ks::GameObject& root) {
    root.AddComponent<ks::RectTransform>()->sizeDelta = {200, 240};
    ks::UiFactory::CreateImage(root, "Frame", "ui/slot", {200, 200});
    ks::Image* icon = ks::UiFactory::CreateImage(root, DataResource::kItemIcon, "", {150, 150});
    // Without this, an icon that is not square would be stretched to fill the 150 by 150 box.
    icon->preserveAspect = true;
    ks::RectTransform::Of(icon->gameObject())->anchoredPosition = {0, 20};
    ks::Text* amount = ks::UiFactory::CreateText(root, DataResource::kItemAmount, "x0", 44, {200, 60});
    ks::RectTransform::Of(amount->gameObject())->anchoredPosition = {0, -95};
    ks::Image* first = ks::UiFactory::CreateImage(root, DataResource::kItemFirstTime, "ui/star", {64, 64});
    ks::RectTransform::Of(first->gameObject())->anchoredPosition = {70, 85};
    first->gameObject().SetActive(false);
}

// Tests the name before instantiating, so that a missing template gets its own log line. The
// caller receives the line component, not the object that carries it.
ks::LineRenderer* MakeLine(ks::Engine& engine, const std::string& name, const ks::InstantiateParams& params) {
    if (!engine.templates().Has(name)) {
        ks::Log::Warning("data resource: no line template " + name);
        return nullptr;
    }
    ks::GameObject* made = engine.Instantiate(name, params);
    // A failed instantiation passes through as null, with no log line added here.
    if (!made) return nullptr;
    ks::LineRenderer* line = made->GetComponent<ks::LineRenderer>();
    if (!line) {
        ks::Log::Warning("data resource: the template " + name + " carries no line");
        // The caller gets only null and could never reach this copy, so it has to leave the scene
        // here.
        engine.scene().Destroy(made);
    }
    return line;
}

// A template because the shop lists may differ in entry type; all it needs is an `icon` that
// converts to a string. Each entry gives exactly one name, even an empty one, because skipping any
// would shift the later positions that GetImageItem relies on.
template <class Entry>
std::vector<std::string> Icons(const std::vector<Entry>& entries) {
    std::vector<std::string> icons;
    icons.reserve(entries.size());
    for (const Entry& e : entries) icons.push_back(e.icon);
    return icons;
}

}  // namespace

// The strings are copied, so the result does not depend on the shop controller staying alive.
// Fields not assigned here keep their header defaults, and listNewCrateReward stays empty for
// someone else to fill.
DataResource DataResource::FromCatalogue(const DataShopController& shop) {
    DataResource r;
    r.listSpriteWeaponItem = Icons(shop.listWeaponShopData);
    r.listSpriteHatItem = Icons(shop.listHatShopData);
    r.listSpriteShirtItem = Icons(shop.listShirtShopData);
    r.listSpriteShoesItem = Icons(shop.listShoeShopData);
    // The glove list feeds the backpack sprites, and GetImageItem reads them for BACK_PACK. The
    // two names stand for one item type, so change both places together.
    r.listSpriteBackpackItem = Icons(shop.listGloveShopData);
    r.listSpriteGlassesItem = Icons(shop.listGlassesShopData);
    r.listSpriteCashPack = Icons(shop.listCashPack);
    r.listSpriteGemPack = Icons(shop.listGemPack);
    return r;
}

// The id is resolved twice, once to a position and once to a type that selects the list. For
// example, index 3 in a hat list of three entries (0 to 2) gives none.
std::optional<std::string> DataResource::GetImageItem(int id) const {
    const std::optional<int> index = DataConfig::GetItemIndex(id);
    if (!index) return std::nullopt;
    const std::vector<std::string>* list = nullptr;
    // There is no default case: a type outside these six leaves `list` null, which the test below
    // turns into none.
    switch (DataConfig::GetItemType(id)) {
        case INDEX_TYPE_ITEM::GUN:
            list = &listSpriteWeaponItem;
            break;
        case INDEX_TYPE_ITEM::HAT:
            list = &listSpriteHatItem;
            break;
        case INDEX_TYPE_ITEM::SHIRT:
            list = &listSpriteShirtItem;
            break;
        case INDEX_TYPE_ITEM::SHOES:
            list = &listSpriteShoesItem;
            break;
        case INDEX_TYPE_ITEM::BACK_PACK:
            list = &listSpriteBackpackItem;
            break;
        case INDEX_TYPE_ITEM::GLASSESS:
            list = &listSpriteGlassesItem;
            break;
    }
    if (!list || *index < 0 || *index >= static_cast<int>(list->size())) return std::nullopt;
    return (*list)[static_cast<size_t>(*index)];
}

// A new kind gives none until it gets a case of its own here.
std::optional<std::string> DataResource::GetBaseDataIcon(USER_DATA_SIMPLE kind) const {
    switch (kind) {
        case USER_DATA_SIMPLE::COIN:
            return sprMoney;
        case USER_DATA_SIMPLE::DIAMOND:
            return sprDiamond;
        case USER_DATA_SIMPLE::BOOSTER_HP:
            return sprBoosterHP;
        case USER_DATA_SIMPLE::BOOSTER_DMG:
            return sprBoosterDmg;
        case USER_DATA_SIMPLE::BOOSTER_ARMOR:
            return sprBoosterArmor;
        case USER_DATA_SIMPLE::BOOSTER_MS:
            return sprBoosterMS;
        default:
            return std::nullopt;
    }
}

// Each name is tested separately, so a look registered earlier is kept while the missing ones are
// still filled in. The builders capture nothing, so they do not depend on this object's lifetime.
void DataResource::RegisterTemplates(ks::Engine& engine) const {
    ks::TemplateRegistry& t = engine.templates();
    if (!t.Has(counterObject))
        t.Register(counterObject, [](ks::GameObject& root) { root.AddComponent<CounterRegen>(); });
    if (!t.Has(itemUITemplate)) t.Register(itemUITemplate, BuildItemElement);
    if (!t.Has(lineRendererPath))
        t.Register(lineRendererPath, [](ks::GameObject& root) { BuildLine(root, 0.12f); });
    if (!t.Has(lineRendererArrow))
        t.Register(lineRendererArrow, [](ks::GameObject& root) { BuildLine(root, 0.25f); });
}

// Uses the current value of lineRendererPath, so changing that field after registration asks for a
// different template.
ks::LineRenderer* DataResource::GetPathLineRender(ks::Engine& engine,
                                                  const ks::InstantiateParams& params) const {
    return MakeLine(engine, lineRendererPath, params);
}

ks::LineRenderer* DataResource::GetArrowLineRender(ks::Engine& engine,
                                                   const ks::InstantiateParams& params) const {
    return MakeLine(engine, lineRendererArrow, params);
}
