/*
 * Holds a tile's sprite, properties and class; the base tile shows the same sprite everywhere.
 */
#include "platform/tilemap/Tile.h"

namespace ks {

Tile::Tile(std::string sprite, PropertyMap properties, std::string tileClass)
    : sprite_(std::move(sprite)), properties_(std::move(properties)), class_(std::move(tileClass)) {}

const std::string& Tile::GetSprite(Cell) const {
    return sprite_;
}

}  // namespace ks
