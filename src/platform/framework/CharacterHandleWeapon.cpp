/*
 * Creates, swaps and triggers the character's weapon. A swap builds the new weapon first and gives
 * up the old one only once the new object proves to have a Weapon component. EquipWeapon then
 * makes it current, sets its owner and initializes it.
 */
#include "platform/framework/CharacterHandleWeapon.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/framework/Character.h"
#include "platform/framework/Weapon.h"

namespace ks {

void CharacterHandleWeapon::Initialization() {
    CharacterAbility::Initialization();
    // A weapon equipped before the character starts is kept instead of being replaced by the
    // initial one.
    if (!currentWeapon_ && !initialWeapon.empty()) ChangeWeapon(initialWeapon);
}

void CharacterHandleWeapon::ShootStart() {
    if (!IsActiveAbility()) return;
    Character* c = character();
    if (c && !c->CanAct()) return;
    if (Weapon* w = currentWeapon_.Get()) w->WeaponInputStart();
}

// Unlike the press, the release is not gated by the ability or the character's condition, so a
// held trigger can still be let go when the character is frozen or dying.
void CharacterHandleWeapon::ShootStop() {
    if (Weapon* w = currentWeapon_.Get()) w->WeaponInputStop();
}

bool CharacterHandleWeapon::ChangeWeapon(const std::string& weaponTemplate) {
    if (weaponTemplate.empty()) {
        if (Weapon* old = currentWeapon_.Get()) gameObject().scene().Destroy(&old->gameObject());
        currentWeapon_.Reset();
        return true;
    }
    if (!engine().templates().Has(weaponTemplate)) {
        Log::Warning("weapon template '" + weaponTemplate + "' is not registered; " + gameObject().name +
                     " keeps its weapon");
        return false;
    }
    GameObject* holder = weaponAttachment.Get();
    if (!holder) holder = character() ? &character()->modelObject() : &gameObject();
    InstantiateParams params;
    params.parent = &holder->transform();
    params.worldSpace = false;
    GameObject* made = engine().Instantiate(weaponTemplate, params);
    Weapon* weapon = made ? made->GetComponent<Weapon>() : nullptr;
    if (!weapon) {
        Log::Warning("template '" + weaponTemplate + "' has no weapon; " + gameObject().name +
                     " keeps its weapon");
        // The copy already exists in the scene, so it must be removed or it would stay attached to
        // the holder.
        if (made) gameObject().scene().Destroy(made);
        return false;
    }
    if (Weapon* old = currentWeapon_.Get()) gameObject().scene().Destroy(&old->gameObject());
    EquipWeapon(weapon);
    return true;
}

void CharacterHandleWeapon::EquipWeapon(Weapon* weapon) {
    // The previous weapon's object is not destroyed here; ChangeWeapon does that before calling.
    currentWeapon_.Reset(weapon);
    if (!weapon) return;
    // The owner is set first so that it is already in place when the weapon initializes.
    weapon->owner.Reset(character());
    weapon->Initialization();
}

}  // namespace ks
