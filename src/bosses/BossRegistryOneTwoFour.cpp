/*
 * Turns the params of a brain into ready attack actions for three bosses and the walk. The helpers
 * look up children, parts and name lists on the boss and file a refusal with the record reader
 * when something does not fit; the registrations then call them field by field. Names are read
 * before the checks that use them, because a check looks at the value the action ends up with, be
 * it from the params or its default. The boss needs its children and skeleton in place before its
 * brain is built.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bosses/AI_ActionFireLine.h"
#include "bosses/AI_ActionShootBulletSpiral.h"
#include "bosses/AI_ActionShootCanon.h"
#include "bosses/AI_ActionWalkHorizontal.h"
#include "bosses/BossActionMaker.h"
#include "bosses/BossAreas.h"
#include "bosses/BossAttackParts.h"
#include "bosses/BossOneAttacks.h"
#include "bosses/BossOneMachineGun.h"
#include "bosses/BossRegistry.h"
#include "bosses/BossTwoAttacks.h"
#include "bosses/BossTwoGun.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/framework/AIBrainFactory.h"

// The attacks of bosses 1, 2 and 4 and the horizontal walk. A param naming a child of the boss
// must name one; the events an attack waits for must be on its animations and a bone it turns must
// not be turned by an animation too, or the attack would hang or never fire. Each refusal names the
// brain and the field.

namespace {

using json = nlohmann::json;

// The child of `boss` named by params[key], or null (and a refusal when named but absent).
ks::GameObject* ChildOf(ks::GameObject& boss, BossRecordReader& r, const json& p, const char* key) {
    // Params that are no object count as naming nothing. The second test repeats the question so
    // that the iterator is not followed in that case.
    auto it = p.is_object() ? p.find(key) : p.end();
    // A param left out is no error here. An attack that cannot do without the child adds its own
    // refusal after the call.
    if (!p.is_object() || it == p.end()) return nullptr;
    // Fail returns nothing, so the comma is what lets one statement both record the refusal and
    // return null.
    if (!it->is_string()) return r.Fail(key, "must name a child of the boss"), nullptr;
    ks::Transform* t = boss.transform().Find(it->get<std::string>());
    if (!t) return r.Fail(key, "names no child of the boss (" + it->get<std::string>() + ")"), nullptr;
    return &t->gameObject();
}

// Null stands for a param left out, a child not found and a child without a T. The last two have
// left a refusal in the reader, so only its errors tell them apart.
template <class T>
T* ComponentOf(ks::GameObject& boss, BossRecordReader& r, const json& p, const char* key) {
    ks::GameObject* o = ChildOf(boss, r, p, key);
    if (!o) return nullptr;
    T* c = o->GetComponent<T>();
    if (!c) r.Fail(key, "names a child without the part this attack needs");
    return c;
}

// Reads a list of names whole or not at all: a missing param or a refused list leaves `out` with
// its default.
void Names(BossRecordReader& r, const json& p, const char* key, std::vector<std::string>& out) {
    auto it = p.is_object() ? p.find(key) : p.end();
    if (!p.is_object() || it == p.end()) return;
    std::vector<std::string> read;
    // Only good names are collected, and the count is compared afterwards. From ["a", ""] one name
    // is read out of two entries, so the whole list is refused; an empty list is caught by its own
    // test.
    if (it->is_array())
        for (const json& n : *it)
            if (n.is_string() && !n.get<std::string>().empty()) read.push_back(n.get<std::string>());
    if (!it->is_array() || read.size() != it->size() || read.empty())
        return r.Fail(key, "must be a list of non-empty names");
    out = std::move(read);
}

// The skeleton's `animation` must carry `event` (nothing is checked on a boss without a skeleton).
void NeedsEvent(ks::GameObject& boss, BossRecordReader& r, const char* field, const std::string& animation,
                const std::string& event) {
    // The refusal goes to `field`, the param holding the event, though the animation may be the
    // wrong one of the two.
    const ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(boss);
    if (!s || BossAttackParts::HasEvent(*s, animation, event)) return;
    r.Fail(field,
           "the animation " + animation + " has no event " + event + " (the attack would never go on)");
}

// The bone a hook turns must exist and no animation may key its rotation.
void NeedsFreeBone(ks::GameObject& boss, BossRecordReader& r, const char* field, const std::string& bone) {
    const ks::SkeletonAnimation* s = BossAttackParts::SkeletonOf(boss);
    // Without a skeleton there is nothing to compare with, so the name passes unchecked.
    if (!s) return;
    const ks::SkeletonData& data = s->GetSkeleton().GetData();
    // FindBone gives a negative index for an unknown name. Returning here keeps the rotation test
    // for bones that exist and leaves one refusal per bone.
    if (data.FindBone(bone) < 0) return r.Fail(field, "names no bone of the skeleton (" + bone + ")");
    if (BossAreas::IsRotationKeyed(data, bone))
        r.Fail(field, "the bone " + bone + " is turned by an animation, which would undo the attack's turn");
}

// Common part of the spiral and the single shot, which use the same gun, animation and muzzle
// fields. The caller reads its own data file and any further field.
void ReadSpiral(AI_ActionShootBulletSpiral& a, ks::GameObject& boss, BossRecordReader& r, const json& p) {
    a.gun = ComponentOf<BossTwoGun>(boss, r, p, "gun");
    r.Name("animShoot", a.animShoot);
    r.Name("animIdle", a.animIdle);
    Names(r, p, "eventShoot", a.eventShoot);
    Names(r, p, "transfGun", a.transfGun);
    // The two lists belong together entry by entry. Two events with one muzzle are refused, and so
    // is a brain that gives just one of the lists when its length differs from the other's
    // default.
    if (a.eventShoot.size() != a.transfGun.size())
        r.Fail("transfGun", "must name one muzzle for each name of eventShoot");
    // Runs after animShoot has been read, so the events are looked for on the animation that will
    // be played. One missing event is enough for a refusal, and each missing one gets its own.
    for (const std::string& e : a.eventShoot) NeedsEvent(boss, r, "eventShoot", a.animShoot, e);
}

}  // namespace

// Attacks that need children or the skeleton go through RegisterBossPartAction, whose reader is
// also given the boss. The others use RegisterBossAction and see the params alone, so they cannot
// check names against the boss.
void BossRegistry::RegisterBossOneTwoFour(ks::AIBrainFactory& factory) {
    RegisterBossPartAction<AI_ActionShootCanon>(
        factory, "AI_ActionShootCanon",
        {"data", "beam", "chargeFx", "doneFx", "animChargeCannon", "animReleasePowerCannon", "eventEndShot",
         "boneToRotate"},
        [](AI_ActionShootCanon& a, ks::GameObject& boss, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataShootCannon, r, p);
            a.objGunDamage = ChildOf(boss, r, p, "beam");
            // Catches the param left out, which ChildOf lets pass. A name that fits no child gets
            // two refusals, the one from ChildOf and this one.
            if (!a.objGunDamage) r.Fail("beam", "is needed: the cannon fires it");
            // Both effects may be left out; the pointers are then null and no refusal is made.
            a.chargeCannonFX = ChildOf(boss, r, p, "chargeFx");
            a.DoneLazerFX = ChildOf(boss, r, p, "doneFx");
            r.Name("animChargeCannon", a.animChargeCannon);
            r.Name("animReleasePowerCannon", a.animReleasePowerCannon);
            r.Name("eventEndShot", a.eventEndShot);
            r.Name("boneToRotate", a.boneToRotate);
            // Must follow the Name calls above: checked earlier, it would test the defaults and
            // miss what the brain asks for.
            NeedsEvent(boss, r, "eventEndShot", a.animReleasePowerCannon, a.eventEndShot);
            NeedsFreeBone(boss, r, "boneToRotate", a.boneToRotate);
        });
    RegisterBossPartAction<AI_ActionShootMachineGun>(
        factory, "AI_ActionShootMachineGun",
        {"data", "left", "right", "animShootLeftMachineGun", "animShootRightMachineGun", "eventShoot"},
        [](AI_ActionShootMachineGun& a, ks::GameObject& boss, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataMachineGun, r, p);
            // A gun left out gives null without a refusal, while a named child must carry a
            // BossOneMachineGun.
            a.positionShootLeftGun = ComponentOf<BossOneMachineGun>(boss, r, p, "left");
            a.positionShootRighttGun = ComponentOf<BossOneMachineGun>(boss, r, p, "right");
            r.Name("animShootLeftMachineGun", a.animShootLeftMachineGun);
            r.Name("animShootRightMachineGun", a.animShootRightMachineGun);
            r.Name("eventShoot", a.eventShoot);
            // Both sides wait for the same event name, so each animation is checked for it. If
            // neither has it, eventShoot gets two refusals, each naming its animation.
            NeedsEvent(boss, r, "eventShoot", a.animShootLeftMachineGun, a.eventShoot);
            NeedsEvent(boss, r, "eventShoot", a.animShootRightMachineGun, a.eventShoot);
        });
    RegisterBossPartAction<AI_ActionDash>(
        factory, "AI_ActionDash",
        {"data", "area", "effect", "animChargeDash", "animDash", "animJumpBackToStartPos", "eventJump"},
        [](AI_ActionDash& a, ks::GameObject& boss, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataDash, r, p);
            // Area and effect are optional to this reader: left out they are null, misspelt they
            // are refused.
            a.damageDash = ChildOf(boss, r, p, "area");
            a.fxDash = ChildOf(boss, r, p, "effect");
            r.Name("animChargeDash", a.animChargeDash);
            r.Name("animDash", a.animDash);
            r.Name("animJumpBackToStartPos", a.animJumpBackToStartPos);
            r.Name("eventJump", a.eventJump);
        });
    RegisterBossPartAction<AI_ActionDashAndShoot>(
        factory, "AI_ActionDashAndShoot",
        {"data", "animDash", "animIdle", "amountBulletShootOut", "dashDistance", "area", "warning"},
        [](AI_ActionDashAndShoot& a, ks::GameObject& boss, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataDashAndShoot, r, p);
            r.Name("animDash", a.animDash);
            r.Name("animIdle", a.animIdle);
            // No ring at all is a typo, and 360 ÷ 0 has no answer: at least one bullet.
            r.Int("amountBulletShootOut", a.amountBulletShootOut, 1, 360);
            // Both ends are allowed, so 0 and 50 pass; -1 or 50.5 is refused and the default
            // distance stays.
            r.Float("dashDistance", a.dashDistance, 0.0f, 50.0f);
            a.damageOnTouch = ChildOf(boss, r, p, "area");
            a.warning = ChildOf(boss, r, p, "warning");
        });
    RegisterBossAction<AI_ActionShootRandomToTarget>(
        factory, "AI_ActionShootRandomToTarget",
        {"data", "animIdle", "animLeftGun", "animRightGun", "leftGunTransf", "rightGunTransf"},
        [](AI_ActionShootRandomToTarget& a, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataShootRandom, r, p);
            r.Name("animIdle", a.animIdle);
            r.Name("animLeftGun", a.animLeftGun);
            r.Name("animRightGun", a.animRightGun);
            // The gun names are kept as text. This reader has no boss to look them up on, so a
            // misspelt one is not refused here.
            r.Name("leftGunTransf", a.leftGunTransf);
            r.Name("rightGunTransf", a.rightGunTransf);
        });
    RegisterBossPartAction<AI_ActionShootBulletSpiral>(
        factory, "AI_ActionShootBulletSpiral",
        {"data", "gun", "animShoot", "animIdle", "eventShoot", "transfGun"},
        [](AI_ActionShootBulletSpiral& a, ks::GameObject& boss, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataSpiral, r, p);
            ReadSpiral(a, boss, r, p);
        });
    RegisterBossPartAction<AI_ActionShootBulletOnce>(
        factory, "AI_ActionShootBulletOnce",
        {"data", "gun", "animShoot", "animIdle", "eventShoot", "transfGun", "lavaTemplate"},
        [](AI_ActionShootBulletOnce& a, ks::GameObject& boss, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataShootBulletOnce, r, p);
            // Expects the action to offer the fields of AI_ActionShootBulletSpiral, as ReadSpiral
            // takes it by that type. A field added there is read for both attacks, but must be
            // listed in both registrations.
            ReadSpiral(a, boss, r, p);
            r.Name("lavaTemplate", a.lavaTemplate);
        });
    RegisterBossPartAction<AI_ActionFireLine>(
        factory, "AI_ActionFireLine",
        {"data", "area", "effect", "animFireShot", "eventStartFire", "eventStopFire", "boneToRotate"},
        [](AI_ActionFireLine& a, ks::GameObject& boss, BossRecordReader& r, const json& p) {
            ReadDataFile(a.dataFireLine, r, p);
            a.damageFireArea = ChildOf(boss, r, p, "area");
            // The area is required, the effect below is not: without `effect` the pointer is null
            // and the brain is still accepted.
            if (!a.damageFireArea) r.Fail("area", "is needed: the line burns through it");
            a.fxFire = ChildOf(boss, r, p, "effect");
            r.Name("animFireShot", a.animFireShot);
            r.Name("eventStartFire", a.eventStartFire);
            r.Name("eventStopFire", a.eventStopFire);
            r.Name("boneToRotate", a.boneToRotate);
            // The bone is tested even when the params do not name one, because the action's
            // default must fit this skeleton too.
            NeedsFreeBone(boss, r, "boneToRotate", a.boneToRotate);
        });
    RegisterBossAction<AI_ActionWalkHorizontal>(
        factory, "AI_ActionWalkHorizontal", {"animMovingLeft", "animMovingRight", "animIdle", "isRotate"},
        [](AI_ActionWalkHorizontal& a, BossRecordReader& r, const json& p) {
            r.Name("animMovingLeft", a.animMovingLeft);
            r.Name("animMovingRight", a.animMovingRight);
            r.Name("animIdle", a.animIdle);
            // Read by hand, as the record reader has no call for true or false. Left out, the
            // default stays; 1 or "true" in quotes is refused, since just a JSON boolean counts.
            auto it = p.is_object() ? p.find("isRotate") : p.end();
            if (p.is_object() && it != p.end()) {
                if (it->is_boolean())
                    a.isRotate = it->get<bool>();
                else
                    r.Fail("isRotate", "must be true or false");
            }
        });
}
