/*
 * Keeps one layer of tiles with int properties per cell, cell bounds and a version. An edit
 * reaches the tile store or the property map first, and only one that altered something goes on to
 * NotifyChanged, which raises the version and then calls the listeners, so they see the new state.
 * SetCellBounds and CompressBounds touch the box alone: they raise no version and tell nobody.
 */
#include "platform/tilemap/TileMap.h"

#include <algorithm>

namespace ks {
namespace {

// GetSprite returns a reference, so an empty cell needs a string that outlives the call.
const std::string kNoSprite;

}  // namespace

TileMap::TileMap(std::string name, Grid grid) : name_(std::move(name)), grid_(grid) {}

TileMap::TileMap(const TileMap& other)
    : name_(other.name_),
      grid_(other.grid_),
      tiles_(other.tiles_),
      cellProperties_(other.cellProperties_),
      bounds_(other.bounds_),
      version_(other.version_) {}

// Listeners stay as they are, and the version counts on from this map's own value: at 7, assigning
// a map at 3 gives 8.
TileMap& TileMap::operator=(const TileMap& other) {
    if (this == &other) return *this;
    name_ = other.name_;
    grid_ = other.grid_;
    tiles_ = other.tiles_;
    cellProperties_ = other.cellProperties_;
    bounds_ = other.bounds_;
    // Whoever listens to this map must learn that all of it may differ now.
    ++version_;
    return *this;
}

const Tile* TileMap::GetTile(Cell cell) const {
    const auto* slot = tiles_.Find(cell);
    return slot ? slot->get() : nullptr;
}

std::shared_ptr<const Tile> TileMap::GetTileShared(Cell cell) const {
    const auto* slot = tiles_.Find(cell);
    return slot ? *slot : nullptr;
}

const std::string& TileMap::GetSprite(Cell cell) const {
    const Tile* tile = GetTile(cell);
    return tile ? tile->GetSprite(cell) : kNoSprite;
}

void TileMap::SetTile(Cell cell, std::shared_ptr<const Tile> tile) {
    if (!tile) {
        ClearTile(cell);
        return;
    }
    // Tiles are compared by pointer: setting the very tile already there stops here, while an
    // equal but separate tile counts as a change.
    if (!tiles_.Set(cell, std::move(tile))) return;
    bounds_ = bounds_.Including(cell);
    NotifyChanged(cell);
}

void TileMap::ClearTile(Cell cell) {
    if (!tiles_.Erase(cell)) return;
    NotifyChanged(cell);
}

void TileMap::ClearAllTiles() {
    // Listed before clearing, since the store forgets them; listeners are told only once all cells
    // are empty.
    std::vector<Cell> cleared = GetUsedCells();
    tiles_.Clear();
    for (Cell c : cleared) NotifyChanged(c);
}

void TileMap::ForEachTile(const std::function<void(Cell, const Tile&)>& visit) const {
    // Each cell is looked up again and dereferenced unchecked, so clearing a later cell during the
    // visit would dereference null.
    for (Cell c : tiles_.SortedCells()) visit(c, **tiles_.Find(c));
}

std::vector<Cell> TileMap::GetUsedCells() const {
    return tiles_.SortedCells();
}

void TileMap::SetCellBounds(CellBounds bounds) {
    if (bounds.IsEmpty()) bounds = {};
    tiles_.ForEachUnordered([&](Cell c, const Tile&) { bounds = bounds.Including(c); });
    bounds_ = bounds;
}

void TileMap::CompressBounds() {
    bounds_ = {};
    tiles_.ForEachUnordered([&](Cell c, const Tile&) { bounds_ = bounds_.Including(c); });
}

WorldBounds TileMap::GetLocalBounds() const {
    return {grid_.CellToWorld(bounds_.min), grid_.CellToWorld(bounds_.max)};
}

void TileMap::SetCellProperty(Cell cell, const std::string& name, int value) {
    auto& props = cellProperties_[cell];
    auto [it, inserted] = props.try_emplace(name, value);
    // A new name counts as a change whatever its value, even one equal to the fallback a reader
    // got before.
    if (!inserted) {
        if (it->second == value) return;
        it->second = value;
    }
    NotifyChanged(cell);
}

int TileMap::GetCellProperty(Cell cell, const std::string& name, int fallback) const {
    auto cellIt = cellProperties_.find(cell);
    if (cellIt == cellProperties_.end()) return fallback;
    auto it = cellIt->second.find(name);
    return it == cellIt->second.end() ? fallback : it->second;
}

bool TileMap::HasCellProperty(Cell cell, const std::string& name) const {
    auto cellIt = cellProperties_.find(cell);
    return cellIt != cellProperties_.end() && cellIt->second.count(name) != 0;
}

void TileMap::RemoveCellProperty(Cell cell, const std::string& name) {
    auto cellIt = cellProperties_.find(cell);
    if (cellIt == cellProperties_.end() || cellIt->second.erase(name) == 0) return;
    // The inner map goes with its last property, so that emptied cells leave no entry behind.
    if (cellIt->second.empty()) cellProperties_.erase(cellIt);
    NotifyChanged(cell);
}

int TileMap::AddChangeListener(ChangeListener listener) {
    int id = nextListenerId_++;
    listeners_.push_back(std::make_shared<Listener>(Listener{id, std::move(listener)}));
    return id;
}

void TileMap::RemoveChangeListener(int id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l->id == id; });
    if (it == listeners_.end()) return;
    (*it)->removed = true;
    // A delivery in progress still shares ownership through its snapshot, so a listener removing
    // itself does not destroy the function it is running in.
    listeners_.erase(it);
}

void TileMap::NotifyChanged(Cell cell) {
    // Raised even without listeners, for code that polls GetVersion instead.
    ++version_;
    if (listeners_.empty()) return;
    // A snapshot keeps delivery safe when a listener adds or removes listeners; the removed flag
    // keeps a listener removed mid-delivery from being called after its removal.
    std::vector<std::shared_ptr<Listener>> snapshot = listeners_;
    for (const auto& l : snapshot) {
        if (!l->removed) l->fn(cell);
    }
}

}  // namespace ks
