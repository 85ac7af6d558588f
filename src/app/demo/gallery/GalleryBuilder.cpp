/*
 * Fills a canvas, laid out for 1080 by 1920 units, with hand-placed demo sections. Build makes the
 * canvas root and then calls the sections in turn; apart from Header, they take a titled panel
 * from Section, create widgets under it through UiFactory and pin them with Place in the parent's
 * coordinates. The builder is short-lived, so callbacks that run later capture widgets or nothing,
 * not the builder. Two members carry state between sections: the root, which Build must set first,
 * and the status text, which Header must create before Buttons hands it to its listeners.
 */
#include "app/demo/gallery/GalleryBuilder.h"

#include <algorithm>
#include <vector>

#include "platform/anim/SkeletonLoader.h"
#include "platform/anim/TransformTweens.h"
#include "platform/anim/TweenManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/render/AssetPaths.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/PageScroll.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSkeleton.h"

namespace ks {
namespace {

constexpr float kWidth = 1080.0f;
constexpr float kTitleHeight = 58.0f;
const Color kInk = Color::FromBytes(255, 244, 214);
const Color kMuted = Color::FromBytes(172, 188, 206);

// One card of the Characters section. The file is a skeleton's name without folder or extension,
// the label serves as both object name and caption, and the animation is the clip tried first.
struct CharacterCard {
    const char* file;
    const char* label;
    const char* animation;
};
constexpr CharacterCard kCharacters[] = {
    {"player_1", "Perter", "walk"},       {"player_2", "Alexa", "idle"},
    {"player_3", "Kent", "attack_rifle"}, {"enemy_soldier", "Soldier", "walk"},
    {"enemy_heavy", "Heavy", "idle"},     {"enemy_sniper", "Sniper", "look"},
    {"enemy_rocket", "Rocket", "walk"},   {"enemy_ninja", "Ninja", "walk"},
    {"boss_1", "Boss 1", "idle"},         {"boss_2", "Boss 2", "idle"},
    {"boss_3", "Boss 3", "idle"},         {"boss_4", "Boss 4", "idle"},
    {"boss_5", "Boss 5", "idle"},
};

// Scales and centres a skeleton so that its pose fills most of its element.
void FitSkeleton(UiSkeleton& s, Vec2 size) {
    SkeletonAnimation* a = s.GetAnimation();
    if (!a) return;
    std::vector<SkeletonDrawItem> items;
    // Measured with the root at the origin and unit scale, so the box comes out in skeleton units.
    // The element's rotation must already be set, since a turned pose has a different width and
    // height.
    a->root = SkeletonRoot{{0, 0}, s.skeletonRotation, {1, 1}};
    a->CollectDrawItems(items);
    // The box starts inside out, so the first point replaces both corners. A pose without points
    // leaves it that way, and the check below returns with the element's scale and root untouched.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const SkeletonDrawItem& it : items)
        for (Vec2 p : it.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    // The tighter axis sets the scale and 0.72 leaves a margin. A pose of 2 by 3 units in a 128 by
    // 126 element gives min(64, 42) * 0.72 = 30.24 canvas units per skeleton unit.
    s.unitsToCanvas = std::min(size.x / (hi.x - lo.x), size.y / (hi.y - lo.y)) * 0.72f;
    const Vec2 mid = (lo + hi) * 0.5f;
    // The root is a fraction of the element, so the middle of the box is scaled to canvas units
    // and divided by the size. With a scale of 30.24, a width of 128 and mid.x = 0.5, the root
    // goes to 0.5 - 15.12 / 128, about 0.38, which brings the middle of the pose to the centre.
    s.rootAt = {0.5f - mid.x * s.unitsToCanvas / size.x, 0.5f - mid.y * s.unitsToCanvas / size.y};
}

Text* Label(GameObject& parent, const std::string& name, const std::string& text, float size, Color color) {
    Text* t = UiFactory::CreateText(parent, name, text, size);
    t->color = color;
    return t;
}

}  // namespace

// The child must already hang under its parent: the parent argument is ignored and nothing is
// reparented. The size given here is the one applied last, as with the music icon, created at 72
// and placed at 64.
GameObject* GalleryBuilder::Place(GameObject& parent, GameObject* child, Vec2 topLeft, Vec2 size) {
    (void)parent;
    LayoutGroup::SetChildRect(*RectTransform::Of(*child), topLeft, size);
    return child;
}

// Overlap is not checked; the callers keep 20 units between sections. In the two-column rows the
// left panel spans 20 to 540 and the right one 560 to 1060. The title covers y 14 to 72 inside the
// panel, so content starts at about 70.
GameObject* GalleryBuilder::Section(const std::string& title, float x, float top, float width, float height) {
    GameObject* panel = &UiFactory::CreateImage(*root_, title, "ui/panel", {width, height})->gameObject();
    Place(*root_, panel, {x, top}, {width, height});
    Text* t = Label(*panel, "Title", title, 34, kInk);
    t->bold = true;
    t->alignment = TextAnchor::MiddleLeft;
    Place(*panel, &t->gameObject(), {34, 14}, {width - 68, kTitleHeight});
    return panel;
}

void GalleryBuilder::Build() {
    root_ = UiFactory::CreateCanvas(engine_.scene(), "Gallery", 0);
    Image* bg = UiFactory::CreateImage(*root_, "Background", "", {kWidth, 1920});
    bg->color = Color::FromBytes(30, 38, 52);
    // The background spans the whole canvas, so it is kept out of hit tests.
    bg->raycastTarget = false;
    RectTransform::Of(bg->gameObject())->Stretch();
    Header();
    Buttons();
    Bars();
    RichTextPanel();
    IconGrid();
    Characters();
    LevelList();
    Pages();
}

void GalleryBuilder::Header() {
    GameObject* h =
        &UiFactory::CreateImage(*root_, "Header", "ui/popup_header", {kWidth - 40, 140})->gameObject();
    Place(*root_, h, {20, 20}, {kWidth - 40, 140});
    Text* title = Label(*h, "Title", "Interface Gallery", 56, kInk);
    title->bold = true;
    Place(*h, &title->gameObject(), {0, 18}, {kWidth - 40, 70});
    status_ = Label(*h, "Status", "Tap a button, drag the lists", 28, kMuted);
    Place(*h, &status_->gameObject(), {0, 90}, {kWidth - 40, 40});
}

void GalleryBuilder::Buttons() {
    GameObject* s = Section("Buttons", 20, 180, kWidth - 40, 200);
    GameObject* row = UiFactory::CreateElement(*s, "Row");
    Place(*s, row, {30, 76}, {kWidth - 100, 100});
    // Five buttons of 180 and four gaps of 16 come to 964 of the row's 980 units; the layout
    // spreads the rest.
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 16;
    layout->childForceExpandWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandHeight = true;
    const char* names[][2] = {{"ui/button_green", "Play"},
                              {"ui/button_blue", "Shop"},
                              {"ui/button_red", "Quit"},
                              {"ui/button_yellow", "Spin"},
                              {"ui/button_grey", "Locked"}};
    for (auto& n : names) {
        Button* b = UiFactory::CreateButton(*row, std::string("Btn") + n[1], n[0], n[1], {180, 100});
        const std::string label = n[1];
        // The builder is gone by the time anyone taps; the label is held weakly.
        b->onClick.AddListener([status = Ref<Text>(status_), label] {
            if (status) status->text = "Tapped <color=#FFD54A>" + label + "</color>";
        });
        // The locked button has its listener like the others; turning interactable off is what
        // makes it ignore taps.
        if (label == "Locked") b->interactable = false;
    }
}

void GalleryBuilder::Bars() {
    GameObject* s = Section("Bars, fills and a tween", 20, 400, kWidth - 40, 230);
    // The amount and the text are independent literals, so a change to one needs the other: 720 /
    // 1000 goes with 0.72.
    struct BarSpec {
        const char* fill;
        float amount;
        const char* text;
    };
    const BarSpec bars[] = {{"ui/bar_fill_green", 0.72f, "Health 720 / 1000"},
                            {"ui/bar_fill_yellow", 0.35f, "Boss 35%"}};
    for (int i = 0; i < 2; ++i) {
        const float top = 80.0f + i * 70.0f;
        GameObject* frame = &UiFactory::CreateImage(*s, "BarFrame", "ui/bar_frame", {560, 52})->gameObject();
        Place(*s, frame, {34, top}, {560, 52});
        Image* fill = UiFactory::CreateImage(*frame, "Fill", bars[i].fill, {540, 34});
        fill->fillAmount = bars[i].amount;
        // Stretching replaces the created size with the frame less 9 units on each side: 560 by 52
        // becomes 542 by 34.
        RectTransform::Of(fill->gameObject())->Stretch(9, 9, 9, 9);
        Text* t = Label(*frame, "Value", bars[i].text, 24, Color::White());
        t->bold = true;
        RectTransform::Of(t->gameObject())->Stretch();
    }
    GameObject* slot = &UiFactory::CreateImage(*s, "RadialSlot", "ui/slot", {140, 140})->gameObject();
    Place(*s, slot, {640, 70}, {140, 140});
    // The whole picture dimmed underneath, so the sweep reads as a timer filling up.
    Image* under = UiFactory::CreateImage(*slot, "Under", "icons/chest_new", {120, 120});
    under->color = Color(0.35f, 0.38f, 0.45f, 1.0f);
    // Same picture and size as the dimmed copy, so the swept part lines up with it exactly.
    Image* radial = UiFactory::CreateImage(*slot, "Radial", "icons/chest_new", {120, 120});
    radial->type = ImageType::Filled;
    radial->fillMethod = FillMethod::Radial360;
    radial->fillOrigin = FillOrigin::Top;
    radial->fillAmount = 0.65f;
    GameObject* badge = &UiFactory::CreateImage(*s, "Badge", "ui/star", {84, 84})->gameObject();
    Place(*s, badge, {820, 60}, {84, 84});
    GameObject* music = &UiFactory::CreateImage(*s, "Music", "ui/toggle_music_on", {72, 72})->gameObject();
    Place(*s, music, {800, 150}, {64, 64});
    GameObject* sound = &UiFactory::CreateImage(*s, "Sound", "ui/toggle_sound_off", {72, 72})->gameObject();
    Place(*s, sound, {880, 150}, {64, 64});
    StartTweens(radial->gameObject(), *badge);
}

// Starts two endless tweens. The radial object must carry an Image, because the result of the
// lookup is used without a null check.
void GalleryBuilder::StartTweens(GameObject& radial, GameObject& badge) {
    TweenManager* tm = engine_.GetSystem<TweenManager>();
    // The manager belongs to the engine, not the scene, so an existing one is reused when the
    // gallery is built again.
    if (!tm) tm = &engine_.AddSystem<TweenManager>();
    Image* img = radial.GetComponent<Image>();
    // Both accessors hold a raw image pointer, which is why the endless tween is linked to that
    // image below.
    auto fill = tm->To<float>([img] { return img->fillAmount; },
                              [img](const float& v) { img->fillAmount = v; }, 1.0f, 2.4f);
    fill->From(0.15f);
    // Yoyo runs the fill from 0.15 to 1 in 2.4 seconds and back in another 2.4. Unscaled time
    // keeps it moving whatever the game's time scale is.
    fill->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetUnscaled(true).SetLink(*img);
    auto punch = TransformTweens::PunchScale(*tm, badge, {0.35f, 0.35f}, 0.8f, 4, 0.6f);
    punch->SetLoops(-1).SetUnscaled(true);
}

void GalleryBuilder::RichTextPanel() {
    GameObject* s = Section("Rich text", 20, 650, 520, 330);
    // The escaped bytes are the UTF-8 form of the curly apostrophe. A hex escape swallows any hex
    // digits after it, so take care when editing the letter that follows; an "s" ends it.
    Text* t = Label(
        *s, "Describe",
        "<size=120%>AK47</size>\n<#98F2FF><size=80%>Damage : 25\nRange : 6.5\nShoot Interval : 0.12</color>\n"
        "<size=70%>It\xE2\x80\x99s the squad\xE2\x80\x99s <color=yellow>favourite</color> rifle, "
        "and <b>wrapping</b> keeps long lines inside the panel.</size>",
        34, kInk);
    t->alignment = TextAnchor::UpperLeft;
    Place(*s, &t->gameObject(), {34, 70}, {452, 240});
}

void GalleryBuilder::IconGrid() {
    GameObject* s = Section("Grid layout", 560, 650, 500, 330);
    GameObject* grid = UiFactory::CreateElement(*s, "Grid");
    Place(*s, grid, {26, 70}, {448, 240});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    // Four columns need 4 * 104 + 3 * 10 = 446 of the 448 units, and two rows need 220 of 240.
    // Larger cells or gaps would no longer fit eight icons this way.
    g->cellSize = {104, 104};
    g->spacing = {10, 12};
    g->childAlignment = ChildAlignment::UpperCenter;
    const char* icons[] = {"icons/gun_104",    "icons/hat_501",     "icons/shirt_602", "icons/shoes_703",
                           "icons/gloves_800", "icons/glasses_901", "icons/cash",      "icons/gems"};
    for (int i = 0; i < 8; ++i) {
        Image* cell =
            UiFactory::CreateImage(*grid, "Cell", i == 0 ? "ui/slot_selected" : "ui/slot", {104, 104});
        Image* icon = UiFactory::CreateImage(cell->gameObject(), "Icon", icons[i], {80, 80});
        icon->preserveAspect = true;
        // Hits pass through the icon to the slot behind it.
        icon->raycastTarget = false;
    }
}

void GalleryBuilder::Characters() {
    GameObject* s = Section("Characters", 20, 1000, kWidth - 40, 430);
    const Vec2 cell{136, 170};
    int i = 0;
    for (const CharacterCard& c : kCharacters) {
        const int row = i / 7, col = i % 7;
        // Cards repeat every 144 units. The first row holds seven, from x 20 to 1020; the second
        // holds six and is shifted by half a step, 72, so it runs from 92 to 948 and shares the
        // same centre, 520. A third row would not get the shift.
        const float x = 20 + col * (cell.x + 8) + (row == 1 ? (cell.x + 8) / 2 : 0);
        GameObject* card = &UiFactory::CreateImage(*s, c.label, "ui/panel_dark", cell)->gameObject();
        Place(*s, card, {x, 70.0f + row * (cell.y + 10)}, cell);
        const auto loaded = SkeletonLoader::LoadFile(
            AssetPaths::Resolve(std::string("skeletons/") + c.file + ".json").string());
        GameObject* holder = UiFactory::CreateElement(*card, "Skeleton");
        Place(*card, holder, {4, 4}, {cell.x - 8, cell.y - 44});
        // A skeleton that fails to load costs only its picture: the card, its caption and its
        // place in the grid remain, and the error is logged.
        if (loaded.Ok()) {
            UiSkeleton* sk = holder->AddComponent<UiSkeleton>();
            sk->SetSkeleton(loaded.data);
            sk->skeletonRotation = 90;  // face up the screen
            // Play reports whether the clip was found, so a skeleton without the wanted one falls
            // back to idle.
            if (!sk->Play(c.animation)) sk->Play("idle");
            // Comes last because the fit reads the rotation and the current pose.
            FitSkeleton(*sk, {cell.x - 8, cell.y - 44});
        } else {
            Log::Warning("gallery: " + loaded.error);
        }
        Text* name = Label(*card, "Name", c.label, 24, kInk);
        Place(*card, &name->gameObject(), {0, cell.y - 42}, {cell.x, 36});
        ++i;
    }
}

void GalleryBuilder::LevelList() {
    GameObject* s = Section("Recycling list", 20, 1450, 520, 450);
    Image* view = UiFactory::CreateImage(*s, "View", "ui/panel_dark", {460, 360});
    Place(*s, &view->gameObject(), {30, 70}, {460, 360});
    view->gameObject().AddComponent<RectMask>();
    GameObject* content = UiFactory::CreateElement(view->gameObject(), "Content");
    ScrollView* scroll = view->gameObject().AddComponent<ScrollView>();
    scroll->content = Ref<RectTransform>(RectTransform::Of(*content));
    RecyclingList* list = view->gameObject().AddComponent<RecyclingList>();
    // Rows are 84 high in a 90-unit step, which leaves a gap of 6.
    list->onItemHeight = [](int) { return 90.0f; };
    // Builds an empty row; whatever depends on the index is left to the fill callback. The child
    // names "Label" and "Lock" are looked up there without a null check, so the two must stay in
    // step.
    list->onCreateItem = [](Transform& parent) {
        Image* row = UiFactory::CreateImage(parent.gameObject(), "Row", "ui/panel_light", {440, 84});
        row->color = Color::FromBytes(210, 220, 235);
        Text* t = UiFactory::CreateText(row->gameObject(), "Label", "", 32);
        t->color = Color::FromBytes(40, 48, 64);
        t->alignment = TextAnchor::MiddleLeft;
        // The 90-unit margin keeps the text clear of the lock, which hangs 50 units in from the
        // right edge.
        RectTransform::Of(t->gameObject())->Stretch(30, 6, 90, 6);
        Image* lock = UiFactory::CreateImage(row->gameObject(), "Lock", "ui/lock", {48, 48});
        RectTransform::Of(lock->gameObject())->SetAnchor({1, 0.5f});
        RectTransform::Of(lock->gameObject())->anchoredPosition = {-50, 0};
        return &row->gameObject();
    };
    // Rows are recycled, so both the text and the lock must be set for every index, or a row would
    // show leftovers of its previous level. Index 4 gives "Level 5" with stars and no lock; index
    // 5 gives "Level 6" with the lock.
    list->onFillItem = [](int index, GameObject& item) {
        item.transform().Find("Label")->gameObject().GetComponent<Text>()->text =
            "Level " + std::to_string(index + 1) +
            (index < 5 ? "  <color=#2E9E4F>\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85</color>" : "");
        item.transform().Find("Lock")->gameObject().SetActive(index >= 5);
    };
    // The callbacks are assigned before this call, so the list has them when it sets up its 100
    // items.
    list->Init(100);
}

void GalleryBuilder::Pages() {
    GameObject* s = Section("Paged scroll", 560, 1450, 500, 450);
    Image* view = UiFactory::CreateImage(*s, "Pages", "", {440, 300});
    // The image is fully transparent, leaving just the pages visible.
    view->color = Color::Clear();
    Place(*s, &view->gameObject(), {30, 70}, {440, 300});
    view->gameObject().AddComponent<RectMask>();
    GameObject* content = UiFactory::CreateElement(view->gameObject(), "Content");
    ScrollView* scroll = view->gameObject().AddComponent<ScrollView>();
    scroll->content = Ref<RectTransform>(RectTransform::Of(*content));
    const char* pages[][3] = {{"Shop", "icons/cash", "ui/button_blue"},
                              {"Chests", "icons/chest_military", "ui/button_yellow"},
                              {"Spin", "icons/spin", "ui/button_green"}};
    for (auto& p : pages) {
        GameObject* page = UiFactory::CreateElement(*content, p[0]);
        Image* card = UiFactory::CreateImage(*page, "Card", "ui/panel_light", {400, 280});
        RectTransform::Of(card->gameObject())->Stretch(12, 8, 12, 8);
        Image* icon = UiFactory::CreateImage(card->gameObject(), "Icon", p[1], {150, 150});
        RectTransform::Of(icon->gameObject())->anchoredPosition = {0, 30};
        Button* b = UiFactory::CreateButton(card->gameObject(), "Open", p[2], p[0], {200, 76});
        RectTransform::Of(b->gameObject())->SetAnchor({0.5f, 0});
        RectTransform::Of(b->gameObject())->anchoredPosition = {0, 52};
    }
    // Added once the content and its three pages are in place.
    PageScroll* paging = view->gameObject().AddComponent<PageScroll>();
    Text* dots = Label(*s, "PageLabel", "Page 1 of 3", 30, kMuted);
    Place(*s, &dots->gameObject(), {0, 384}, {500, 44});
    // Pages count from 0, so page 0 reads "Page 1 of 3". The total is fixed text here and in the
    // starting label; adding a page means changing both. The label is held by plain pointer and
    // sits under the same panel as the scroll view.
    paging->onPageChanged.AddListener(
        [dots](int page, int) { dots->text = "Page " + std::to_string(page + 1) + " of 3"; });
}

}  // namespace ks
