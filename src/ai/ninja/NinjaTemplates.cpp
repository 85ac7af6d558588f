/*
 * Teaches the engine how to build the ninjas' objects and how to give a brain the ninja action.
 * Register ties the four builders to the template names in the resources and adds parts to other
 * templates: the smoke pool and spawn skill on the game manager, and AddNinjaAction on the enemies
 * that IsNinja picks. RegisterActions serves brains that name the action in their own data, and
 * AddNinjaAction leaves an object alone when the action is already there.
 */
#include "ai/ninja/NinjaTemplates.h"

#include <nlohmann/json.hpp>

#include "ai/ninja/AIActionNinja.h"
#include "ai/ninja/NinjaSkillOnSpawn.h"
#include "ai/ninja/NinjaSmokePuff.h"
#include "data/catalogue/DataConfig.h"
#include "data/catalogue/DataShopController.h"
#include "level/DataResourceInGame.h"
#include "level/LevelTemplates.h"
#include "level/SmokeSkillPooling.h"
#include "platform/core/Engine.h"
#include "platform/framework/AIBrain.h"
#include "platform/framework/AIBrainFactory.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

namespace {

const ks::Color kLeafGreen{0.25f, 0.55f, 0.25f, 1.0f};
const ks::Color kShadowGrey{0.2f, 0.2f, 0.25f, 0.8f};

// A loose cloud of `count` slow, growing particles.
void SetCloud(ks::ParticleSystem& p, int count, ks::Color tint) {
    // One burst at time 0 makes the whole cloud; the steady rate stays 0, so `count` particles
    // appear, 14 for the smoke and 8 for the leaves.
    p.looping = false;
    p.duration = 0.2f;
    p.rateOverTime = 0.0f;
    p.bursts = {{0.0f, count}};
    p.lifetimeMin = 0.4f;
    // The last particle is gone after 0.7 seconds, inside the 0.8 that NinjaSmokePuff keeps the
    // smoke active; a longer life would be cut off.
    p.lifetimeMax = 0.7f;
    p.speedMin = 0.3f;
    p.speedMax = 1.2f;
    p.sizeStart = 0.45f;
    p.sizeEnd = 1.0f;
    p.colorStart = tint;
    p.colorEnd = tint.WithAlpha(0.0f);
}

// The puff shown on every change of concealment.
void BuildSmoke(ks::GameObject& root) {
    auto* p = root.AddComponent<ks::ParticleSystem>();
    SetCloud(*p, 14, ks::Color{0.85f, 0.85f, 0.85f, 0.9f});
    p->sprite = "fx/smoke_0";
    root.AddComponent<NinjaSmokePuff>();
}

// A leafy heap the ninja crouches under, with a rustle of leaves when it goes in or out.
void BuildHideCover(ks::GameObject& root) {
    auto* sprite = root.AddComponent<ks::SpriteRenderer>();
    sprite->SetSprite("box_cardboard");
    sprite->size = ks::Vec2{1.0f, 1.0f};
    sprite->color = kLeafGreen;
    sprite->sortingLayer = ks::SortingLayers::Default;
    ks::GameObject* leaves = root.scene().CreateObject("Leaves", &root.transform());
    auto* p = leaves->AddComponent<ks::ParticleSystem>();
    SetCloud(*p, 8, kLeafGreen);
    // The leaves wait for an explicit Play, so switching the cover on does not set them off.
    p->playOnAwake = false;
}

// The box a disguised ninja stands as; its sprite is picked from the level's boxes when it is used.
void BuildCamoCover(ks::GameObject& root) {
    auto* sprite = root.AddComponent<ks::SpriteRenderer>();
    sprite->SetSprite("box_wood");
    sprite->size = ks::Vec2{1.0f, 1.0f};
    sprite->sortingLayer = ks::SortingLayers::Default;
}

// What is left of a vanished ninja: a faint wisp that follows it (the first child holds it).
void BuildVanishTrail(ks::GameObject& root) {
    ks::GameObject* wisp = root.scene().CreateObject("Wisp", &root.transform());
    auto* p = wisp->AddComponent<ks::ParticleSystem>();
    p->looping = true;
    p->duration = 1.0f;
    // At 12 particles a second living 0.3 to 0.5 seconds, about 4 to 6 are alive at once; the 2.5
    // times longer life given to a slow ninja's trail makes that about 9 to 15.
    p->rateOverTime = 12.0f;
    p->lifetimeMin = 0.3f;
    p->lifetimeMax = 0.5f;
    p->speedMin = 0.05f;
    p->speedMax = 0.3f;
    p->sizeStart = 0.3f;
    p->sizeEnd = 0.05f;
    p->colorStart = kShadowGrey;
    p->colorEnd = kShadowGrey.WithAlpha(0.0f);
    p->sprite = "fx/smoke_1";
    p->playOnAwake = false;
}

// The ninja action, last in every state of the brain, unless the brain has one already.
void AddNinjaAction(ks::GameObject& root) {
    ks::AIBrain* brain = root.GetComponent<ks::AIBrain>();
    if (!brain || root.GetComponent<AIActionNinja>()) return;
    auto* action = root.AddComponent<AIActionNinja>();
    action->label = NinjaTemplates::kNinjaAction;
    // The names are copied out first, so the list of states is not walked while AddAction changes
    // the brain.
    std::vector<std::string> names;
    for (const ks::AIState& state : brain->states()) names.push_back(state.stateName);
    for (const std::string& name : names) brain->AddAction(name, action);
}

}  // namespace

