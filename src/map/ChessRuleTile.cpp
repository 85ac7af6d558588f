/*
 * Picks a tile's sprite from the parity of its cell, falling back to the base tile's sprite unless
 * both board sprites are set.
 */
#include "map/ChessRuleTile.h"

ChessRuleTile::ChessRuleTile(std::string sprite, std::string sprite0, std::string sprite1)
    : ks::Tile(std::move(sprite), {}, "ChessRuleTile"),
      m_Sprites_0(std::move(sprite0)),
      m_Sprites_1(std::move(sprite1)) {}

const std::string& ChessRuleTile::GetSprite(ks::Cell cell) const {
    if (m_Sprites_0.empty() || m_Sprites_1.empty()) return ks::Tile::GetSprite(cell);
    // Negative cells work too: -3 % 2 is -1, which is not 0, so the cell counts as odd.
    return (cell.x + cell.y) % 2 == 0 ? m_Sprites_0 : m_Sprites_1;
}
