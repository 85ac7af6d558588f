/*
 * Drives a shop-and-equip screen that shows one item type at a time and turns taps into purchases,
 * equips, video trials and information popups. StartBrowser wires the widgets and must come first;
 * ChooseType then fills the rows and draws their state from the profile. EquipmentRules makes the
 * decisions, and the handlers here act on its answers and redraw. currentIndex holds the shown
 * type, and signature_ holds a hash of the drawn profile state, which Update compares with the
 * current one to catch changes made elsewhere.
 */
#include "ui/equipment/EquipmentBrowser.h"

#include <algorithm>
#include <string>

#include "data/catalogue/DataConfig.h"
#include "data/catalogue/ResourceAssets.h"
#include "data/profile/DataManager.h"
#include "data/profile/EventManager.h"
#include "data/profile/UserProfileController.h"
#include "monetization/AdManager.h"
#include "platform/anim/SkeletonCache.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ShowValueChangeController.h"
#include "ui/equipment/ButtonEquipmentElement.h"
#include "ui/equipment/ButtonTab.h"
#include "ui/equipment/EquipmentRules.h"
#include "ui/equipment/ItemInformationScreenController.h"
#include "ui/equipment/SkeletonCharacterItemEquiper.h"
#include "ui/equipment/TabItemElement.h"
#include "ui/layers/UICanvasController.h"

namespace {

// Stands in when the host supplied no resources. The lists are read by position, so the order of
// listWeaponShopData has to match DataConfig::mapIdWeapon, which LoadCharacterSkin uses to find a
// gun's position.
std::shared_ptr<UpgradeResource> DefaultResource(const DataShopController& shop) {
    auto r = std::make_shared<UpgradeResource>();
    for (const WeaponShopData& gun : shop.listWeaponShopData) r->listSpriteWeaponItemSkin.push_back(gun.icon);
    for (size_t i = 0; i < shop.listDataPlayerShop.size(); ++i) {
        r->listMaterialCharacter.push_back(ks::Color::White());
        // File names count from 1 and the list from 0: index 0 gets skeletons/player_1.json.
        r->listSkeletonCharacterUI.push_back("skeletons/player_" + std::to_string(i + 1) + ".json");
    }
    return r;
}

// Returns null for a missing, negative or too large index, so callers test one pointer. With a
// list of 3, index 2 gives the last entry and index 3 gives null.
template <class T>
const T* At(const std::vector<T>& list, std::optional<int> index) {
    if (!index || *index < 0 || *index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(*index)];
}

}  // namespace

// Meant to run once: a second call would append another set of rows and add the button listeners
// again. It selects no type, so the rows get their items when ChooseType first runs.
void EquipmentBrowser::StartBrowser(DataManager* data) {
    data_ = data;
    started_ = true;
    // started_ is already set here, but without a profile ProfileSignature returns 0, the initial
    // value of signature_, so Update finds nothing to redraw.
    if (!data_ || !data_->userProfile || !data_->dataShop) return;
    if (!dataUpgradeResource) dataUpgradeResource = DefaultResource(*data_->dataShop);
    for (int i = 0; i < EquipmentRules::kSlotCount; ++i) {
        ButtonEquipmentElement* slot = arrayButtonEquipElement[static_cast<size_t>(i)].Get();
        if (!slot) continue;
        slot->Init(i, this);
        UpdateSlotIcon(i);
    }
    if (EventManager* events = data_->userProfile->GetEventManager()) {
        ks::Ref<EquipmentBrowser> self(this);
        // The character id is not part of ProfileSignature, so this event is what reloads the
        // preview after a change of soldier. The subscription is keyed by this object, and
        // OnDestroy removes it with the same key.
        events->SendUpdateBaseDataUser.Add(*this, [self](USER_DATA_SIMPLE kind) {
            if (self && kind == USER_DATA_SIMPLE::CURRENT_CHARACTER_ID) self->LoadCharacterSkin();
        });
    }
    LoadCharacterSkin();
    if (btnChangeSoldier)
        btnChangeSoldier->onClick.AddListener([] {
            if (UICanvasController::Instance)
                UICanvasController::Instance->ShowLayer(UICanvasKey::CHOOSE_CHARACTER);
        });
    if (btnFuse)
        btnFuse->onClick.AddListener([] {
            if (UICanvasController::Instance) UICanvasController::Instance->ShowLayer(UICanvasKey::FUSE);
        });
    for (int i = 0; i < EquipmentRules::kTypeCount; ++i)
        if (ButtonTab* tab = listButtonChangeTabItem[static_cast<size_t>(i)].Get()) {
            tab->index = i;
            tab->Init([this, i] { ChooseType(i); });
        }
    if (!templateTabItem || !parentItem) return;
    for (int k = 0; k < EquipmentRules::kRowCount; ++k) {
        TabItemElement* row = templateTabItem(parentItem->transform());
        if (!row) continue;
        row->gameObject().name = "ItemRow_" + std::to_string(k);
        row->Init(this);
        row->SetBeChoosed(false);
        // Rows go down by subtracting from y: with rowStep 120, row 2 stands 240 below firstRowAt.
        if (auto* rect = ks::RectTransform::Of(row->gameObject()))
            rect->anchoredPosition = {firstRowAt.x, firstRowAt.y - rowStep * static_cast<float>(k)};
        listTabButtonElement.push_back(row);
    }
    signature_ = ProfileSignature();
}

