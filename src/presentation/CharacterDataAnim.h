#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ks {
class SkeletonData;
}

// The animation names of one character look, with its skeleton data.
struct CharacterDataAnim {
    std::shared_ptr<const ks::SkeletonData> dataAsset;
    std::string idle_Pistol_Start;
    std::vector<std::string> idle_Pistol;
    std::string idle_Rifle_Start;
    std::vector<std::string> idle_Rifle;
    std::string attack_pistol;
    std::string attack_Rifle;
    std::string die;
    std::string walkUnder;
    std::string walk_Pistol;
    std::string walk_Rifle;
    std::string turn_Around;

    // The names our soldier and enemy skeletons use (assets/skeletons/player_*.json, enemy_*.json).
    static CharacterDataAnim HumanNames(std::shared_ptr<const ks::SkeletonData> data);
};
