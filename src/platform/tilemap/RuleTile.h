#pragma once
#include "platform/tilemap/Tile.h"

namespace ks {

// A tile that alternates two sprites in a checkerboard: cells whose x + y is even show the even
// sprite, the others the odd one. Negative cells follow the same pattern (-1 + 0 is odd).
class RuleTile : public Tile {
public:
    // `evenSprite` is also the tile's main sprite.
    RuleTile(std::string evenSprite, std::string oddSprite, PropertyMap properties = {});

    // The even or odd sprite by the parity of cell.x + cell.y.
    const std::string& GetSprite(Cell cell) const override;
    using Tile::GetSprite;
    // The sprite of cells whose x + y is odd.
    const std::string& GetOddSprite() const { return oddSprite_; }

private:
    std::string oddSprite_;
};

}  // namespace ks
