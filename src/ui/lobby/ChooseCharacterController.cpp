/*
 * Drives the character screen: a row of avatars, a preview of one character, and a button that
 * buys or selects it. StartLayer builds the row from the shop catalogue, and ShowLayer starts the
 * preview at the character in play. A press on an avatar changes currenID, and
 * LoadInformationCharacter redraws the whole preview from that id. Avatars and art are addressed
 * by catalogue position while the profile works with ids, so OnChooseCharacter and PositionOf
 * convert between the two.
 */
#include "ui/lobby/ChooseCharacterController.h"

#include <sstream>
#include <string>

#include "data/catalogue/DataShopController.h"
#include "data/profile/DataManager.h"
#include "data/profile/UserProfileController.h"
#include "platform/anim/SkeletonCache.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSkeleton.h"
#include "ui/common/BaseDataUserUIShow.h"
#include "ui/equipment/SkeletonCharacterItemEquiper.h"
#include "ui/layers/UICanvasController.h"
#include "ui/lobby/CharacterPurchase.h"

namespace {

void SetLabel(const ks::Ref<ks::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Stream formatting drops trailing zeros, so a speed of 2.5 reads "2.5" and 3.0 reads "3".
std::string DefaultDecimal(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The preview holds the gun the player has equipped.
void ShowEquippedGun(ks::GameObject& preview) {
    auto* equiper = preview.GetComponent<SkeletonCharacterItemEquiper>();
    const DataManager* data = DataManager::instance;
    if (!equiper || !data || !data->userProfile || !data->dataShop) return;
    // Id 0 in the first equipment slot falls back to weapon 100; another id is looked up as it is.
    // If the catalogue has no such weapon, the preview keeps what it had.
    const int id = data->userProfile->dataPlayer.arrayItemEquipping[0];
    if (const WeaponShopData* gun = data->dataShop->GetWeapon(id != 0 ? id : 100))
        equiper->SetSkinGun(gun->icon, gun->weaponType);
}

}  // namespace

// File numbers start at 1 while list positions start at 0, so position 0 gets "icons/char_1" and
// "skeletons/player_1.json". The four lists grow together and keep one entry per character.
ChooseCharacterData ChooseCharacterData::Default(int characterCount) {
    ChooseCharacterData d;
    for (int i = 1; i <= characterCount; ++i) {
        d.listAvatarCharacter.push_back("icons/char_" + std::to_string(i));
        d.listNameCharacter.emplace_back();
        d.listCharacterDataAnimUI.push_back("skeletons/player_" + std::to_string(i) + ".json");
        d.listGunDefault.emplace_back("icons/gun_100");
    }
    return d;
}

// The listener reads index when pressed, not when added. index is the catalogue position, which
// OnChooseCharacter expects.
void ChooseCharacterElement::Init(ChooseCharacterController* owner, int position, const std::string& avatar) {
    controller = owner;
    index = position;
    gameObject().name = "CharacterAvatar_" + std::to_string(position);
    if (imgAvatar) imgAvatar->SetSprite(avatar);
    if (btnOnChoose)
        btnOnChoose->onClick.AddListener([this] {
            if (controller) controller->OnChooseCharacter(index);
        });
}

void ChooseCharacterController::StartLayer() {
    KorvaneSoldierCanvas::StartLayer();
    if (!viewer) viewer = gameObject().GetComponentInChildren<ChooseCharacterView>(true);
    for (BaseDataUserUIShow* display : gameObject().GetComponentsInChildren<BaseDataUserUIShow>(true))
        display->Init();
    if (viewer && viewer->btnBuy) viewer->btnBuy->onClick.AddListener([this] { BuyOrSelect(); });
    if (viewer && viewer->btnBack) viewer->btnBack->onClick.AddListener([this] { Close(); });
    const DataShopController* shop =
        dataGlobal && dataGlobal->dataShop ? dataGlobal->dataShop.get() : nullptr;
    const int count = shop ? static_cast<int>(shop->listDataPlayerShop.size()) : 0;
    // Art with fewer avatars than the catalogue has characters is replaced as a whole. This keeps
    // the avatar lookup in the loop below within range.
    if (data.listAvatarCharacter.size() < static_cast<size_t>(count))
        data = ChooseCharacterData::Default(count);
    if (!elementTemplate || !parentElement) return;
    for (int i = 0; i < count; ++i) {
        ChooseCharacterElement* element = elementTemplate(parentElement->transform());
        // A skipped element makes listElement shorter than the catalogue, so a place in
        // listElement may differ from the element's index. Code that needs the catalogue position
        // must use index.
        if (!element) continue;
        element->Init(this, i, data.listAvatarCharacter[static_cast<size_t>(i)]);
        listElement.push_back(element);
    }
    // The avatars stand in one centred row.
    const float middle = static_cast<float>(listElement.size()) / 2.0f - 0.5f;
    // The offset from the middle centres the row for odd and even counts: three avatars stand at
    // -250, 0 and 250, four at -375, -125, 125 and 375.
    for (size_t i = 0; i < listElement.size(); ++i)
        if (auto* rect = ks::RectTransform::Of(listElement[i]->gameObject()))
            rect->anchoredPosition = {(static_cast<float>(i) - middle) * kAvatarStep, 0.0f};
}

// Each showing drops an earlier preview and returns to the character in play. currenID must be set
// before LoadInformationCharacter, which draws from it.
void ChooseCharacterController::ShowLayer() {
    KorvaneSoldierCanvas::ShowLayer();
    if (dataGlobal && dataGlobal->userProfile)
        currenID = dataGlobal->userProfile->dataPlayer.currentChooseCharacterID;
    LoadInformationCharacter();
}

int ChooseCharacterController::PositionOf(int id) const {
    const DataShopController* shop =
        dataGlobal && dataGlobal->dataShop ? dataGlobal->dataShop.get() : nullptr;
    if (!shop) return -1;
    for (size_t i = 0; i < shop->listDataPlayerShop.size(); ++i)
        if (shop->listDataPlayerShop[i].id == id) return static_cast<int>(i);
    return -1;
}

// Changes the preview alone; the profile keeps its current character until BuyOrSelect. A position
// outside the catalogue is ignored.
void ChooseCharacterController::OnChooseCharacter(int position) {
    const DataShopController* shop =
        dataGlobal && dataGlobal->dataShop ? dataGlobal->dataShop.get() : nullptr;
    if (!shop || position < 0 || position >= static_cast<int>(shop->listDataPlayerShop.size())) return;
    currenID = shop->listDataPlayerShop[static_cast<size_t>(position)].id;
    LoadInformationCharacter();
}

// Draws everything from currenID and the profile, so it can be called again after any change. An
// id missing from the catalogue leaves the previous preview in place.
void ChooseCharacterController::LoadInformationCharacter() {
    const int p = PositionOf(currenID);
    if (p < 0 || !viewer || !dataGlobal || !dataGlobal->userProfile) return;
    // dataShop needs no check of its own here, because PositionOf returns -1 without a shop.
    const CharacterShopData& c = dataGlobal->dataShop->listDataPlayerShop[static_cast<size_t>(p)];
    for (ChooseCharacterElement* element : listElement)
        if (element->objectBeChoose) element->objectBeChoose->SetActive(element->index == p);
    ChooseCharacterView& v = *viewer;
    SetLabel(v.imgName, c.nameItem);
    SetLabel(v.txtHp, std::to_string(c.hp));
    SetLabel(v.txtDmg, "0");
    SetLabel(v.txtSpeed, DefaultDecimal(c.movementSpeed));
    SetLabel(v.txtArmor, std::to_string(c.armorBase));
    SetLabel(v.txtReduceHs, "0");
    SetLabel(v.txtHSRate, std::to_string(c.headShotChance) + "%");
    SetLabel(v.txtRange, "0");
    SetLabel(v.txtArmorPenetration, "0");
    // The skeleton list may be shorter than the catalogue, since only the avatar list is measured
    // in StartLayer. Without an entry, or when loading fails, the labels still change and the old
    // skeleton stays.
    if (v.skeletonAnimCharacter && static_cast<size_t>(p) < data.listCharacterDataAnimUI.size()) {
        ks::SkeletonLoadResult loaded =
            ks::SkeletonCache::Get(data.listCharacterDataAnimUI[static_cast<size_t>(p)]);
        if (loaded.Ok()) {
            v.skeletonAnimCharacter->SetSkeleton(loaded.data);
            v.skeletonAnimCharacter->Play("idle");
            // The gun is put on after SetSkeleton, so that it is applied to the character now
            // previewed.
            ShowEquippedGun(v.skeletonAnimCharacter->gameObject());
        }
    }
    SetLabel(v.txtPrice, std::to_string(c.price));
    const UserProfileController& profile = *dataGlobal->userProfile;
    const bool owned = profile.IsHaveThisCharacter(currenID);
    // An owned character is not paid for again: the button reads as the choice it makes.
    if (owned) SetLabel(v.txtPrice, "Select");
    if (v.objBought) v.objBought->SetActive(owned);
    if (v.objNotBought) v.objNotBought->SetActive(!owned);
    // The button has three states: a price for a character not owned, "Select" for one owned but
    // not in play, and hidden for the one in play, where objSelected shows instead.
    const bool selected = currenID == profile.dataPlayer.currentChooseCharacterID;
    if (v.btnBuy) v.btnBuy->gameObject().SetActive(!selected);
    if (v.objSelected) v.objSelected->SetActive(selected);
}

// Acts on the character in the preview. Outcomes that leave the switch with break redraw the
// preview, while those that return leave it as it was.
void ChooseCharacterController::BuyOrSelect() {
    if (!dataGlobal || !dataGlobal->userProfile || !dataGlobal->dataShop) return;
    UICanvasController* ui = UICanvasController::Instance;
    switch (CharacterPurchase::BuyOrSelect(*dataGlobal->userProfile, *dataGlobal->dataShop, currenID)) {
        case CharacterPurchase::Outcome::Selected:
            break;
        // Buying does not select: after the redraw the button reads "Select", and a second press
        // makes the new character current.
        case CharacterPurchase::Outcome::Bought:
            if (ui) ui->ShowPopUpWarning("Congratulation!", "You unlocked new Character");
            break;
        case CharacterPurchase::Outcome::NotEnoughCoins:
            if (ui) ui->ShowPopUpWarning("Oops!", "Not enough money\nplease buy more");
            return;
        case CharacterPurchase::Outcome::NotSaved:
            if (ui) ui->ShowPopUpWarning("Oops!", "The purchase could not be saved");
            break;
        case CharacterPurchase::Outcome::Unknown:
            ks::Log::Warning("character screen: no character " + std::to_string(currenID));
            return;
    }
    LoadInformationCharacter();
}