void EquipmentBrowser::ChooseType(int type) {
    // The range check protects code that later uses currentIndex as an array index, such as
    // UpdateRowsState.
    if (type == currentIndex || type < 0 || type >= EquipmentRules::kTypeCount) return;
    currentIndex = type;
    // Rows come first, because UpdateRowsState reads the idItem values that FillRows sets.
    FillRows();
    UpdateSlotsAndTabs();
    UpdateRowsState();
}

// Redraws whatever the signature says, which matters for trial keys, since the signature leaves
// them out. The character preview is not reloaded here.
void EquipmentBrowser::Refresh() {
    if (currentIndex < 0) return;
    FillRows();
    UpdateSlotsAndTabs();
    UpdateRowsState();
    for (int i = 0; i < EquipmentRules::kSlotCount; ++i) UpdateSlotIcon(i);
}

void EquipmentBrowser::FillRows() {
    if (!data_ || !data_->dataShop) return;
    const DataShopController& shop = *data_->dataShop;
    const auto items = EquipmentRules::GetRowItems(shop, currentIndex);
    for (size_t a = 0; a < listTabButtonElement.size(); ++a) {
        TabItemElement* row = listTabButtonElement[a];
        // Three items fill rows 0 to 2 and hide the rest. The id is cleared too, because
        // UpdateRowsState takes idItem 0 as the sign to skip a row.
        if (a >= items.size()) {
            row->idItem = 0;
            row->SetActive(false);
            continue;
        }
        const AbsItemShopData& item = *items[a];
        row->SetActive(true);
        row->SetDataItem(item.id, data_->dataResource.GetImageItem(item.id).value_or(item.icon),
                         EquipmentRules::GetDescription(shop, item.id));
    }
}

// One index serves slots and tabs alike, which works because kSlotCount and kTypeCount are both 6
// and a slot has the number of its type.
void EquipmentBrowser::UpdateSlotsAndTabs() {
    if (!data_ || !data_->userProfile) return;
    for (int i = 0; i < EquipmentRules::kSlotCount; ++i) {
        if (ButtonEquipmentElement* slot = arrayButtonEquipElement[static_cast<size_t>(i)].Get()) {
            slot->SetBeChoose(i == currentIndex);
            slot->SetAmountItem(EquipmentRules::CountHeld(*data_->userProfile, i));
        }
        if (ButtonTab* tab = listButtonChangeTabItem[static_cast<size_t>(i)].Get())
            tab->SetBeChoosed(i == currentIndex);
    }
}

