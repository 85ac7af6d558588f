#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/framework/CharacterAbility.h"

namespace ks {

class Transform;
class Weapon;

// Holds the character's weapon and pulls its trigger. The weapon is made from the template
// `initialWeapon` at initialisation (or when ChangeWeapon is called), under `weaponAttachment`
// (or the character's model), and owned by the character.
class CharacterHandleWeapon : public CharacterAbility {
public:
    // Template name of the weapon made at initialisation (empty: none).
    std::string initialWeapon;
    // Where the weapon is parented; null uses the character's model.
    Ref<GameObject> weaponAttachment;

    Weapon* currentWeapon() const { return currentWeapon_.Get(); }
    // Presses the trigger; harmless every frame while a use is in progress.
    void ShootStart();
    // Releases the trigger.
    void ShootStop();
    // Replaces the current weapon by a new copy of a template (empty name: no weapon). False, with a
    // log line, for an unknown template; the old weapon is then kept.
    bool ChangeWeapon(const std::string& weaponTemplate);
    // Takes an existing weapon object (its Weapon component) as the current weapon.
    void EquipWeapon(Weapon* weapon);

    void Initialization() override;
    void OnDeath() override { ShootStop(); }

private:
    Ref<Weapon> currentWeapon_;
};

}  // namespace ks
