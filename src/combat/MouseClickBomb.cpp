/*
 * Loads the demolition settings from JSON and turns a pointer press into tile edits. Load fills a
 * definition, Apply builds the two tiles from it and Bind supplies the maps; after that Update
 * converts a press to a cell of m_Grid, and ExplodePlus hands the nine cells of kPlus to
 * ExplodeCell. The cells are handled one after another on the same maps, so a later cell no longer
 * finds the foreground tiles that earlier ones removed.
 */
#include "combat/MouseClickBomb.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/tilemap/Tile.h"
#include "platform/tilemap/TileMap.h"

namespace {

constexpr const char* kExplodedProperty = "exploded";

// The plus of reach 2, in blast order.
constexpr ks::Cell kPlus[] = {{0, 0}, {-1, 0}, {-2, 0}, {1, 0}, {2, 0}, {0, -1}, {0, -2}, {0, 1}, {0, 2}};

// An absent optional key succeeds and leaves `out` as it was. A key that is present must be a
// string even when optional, so a JSON null is refused; a required one must also be non-empty.
bool ReadText(const nlohmann::json& j, const char* key, bool required, std::string& out, std::string& error) {
    const auto it = j.find(key);
    if (it == j.end() && !required) return true;
    if (it == j.end() || !it->is_string() || (required && it->get<std::string>().empty())) {
        error = std::string("\"") + key + "\" must be " + (required ? "a sprite name" : "a text");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

bool MouseClickBombDef::Load(const std::string& path, MouseClickBombDef& out, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    // The last argument turns exceptions off: malformed text yields a discarded value, which the
    // next check reports like a top-level array or number.
    const nlohmann::json j = nlohmann::json::parse(file, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = path + ": not a JSON object";
        return false;
    }
    // Filled apart from `out`, so a failure on a later field leaves the caller's definition
    // unchanged.
    MouseClickBombDef def;
    if (!ReadText(j, "border", true, def.borderSprite, error) ||
        !ReadText(j, "exploded_floor", true, def.explodedFloorSprite, error) ||
        !ReadText(j, "explosion", false, def.explosion, error)) {
        error = path + ": " + error;
        return false;
    }
    out = def;
    return true;
}

void MouseClickBomb::Apply(const MouseClickBombDef& def) {
    m_Border = std::make_shared<const ks::Tile>(def.borderSprite);
    m_ExplodedFloor = std::make_shared<const ks::Tile>(def.explodedFloorSprite);
    m_Explosion = def.explosion;
}

void MouseClickBomb::Bind(ks::TileMap* foreground, ks::TileMap* background, ks::TileMap* info) {
    m_Foreground = foreground;
    m_BackGround = background;
    m_Info = info ? info : foreground;
    if (foreground) m_Grid = foreground->GetGrid();
}

void MouseClickBomb::Update() {
    if (!m_Foreground) return;
    const ks::InputSystem* input = engine().GetSystem<ks::InputSystem>();
    if (!input || !input->IsPointerDownThisFrame()) return;
    const ks::Camera* camera = ks::Camera::Main(engine().scene());
    if (!camera) return;
    const ks::Vec2 world = camera->ScreenToWorld(input->GetPointerPosition(), ks::InputSystem::kCanvasSize);
    ExplodePlus(m_Grid.WorldToCell(world));
}

void MouseClickBomb::ExplodePlus(ks::Cell cell) {
    for (const ks::Cell offset : kPlus) ExplodeCell({cell.x + offset.x, cell.y + offset.y});
}

// Reads m_Foreground without a check, so callers test it first, as ExplodeCell does. An empty cell
// is not border: it is still marked and still gets the effect.
bool MouseClickBomb::IsBorder(ks::Cell cell) const {
    const ks::Tile* tile = m_Foreground->GetTile(cell);
    if (!tile || !m_Border) return false;
    // Apply makes its own Tile object, so a border tile placed by a level is usually a different
    // object and is recognised by its sprite.
    return tile == m_Border.get() || tile->GetSprite() == m_Border->GetSprite();
}

void MouseClickBomb::ExplodeCell(ks::Cell cell) {
    if (!m_Foreground || IsBorder(cell)) return;
    if (m_Info) {
        m_Info->RemoveCellProperty(cell, kExplodedProperty);
        m_Info->SetCellProperty(cell, kExplodedProperty, 1);
    }
    if (m_BackGround && m_ExplodedFloor) {
        // Must run before ClearTile, since HasTile has to find the blasted tile itself or the
        // floor under it would stay unscorched. For cell (4, 7) the block is (3, 6) to (5, 8);
        // border tiles in it stay, but the background under them is scorched too.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const ks::Cell around{cell.x + dx, cell.y + dy};
                if (m_Foreground->HasTile(around)) m_BackGround->SetTile(around, m_ExplodedFloor);
            }
    }
    m_Foreground->ClearTile(cell);
    if (m_Explosion.empty() || !engine().templates().Has(m_Explosion)) return;
    ks::InstantiateParams at;
    at.position = m_Grid.GetCellCenterWorld(cell);
    engine().Instantiate(m_Explosion, at);
}