void EquipmentBrowser::UpdateRowsState() {
    if (!data_ || !data_->userProfile || !data_->dataShop || currentIndex < 0) return;
    const UserProfileController& profile = *data_->userProfile;
    // An empty slot stores 0, and rows with id 0 are skipped below, so an empty slot marks no row
    // as equipped.
    const int equipped = profile.dataPlayer.arrayItemEquipping[static_cast<size_t>(currentIndex)];
    // Only the rows that show an item: the list may be longer than the rows.
    for (TabItemElement* row : listTabButtonElement) {
        if (row->idItem == 0) continue;
        const bool owned = EquipmentRules::IsOwned(profile, row->idItem);
        row->SetStateOwned(owned);
        row->SetStateButtonEquip(row->idItem == equipped);
        if (!owned)
            if (const AbsItemShopData* item = data_->dataShop->GetItemShopData(row->idItem))
                row->SetPriceBuy(item->CashPrice);
    }
}

// Id 0 means an empty slot. An equipped id without an image ends in the same default icon.
void EquipmentBrowser::UpdateSlotIcon(int slot) {
    ButtonEquipmentElement* button = arrayButtonEquipElement[static_cast<size_t>(slot)].Get();
    if (!button || !data_ || !data_->userProfile) return;
    const int id = data_->userProfile->dataPlayer.arrayItemEquipping[static_cast<size_t>(slot)];
    const std::optional<std::string> icon = id != 0 ? data_->dataResource.GetImageItem(id) : std::nullopt;
    if (icon)
        button->SetImageItem(*icon);
    else
        button->ResetToDefaultIcon();
}

// The parts of the preview are applied independently: a missing skeleton, tint or gun leaves that
// part as it was while the others still change.
void EquipmentBrowser::LoadCharacterSkin() {
    SkeletonCharacterItemEquiper* preview = spinCharacterEquipper.Get();
    if (!preview || !data_ || !data_->userProfile || !data_->dataShop || !dataUpgradeResource) return;
    const DataPlayer& player = data_->userProfile->dataPlayer;
    const int gunId =
        player.arrayItemEquipping[0] != 0 ? player.arrayItemEquipping[0] : EquipmentRules::kStartGun;
    const std::optional<int> weapon = DataConfig::FindIndex(DataConfig::mapIdWeapon, gunId);
    const std::optional<int> character =
        DataConfig::FindIndex(DataConfig::mapIdCharacter, player.currentChooseCharacterID);
    const UpgradeResource& r = *dataUpgradeResource;
    if (const std::string* skeleton = At(r.listSkeletonCharacterUI, character)) {
        ks::SkeletonLoadResult loaded = ks::SkeletonCache::Get(*skeleton);
        if (loaded.Ok()) preview->SetSkeletonAsset(loaded.data);
    }
    if (const ks::Color* tint = At(r.listMaterialCharacter, character)) preview->SetSourceMaterial(*tint);
    const std::string* sprite = At(r.listSpriteWeaponItemSkin, weapon);
    const WeaponShopData* gun = data_->dataShop->GetWeapon(gunId);
    if (sprite && gun) preview->SetSkinGun(*sprite, gun->weaponType);
}

void EquipmentBrowser::OnClickBuyItem(int idItem) {
    if (!data_ || !data_->userProfile || !data_->dataShop) return;
    switch (EquipmentRules::Buy(*data_->userProfile, *data_->dataShop, idItem)) {
        case EquipmentRules::BuyOutcome::NotEnoughCoins:
            if (onNotEnoughCoins) onNotEnoughCoins();
            // The purchase was refused before anything changed, so the redraw is skipped.
            return;
        case EquipmentRules::BuyOutcome::NotSaved:
            if (UICanvasController::Instance)
                UICanvasController::Instance->ShowPopUpWarning("Oops!", "The purchase could not be saved");
            break;
        default:
            break;
    }
    // Also reached for AlreadyHeld, Unknown and a failed save, so a row showing an outdated state
    // is corrected. Storing signature_ afterwards keeps Update from drawing the same change again.
    UpdateSlotsAndTabs();
    UpdateRowsState();
    signature_ = ProfileSignature();
}

