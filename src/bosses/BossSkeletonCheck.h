#pragma once
#include <string>

class ContentReport;
namespace ks {
class SkeletonData;
}

// What the attacks of bosses 3 and 5 need from their skeletons, checked when content loads so a
// broken skeleton is refused with a message instead of an attack that never fires or a skin change
// tried every frame: boss 3 ("boss_3") needs the crazy skin, a "body" bone, an event on "lazer", on
// each arm's shot and on "tentacle_atk"; boss 5 ("boss_5") the crazy skin and an event on "dash",
// "shoot_ice" and "shoot_machine". Problems name `file` and the animation, skin or bone.
namespace BossSkeletonCheck {

bool CheckBoss3(const ks::SkeletonData& data, const std::string& file, ContentReport& report);
bool CheckBoss5(const ks::SkeletonData& data, const std::string& file, ContentReport& report);

}  // namespace BossSkeletonCheck
