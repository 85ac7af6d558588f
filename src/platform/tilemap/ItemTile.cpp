/*
 * Passes sprite and properties to Tile and keeps the kind.
 */
#include "platform/tilemap/ItemTile.h"

namespace ks {

ItemTile::ItemTile(std::string sprite, int kind, PropertyMap properties)
    : Tile(std::move(sprite), std::move(properties), "ItemTile"), kind_(kind) {}

}  // namespace ks
