/*
 * Fills the animation table with fixed names for human skeletons and keeps the given skeleton data
 * with it. The two idle lists get one name each, and the names are not looked up in the data here.
 */
#include "presentation/CharacterDataAnim.h"

CharacterDataAnim CharacterDataAnim::HumanNames(std::shared_ptr<const ks::SkeletonData> data) {
    CharacterDataAnim d;
    d.dataAsset = std::move(data);
    d.idle_Pistol_Start = "idle_start";
    d.idle_Pistol = {"idle"};
    d.idle_Rifle_Start = "idle_start_rifle";
    d.idle_Rifle = {"idle_rifle"};
    d.attack_pistol = "attack_pistol";
    d.attack_Rifle = "attack_rifle";
    d.die = "die";
    d.walkUnder = "walk_legs";
    d.walk_Pistol = "walk";
    d.walk_Rifle = "walk_rifle";
    d.turn_Around = "look";
    return d;
}
