/*
 * Checks that a loaded skeleton has what the attacks of bosses 3 and 5 rely on: a skin, animations
 * with events and, for boss 3, a bone. Each gap goes into the report and makes the result false,
 * but the checks run on, so one call lists them together.
 */
#include "bosses/BossSkeletonCheck.h"

#include <initializer_list>

#include "data/catalogue/ContentReport.h"
#include "platform/anim/SkeletonData.h"

namespace BossSkeletonCheck {

namespace {

bool NeedsEvents(const ks::SkeletonData& data, std::initializer_list<const char*> animations,
                 const std::string& file, ContentReport& report) {
    bool sound = true;
    for (const char* name : animations) {
        const ks::Animation* a = data.FindAnimation(name);
        if (!a) {
            report.Add(file, std::string("animations.") + name, "is missing");
            sound = false;
        } else if (a->events.empty()) {
            report.Add(file, std::string("animations.") + name, "has no event (the attack would never fire)");
            sound = false;
        }
    }
    return sound;
}

bool NeedsCrazySkin(const ks::SkeletonData& data, const std::string& file, ContentReport& report) {
    // The skin's name is fixed here, so both skeletons must spell it exactly this way.
    if (data.FindSkin("crazy")) return true;
    report.Add(file, "skins.crazy", "is missing (the boss turns crazy into it)");
    return false;
}

}  // namespace

bool CheckBoss3(const ks::SkeletonData& data, const std::string& file, ContentReport& report) {
    bool sound = NeedsCrazySkin(data, file, report);
    // The &= evaluates its right side even when `sound` is already false. A skeleton without the
    // skin and without events on "lazer" thus gets both lines; && would stop after the first.
    sound &= NeedsEvents(data, {"lazer", "shoot_left", "shoot_right", "tentacle_atk"}, file, report);
    // Bones are found by index, and a negative one means there is no such bone.
    if (data.FindBone("body") < 0) {
        report.Add(file, "bones.body", "is missing (the beam turns it)");
        sound = false;
    }
    return sound;
}

bool CheckBoss5(const ks::SkeletonData& data, const std::string& file, ContentReport& report) {
    bool sound = NeedsCrazySkin(data, file, report);
    sound &= NeedsEvents(data, {"dash", "shoot_ice", "shoot_machine"}, file, report);
    return sound;
}

}  // namespace BossSkeletonCheck