void EquipmentBrowser::OnClickEquipItem(int idItem) {
    if (!data_ || !data_->userProfile || !data_->dataShop) return;
    UserProfileController& profile = *data_->userProfile;
    const std::optional<int> index = DataConfig::GetItemIndex(idItem);
    if (!index) return;
    const int slot = static_cast<int>(DataConfig::GetItemType(idItem));
    // Read before Equip overwrites the slot, because GetStatChange needs the old id to compare
    // with.
    const int before = profile.dataPlayer.arrayItemEquipping[static_cast<size_t>(slot)];
    if (before == idItem || !EquipmentRules::Equip(profile, idItem)) return;
    if (auto change = EquipmentRules::GetStatChange(*data_->dataShop, slot, before, idItem);
        change && showValueChangeController)
        showValueChangeController->ShowUpValue(change->isIncrease, change->slot, change->amount,
                                               change->total, change->isPercent);
    UpdateSlotsAndTabs();
    UpdateRowsState();
    UpdateSlotIcon(slot);
    // The preview shows the gun of slot 0 and no other equipment, so other slots need no reload.
    if (slot == 0) LoadCharacterSkin();
    signature_ = ProfileSignature();
}

void EquipmentBrowser::OnClickWatchVideoToEquipItem(int idItem) {
    if (!data_ || !data_->userProfile || EquipmentRules::IsOwned(*data_->userProfile, idItem)) return;
    AdManager* ads = AdManager::instance;
    // The payout may come after this screen is gone, so the trial key is written regardless and
    // the redraw depends on self. That redraw has to be explicit, because Update does not notice
    // trial keys.
    ks::Ref<EquipmentBrowser> self(this);
    // The key is written by the payout alone: a second tap while the video shows is refused.
    const AdManager::RewardRequest request = ads ? ads->ShowReward(
                                                       [self, idItem] {
                                                           EquipmentRules::SetTrialKey(idItem, 1);
                                                           if (self) self->UpdateRowsState();
                                                       },
                                                       this)
                                                 : AdManager::RewardRequest::NoVideo;
    if (request == AdManager::RewardRequest::NoVideo && UICanvasController::Instance)
        UICanvasController::Instance->ShowPopUpWarning("Oops!", "There are no video to watch now");
}

void EquipmentBrowser::OnClickEquipElement(int index) {
    ChooseType(index);
}

void EquipmentBrowser::OnClickInfoItem(int idItem) {
    if (!data_ || !data_->userProfile) return;
    const auto& slots = data_->userProfile->dataPlayer.arrayItemEquipping;
    const bool equipped = std::find(slots.begin(), slots.end(), idItem) != slots.end();
    // The item is handed over before the layer opens, so the information is in place when the
    // screen is shown.
    ItemInformationScreenController::SetInformation(idItem, 0, equipped);
    if (UICanvasController::Instance) UICanvasController::Instance->ShowLayer(UICanvasKey::ITEM_INFORMATION);
}

// Mixes the equipped ids and the inventory quantities. Levels, ranks, coins, trial keys and the
// current character are left out, so a change to those alone does not make Update redraw.
size_t EquipmentBrowser::ProfileSignature() const {
    if (!data_ || !data_->userProfile) return 0;
    const DataPlayer& p = data_->userProfile->dataPlayer;
    size_t h = 1469598103934665603ull;
    auto mix = [&h](int v) { h = (h ^ static_cast<size_t>(static_cast<unsigned>(v))) * 1099511628211ull; };
    for (int id : p.arrayItemEquipping) mix(id);
    auto mixList = [&mix](const auto& list) {
        for (const auto& r : list) mix(r.quantity);
    };
    mixList(p.listGunInventory);
    mixList(p.listHatInventory);
    mixList(p.listShirtInventory);
    mixList(p.listShoesInventory);
    mixList(p.listBackpackInventory);
    mixList(p.listGlassesInventory);
    return h;
}

// Compares hashes and redraws on a difference. FillRows is not repeated, because which items a
// type lists comes from the catalogue and not from the profile.
void EquipmentBrowser::Update() {
    if (!started_ || currentIndex < 0) return;
    const size_t now = ProfileSignature();
    if (now == signature_) return;
    signature_ = now;
    UpdateSlotsAndTabs();
    UpdateRowsState();
    for (int i = 0; i < EquipmentRules::kSlotCount; ++i) UpdateSlotIcon(i);
    LoadCharacterSkin();
}

void EquipmentBrowser::OnDestroy() {
    if (data_ && data_->userProfile)
        if (EventManager* events = data_->userProfile->GetEventManager())
            events->SendUpdateBaseDataUser.Remove(*this);
}
