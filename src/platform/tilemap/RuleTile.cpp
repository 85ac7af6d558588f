#include "platform/tilemap/RuleTile.h"

namespace ks {

RuleTile::RuleTile(std::string evenSprite, std::string oddSprite, PropertyMap properties)
    : Tile(std::move(evenSprite), std::move(properties), "RuleTile"), oddSprite_(std::move(oddSprite)) {}

const std::string& RuleTile::GetSprite(Cell cell) const {
    // Summed in 64 bits and tested with & so that neither overflow nor a negative remainder can
    // break the checkerboard far from the origin.
    long long sum = static_cast<long long>(cell.x) + cell.y;
    return (sum & 1) == 0 ? GetSprite() : oddSprite_;
}

}  // namespace ks
