/*
 * Tests how the layer controller runs its three stacks: Bottom, Middle and Top. ShowLayer takes a
 * layer from the cache or makes it from its key's template, puts it on its stack and sets its
 * order, depth and name. HideLayer takes it off, hands input to the layer below and, once any
 * closing clip has ended, leaves the layer in the cache. The order of these steps is read from the
 * hook list the probes share, which a test drains first when earlier hooks would get in the way.
 */
#include "ui/layers/UICanvasController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LayerFixture.h"
#include "platform/core/AppEvents.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "ui/layers/UIChildCanvas.h"

namespace {

using Pos = AbsUICanvas::Position;
using Strings = std::vector<std::string>;

class LayerStacks : public ::testing::Test, public LayerFixture {};

TEST_F(LayerStacks, EachStackStartsAtItsOwnOrderAndDepthAndStepsFromTheLayerBelow) {
    struct Case {
        UICanvasKey key;
        int order;
        int distance;
        const char* name;
    };
    // The layers stay open from row to row, so the order of the rows matters. SPINNING lands on
    // INGAME: order 60 + 5 = 65, distance 1200 - 100 = 1100. POPUP lands on the lobby: 0 + 5 and
    // 1800 - 100. The number in the name is the place in the stack, counted from one.
    const Case cases[] = {
        {UICanvasKey::CANVAS_LOBBY, 0, 1800, "CANVAS_LOBBY_1"},
        {UICanvasKey::INGAME, 60, 1200, "INGAME_1"},
        {UICanvasKey::SPINNING, 65, 1100, "SPINNING_2"},
        {UICanvasKey::FUSE, 120, 600, "FUSE_1"},
        {UICanvasKey::POPUP, 5, 1700, "POPUP_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(UICanvasController::GetKeyName(c.key));
        AbsUICanvas* layer = ui->ShowLayer(c.key);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->GetSortOrder(), c.order);
        EXPECT_EQ(layer->canvas->sortingOrder, c.order);
        EXPECT_EQ(layer->planeDistance, c.distance);
        EXPECT_EQ(layer->gameObject().name, c.name);
    }
}

TEST_F(LayerStacks, AChildCanvasDrawsAtItsLayersOrderPlusItsOwnStep) {
    ui->ShowLayer(UICanvasKey::CANVAS_LOBBY);
    ProbeLayer* layer = Show(UICanvasKey::END_GAME);
    ASSERT_NE(layer, nullptr);
    ks::GameObject* child = engine.scene().CreateObject("Child", &layer->transform());
    auto* canvas = child->AddComponent<ks::Canvas>();
    auto* follow = child->AddComponent<UIChildCanvas>();
    follow->addOrder = 3;
    layer->childOrders.emplace_back(follow);
    // The new order reaches the child through childOrders: 40 + 3 = 43.
    layer->SetSortOrder(40);
    EXPECT_EQ(canvas->GetEffectiveOrder(), 43);
}

TEST_F(LayerStacks, TheHooksRunInOrderAndAShownAgainLayerComesFromTheCache) {
    ProbeLayer* lobby = Show(UICanvasKey::CANVAS_LOBBY);
    ProbeLayer* end = Show(UICanvasKey::END_GAME);
    // The lower layer is disabled after the new one's show and before its enable, so the two are
    // not enabled together.
    EXPECT_EQ(TakeHooks(),
              (Strings{"start CANVAS_LOBBY", "show CANVAS_LOBBY", "enable CANVAS_LOBBY", "start END_GAME",
                       "show END_GAME", "disable CANVAS_LOBBY", "enable END_GAME"}));
    ui->HideLayer(end);
    // The layer below is reloaded and enabled before the hidden one gets its own hooks.
    EXPECT_EQ(TakeHooks(), (Strings{"reload CANVAS_LOBBY", "enable CANVAS_LOBBY", "beforehide END_GAME",
                                    "hide END_GAME"}));
    EXPECT_FALSE(end->gameObject().activeSelf());
    EXPECT_TRUE(ui->IsCachedLayer(UICanvasKey::END_GAME));
    ui->HideLayer(lobby);
    // Drops the lobby's hide hooks, so the list below holds the reopening alone.
    TakeHooks();

    // Shown again on an empty stack: the same object, no second start, the order of a first layer.
    ProbeLayer* again = Show(UICanvasKey::END_GAME);
    EXPECT_EQ(again, end);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_EQ(again->GetSortOrder(), 0);
    EXPECT_EQ(again->gameObject().name, "END_GAME_1");
    EXPECT_EQ(TakeHooks(), (Strings{"show END_GAME", "enable END_GAME"}));
}

TEST_F(LayerStacks, HidingTheTopLayerHandsInputDownAndHidingAMiddleOneReindexesTheRest) {
    ProbeLayer* a = Show(UICanvasKey::CANVAS_LOBBY);
    ProbeLayer* b = Show(UICanvasKey::END_GAME);
    ProbeLayer* c = Show(UICanvasKey::OPEN_CHEST);
    Settle();
    EXPECT_FALSE(TakesInput(a));
    EXPECT_FALSE(TakesInput(b));
    EXPECT_TRUE(TakesInput(c));
    ui->HideLayer(b);
    // Indexes count from zero: c stood at 2 above a and b, and moves into b's place.
    EXPECT_EQ(c->layerIndex, 1);
    EXPECT_TRUE(TakesInput(c));
    EXPECT_FALSE(TakesInput(a));
    ui->HideLayer(c);
    EXPECT_TRUE(TakesInput(a));
    EXPECT_EQ(ui->GetCurrentLayer(Pos::Bottom), a);
}

TEST_F(LayerStacks, TheBackKeyReachesTheCurrentBottomLayerOnly) {
    ProbeLayer* lobby = Show(UICanvasKey::CANVAS_LOBBY);
    // Without this flag the back key leaves a layer open, as the END_GAME test below shows.
    lobby->isAllowBack = true;
    ProbeLayer* middle = Show(UICanvasKey::INGAME);
    TakeHooks();
    engine.events().Trigger(ks::BackKeyPressed{});
    // INGAME draws above the lobby, yet it gets no back hook: the key goes by stack, not by draw
    // order.
    EXPECT_EQ(TakeHooks(), (Strings{"back CANVAS_LOBBY", "beforehide CANVAS_LOBBY", "hide CANVAS_LOBBY"}));
    EXPECT_TRUE(ui->IsLayerExisted(UICanvasKey::INGAME));
    EXPECT_EQ(ui->GetCurrentLayer(Pos::Middle), middle);
    // With no Bottom layer the key goes nowhere.
    engine.events().Trigger(ks::BackKeyPressed{});
    EXPECT_TRUE(TakeHooks().empty());
    EXPECT_TRUE(ui->IsLayerExisted(UICanvasKey::INGAME));
}

TEST_F(LayerStacks, AScreenThatMayNotBeClosedPlainlyIgnoresTheBackKey) {
    ProbeLayer* end = Show(UICanvasKey::END_GAME);
    // The probe template sets only position and animation type, so the table's isAllowBack has to
    // be applied by hand.
    LayerTemplates::ApplyRow(*end, UICanvasKey::END_GAME);
    engine.events().Trigger(ks::BackKeyPressed{});
    EXPECT_TRUE(ui->IsCurrentLayer(UICanvasKey::END_GAME));
}

TEST_F(LayerStacks, TheLayerTableKeepsPlainClosesAwayFromScreensThatHoldTheLevel) {
    for (UICanvasKey key : {UICanvasKey::END_GAME, UICanvasKey::REVIVE, UICanvasKey::BOOSTER,
                            UICanvasKey::TUTORIAL, UICanvasKey::CANVAS_LOBBY}) {
        SCOPED_TRACE(UICanvasController::GetKeyName(key));
        EXPECT_FALSE(LayerTemplates::GetRow(key).isAllowBack);
    }
    EXPECT_TRUE(LayerTemplates::GetRow(UICanvasKey::POPUP).isAllowBack);
    // Sharing a stack puts a mini shop opened over the revive screen above it, and closing the
    // shop hands input back to that screen.
    EXPECT_EQ(LayerTemplates::GetRow(UICanvasKey::MINI_SHOP).position,
              LayerTemplates::GetRow(UICanvasKey::REVIVE).position);
    EXPECT_EQ(LayerTemplates::GetRow(UICanvasKey::POPUP).animType, AbsUICanvas::AnimType::Popup);
    EXPECT_EQ(LayerTemplates::GetRow(UICanvasKey::END_GAME).animType, AbsUICanvas::AnimType::None);
}

TEST_F(LayerStacks, AKeyWithoutATemplateGivesNoLayer) {
    EXPECT_EQ(ui->ShowLayer(UICanvasKey::UPGRADE_POPUP), nullptr);
    EXPECT_EQ(ui->ShowLayer(UICanvasKey::NONE), nullptr);
    EXPECT_EQ(ui->ShowLayer(static_cast<UICanvasKey>(99)), nullptr);
    EXPECT_FALSE(ui->IsLayerExisted(UICanvasKey::UPGRADE_POPUP));
    // The key is recorded even though no layer came of it, so this getter does not prove that a
    // layer is open.
    EXPECT_EQ(ui->GetLastShownLayer(), static_cast<UICanvasKey>(99));
    // Hiding a key that has no layer, or a null layer, must simply return.
    ui->HideLayer(UICanvasKey::UPGRADE_POPUP);
    ui->HideLayer(static_cast<AbsUICanvas*>(nullptr));
}

TEST_F(LayerStacks, APopupIsCachedOnlyOnceItsClosingClipEnds) {
    Pause();  // screens open over a paused game: every step below runs on real time
    ProbeLayer* popup = Show(UICanvasKey::OPEN_CHEST);
    Step();
    EXPECT_FALSE(popup->isLayerAnimOpenDone);
    Settle();
    EXPECT_TRUE(popup->isLayerAnimOpenDone);
    EXPECT_FLOAT_EQ(popup->gContentAll->transform().localScale().x, 1.0f);
    ui->HideLayer(popup);
    Step(3);
    // In the closing clip the layer is in between: already off its stack, still active and drawn,
    // and not yet in the cache. A show at this moment could not take it from there.
    EXPECT_FALSE(ui->IsLayerExisted(UICanvasKey::OPEN_CHEST));
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_FALSE(ui->IsCachedLayer(UICanvasKey::OPEN_CHEST));
    Settle();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(ui->IsCachedLayer(UICanvasKey::OPEN_CHEST));
    EXPECT_EQ(Show(UICanvasKey::OPEN_CHEST), popup);
}

TEST_F(LayerStacks, EveryCloseEndsEvenWithoutAClipOrWhenTheClipIsCutShort) {
    // No animator: the close ends at once.
    ProbeLayer* bare = Show(UICanvasKey::IAP_POPUP);
    ui->HideLayer(bare);
    // No frame is stepped before this check, so the close has to end inside HideLayer itself.
    EXPECT_FALSE(bare->gameObject().activeSelf());
    EXPECT_TRUE(ui->IsCachedLayer(UICanvasKey::IAP_POPUP));
    EXPECT_FALSE(bare->IsClosing());

    // Deactivated halfway through its closing clip: not drawn, cached, and reused.
    ProbeLayer* popup = Show(UICanvasKey::OPEN_CHEST);
    Settle();
    ui->HideLayer(popup);
    Step(3);
    popup->gameObject().SetActive(false);
    // One frame, far less than the rest of the clip, is enough for the close to end after the
    // deactivation.
    Step();
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_TRUE(ui->IsCachedLayer(UICanvasKey::OPEN_CHEST));
    EXPECT_EQ(Show(UICanvasKey::OPEN_CHEST), popup);
    Settle();

    // Destroyed halfway: it leaves every list, and the key makes a fresh layer next time.
    ui->HideLayer(popup);
    Step(3);
    engine.scene().Destroy(&popup->gameObject());
    Step();
    // The old pointer must not be used from here on. It is not compared with the new layer either,
    // since a new object may get the same address.
    ProbeLayer* fresh = Show(UICanvasKey::OPEN_CHEST);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject().activeSelf());
    EXPECT_EQ(ui->GetLayer(UICanvasKey::OPEN_CHEST), fresh);
}