bool NinjaTemplates::IsNinja(const DataShopController* shop, int enemyIndex) {
    // An index outside the catalogue is no ninja rather than an error, so without a shop no enemy
    // gets the ninja part.
    if (!shop || enemyIndex < 0 || enemyIndex >= static_cast<int>(shop->listEnemyShopData.size()))
        return false;
    // The test is case-sensitive and matches anywhere in the text: "Ninja Bomber" passes, "ninja"
    // does not.
    return shop->listEnemyShopData[static_cast<size_t>(enemyIndex)].description.find("Ninja") !=
           std::string::npos;
}

void NinjaTemplates::Register(ks::Engine& engine, const DataResourceInGame& resources,
                              const DataShopController* shop) {
    ks::TemplateRegistry& t = engine.templates();
    t.Register(resources.Hide, BuildHideCover);
    t.Register(resources.Camo, BuildCamoCover);
    t.Register(resources.Vanish, BuildVanishTrail);
    t.Register(resources.NinjaSkillFX, BuildSmoke);
    const std::string smoke = resources.NinjaSkillFX;
    t.AddPart(LevelTemplates::kGameManager, kSmokePoolPart, [smoke](ks::GameObject& root) {
        root.AddComponent<SmokeSkillPooling>()->NinjaSkillFX = smoke;
        root.AddComponent<NinjaSkillOnSpawn>();
    });
    // Enemy i in the resources is judged by catalogue entry i, so both lists must keep the same
    // order.
    for (size_t i = 0; i < resources.listEnemy.size(); ++i)
        if (IsNinja(shop, static_cast<int>(i))) t.AddPart(resources.listEnemy[i], kNinjaPart, AddNinjaAction);
}

void NinjaTemplates::RegisterActions(ks::AIBrainFactory& factory) {
    factory.RegisterAction(kNinjaAction,
                           [](ks::GameObject& object, const nlohmann::json& params) -> ks::AIAction* {
                               // Left out, the skill is NONE. A value that is present must fit: an
                               // unknown name, a number below 0 or above NONE, or another type
                               // such as 1.5 or true yields null.
                               AIActionNinja::SKILL skill = AIActionNinja::SKILL::NONE;
                               if (params.is_object() && params.contains("skill")) {
                                   const nlohmann::json& s = params["skill"];
                                   if (s.is_string()) {
                                       if (!AIActionNinja::SkillFromName(s.get<std::string>(), skill))
                                           return nullptr;
                                   } else if (s.is_number_integer()) {
                                       const int n = s.get<int>();
                                       if (n < 0 || n > static_cast<int>(AIActionNinja::SKILL::NONE))
                                           return nullptr;
                                       skill = AIActionNinja::SkillFromInt(n);
                                   } else {
                                       return nullptr;
                                   }
                               }
                               // Added once the parameters have passed, so a rejected action
                               // leaves no component behind.
                               auto* action = object.AddComponent<AIActionNinja>();
                               action->Skill = skill;
                               action->label = kNinjaAction;
                               return action;
                           });
}
