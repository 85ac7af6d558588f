#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/tilemap/Cell.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tile.h"
#include "platform/tilemap/TileStore.h"

namespace ks {

// World-space box (min and max corners), used for a tile map's local bounds.
struct WorldBounds {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
};

// One layer of tiles on a grid. Cells hold shared tiles; empty cells hold nothing. The cell bounds
// always contain every used cell: they grow when a tile is set outside them, stay put when tiles
// are cleared, and shrink only on CompressBounds (as a level does once after loading).
//
// Every effective change (a different tile set, a tile cleared, a cell property changed) raises the
// version and tells the change listeners, so a renderer or a path grid can tell what moved. Writing
// the tile a cell already holds is not a change.
class TileMap {
public:
    using ChangeListener = std::function<void(Cell)>;

    // An empty map on the given grid.
    explicit TileMap(std::string name = {}, Grid grid = {});
    // Copies tiles, bounds and properties; listeners stay with the original.
    TileMap(const TileMap& other);
    TileMap& operator=(const TileMap& other);
    TileMap(TileMap&&) noexcept = default;
    TileMap& operator=(TileMap&&) noexcept = default;

    // True when the cell holds a tile.
    bool HasTile(Cell cell) const { return tiles_.Find(cell) != nullptr; }
    // The cell's tile, or null when it is empty.
    const Tile* GetTile(Cell cell) const;
    // The cell's tile as a shared reference, or null when it is empty.
    std::shared_ptr<const Tile> GetTileShared(Cell cell) const;
    // The sprite the cell shows (the tile's choice for this cell), or "" when it is empty.
    const std::string& GetSprite(Cell cell) const;
    // Puts a tile in the cell, extending the bounds; a null tile clears the cell.
    void SetTile(Cell cell, std::shared_ptr<const Tile> tile);
    // Empties the cell. Bounds stay as they were.
    void ClearTile(Cell cell);
    // Empties every cell (each cleared cell is reported to the listeners). Bounds stay as they were.
    void ClearAllTiles();

    // Number of cells holding a tile.
    std::size_t GetUsedCellCount() const { return tiles_.Size(); }
    // Calls `visit(cell, tile)` for every used cell in position order (x fastest, then y). The map
    // must not be changed during the visit.
    void ForEachTile(const std::function<void(Cell, const Tile&)>& visit) const;
    // The used cells in position order.
    std::vector<Cell> GetUsedCells() const;

    // The cell bounds: min inclusive, max exclusive.
    const CellBounds& GetCellBounds() const { return bounds_; }
    // Sets the bounds, widened if needed so that they still hold every used cell.
    void SetCellBounds(CellBounds bounds);
    // Shrinks (or grows) the bounds to the smallest box holding the used cells; empty at the origin
    // when there are none.
    void CompressBounds();
    // The bounds as a world box (lower-left corner of min to lower-left corner of max).
    WorldBounds GetLocalBounds() const;

    // The cell holding a world point (the grid's floor conversion).
    Cell WorldToCell(Vec2 world) const { return grid_.WorldToCell(world); }
    // The world point at the centre of a cell.
    Vec2 GetCellCenterWorld(Cell cell) const { return grid_.GetCellCenterWorld(cell); }
    // The grid this map lies on.
    const Grid& GetGrid() const { return grid_; }

    // Sets an int property of a cell (independent of the tile there; clearing the tile keeps it).
    void SetCellProperty(Cell cell, const std::string& name, int value);
    // The cell's int property, or the fallback when it has none of that name.
    int GetCellProperty(Cell cell, const std::string& name, int fallback = 0) const;
    // True when the cell has an int property of that name.
    bool HasCellProperty(Cell cell, const std::string& name) const;
    // Removes one int property of a cell.
    void RemoveCellProperty(Cell cell, const std::string& name);

    // Raised by every effective change; starts at 0.
    std::uint64_t GetVersion() const { return version_; }
    // Registers a listener told the cell of each effective change; returns its id. Listeners may add
    // or remove listeners (themselves included) while being told.
    int AddChangeListener(ChangeListener listener);
    // Unregisters a listener; an unknown id is ignored. A listener removed during a delivery is not
    // called again, even for the change being delivered.
    void RemoveChangeListener(int id);

    // The layer's name.
    const std::string& GetName() const { return name_; }

private:
    struct Listener {
        int id;
        ChangeListener fn;
        bool removed = false;
    };
    void NotifyChanged(Cell cell);

    std::string name_;
    Grid grid_;
    TileStore tiles_;
    std::map<Cell, std::map<std::string, int, std::less<>>> cellProperties_;
    CellBounds bounds_;
    std::uint64_t version_ = 0;
    std::vector<std::shared_ptr<Listener>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace ks