TEST_F(LayerStacks, GotoLoginKeepsTheLowestBottomLayerAndDoesNothingWithoutOne) {
    ui->GotoLogin();
    EXPECT_TRUE(TakeHooks().empty());
    ProbeLayer* lobby = Show(UICanvasKey::CANVAS_LOBBY);
    Show(UICanvasKey::END_GAME);
    Show(UICanvasKey::INGAME);
    Show(UICanvasKey::FUSE);
    ui->GotoLogin();
    // The Middle and Top stacks are emptied completely, and END_GAME is taken off from above the
    // lobby.
    EXPECT_EQ(ui->DumpStacks().dump(), R"({"Bottom":["CANVAS_LOBBY"],"Middle":[],"Top":[]})");
    EXPECT_EQ(ui->GetCurrentLayer(Pos::Bottom), lobby);
    EXPECT_TRUE(TakesInput(lobby));
    EXPECT_TRUE(lobby->gameObject().activeSelf());
}

TEST_F(LayerStacks, TheOnceASecondTickFollowsFixedStepsAndStopsWhilePaused) {
    ProbeLayer* layer = Show(UICanvasKey::CANVAS_LOBBY);
    // 125 frames are about 2.08 s, which gives two ticks and leaves some frames to spare against
    // rounding.
    Step(125);  // a little over two seconds of fixed steps
    EXPECT_EQ(layer->ticks, 2);
    Pause();
    // 200 frames are about 3.3 s, so a tick on real time would have raised the count by now.
    Step(200);
    EXPECT_EQ(layer->ticks, 2);
}

TEST_F(LayerStacks, ReadyLayersAreMadeAtStartAndWaitInTheCache) {
    ks::GameObject* second = engine.scene().CreateObject("UI2");
    // Kept inactive while it is filled in, so that the controller starts only after data and
    // readyLayers are set.
    second->SetActive(false);
    auto* other = second->AddComponent<UICanvasController>();
    other->data = ui->data;
    other->readyLayers = {UICanvasKey::END_GAME, UICanvasKey::UPGRADE_POPUP};
    second->SetActive(true);
    Step();
    EXPECT_TRUE(other->IsCachedLayer(UICanvasKey::END_GAME));
    // A ready key without a template is passed over and does not stop the others from being made.
    EXPECT_FALSE(other->IsCachedLayer(UICanvasKey::UPGRADE_POPUP));
    EXPECT_FALSE(other->IsLayerExisted(UICanvasKey::END_GAME));
    TakeHooks();
    other->ShowLayer(UICanvasKey::END_GAME);
    // No start hook here: it ran when the layer was made ahead, and TakeHooks has just dropped it.
    EXPECT_EQ(TakeHooks(), (Strings{"show END_GAME", "enable END_GAME"}));
}

}  // namespace
