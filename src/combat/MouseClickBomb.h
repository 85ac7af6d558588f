#pragma once
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/tilemap/Cell.h"
#include "platform/tilemap/Grid.h"

namespace ks {
class Tile;
class TileMap;
}  // namespace ks

// What the demolition tool is authored with (assets/tiles/demolition.json): the sprite of the
// border tile that no blast removes, the sprite of the scorched floor left behind, and the template
// of the explosion effect ("" for none).
struct MouseClickBombDef {
    std::string borderSprite;
    std::string explodedFloorSprite;
    std::string explosion;

    // Reads the JSON file; false with a message naming the file and the field.
    static bool Load(const std::string& path, MouseClickBombDef& out, std::string& error);
};

// A tile-map demolition tool for trying levels out: each press of the pointer blows a plus of
// reach 2 into the foreground map where the camera shows it, scorching the background around
// every removed tile, and marks each blasted cell "exploded" in the cell-property store.
class MouseClickBomb : public ks::Behaviour {
public:
    // The border tile (never removed) and the scorched-floor tile; tiles showing the same sprite as
    // the border count as border.
    std::shared_ptr<const ks::Tile> m_Border;
    std::shared_ptr<const ks::Tile> m_ExplodedFloor;
    // Template of the effect made at each blasted cell ("" for none).
    std::string m_Explosion;
    // The grid the maps lie on (the foreground's), and the maps; not owned, they must outlive the
    // tool or be unbound first. The cell-property store is the foreground map unless set.
    ks::Grid m_Grid;
    ks::TileMap* m_Foreground = nullptr;
    ks::TileMap* m_BackGround = nullptr;
    ks::TileMap* m_Info = nullptr;

    // Takes the tiles and the effect of an authored definition.
    void Apply(const MouseClickBombDef& def);
    // Works on these maps from now on (null foreground: the tool does nothing).
    void Bind(ks::TileMap* foreground, ks::TileMap* background, ks::TileMap* info = nullptr);
    // Blows the plus of reach 2 centred on `cell` (the cell, then left 1 and 2, right 1 and 2, down 1
    // and 2, up 1 and 2).
    void ExplodePlus(ks::Cell cell);
    // Blasts one cell: a border cell is left alone; otherwise the cell is marked, the background
    // under every foreground tile of the 3 x 3 block around it is scorched, its foreground tile is
    // removed and the effect is made at its centre.
    void ExplodeCell(ks::Cell cell);

    // A press of the pointer this frame blows the plus under it.
    void Update() override;

private:
    bool IsBorder(ks::Cell cell) const;
};
