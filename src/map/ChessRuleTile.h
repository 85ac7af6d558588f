#pragma once
#include <string>

#include "platform/tilemap/Tile.h"

// A tile laid as a chequerboard: with both sprites set, cells whose x + y is even show the first
// and odd cells the second; otherwise it shows its own sprite like a plain tile.
class ChessRuleTile : public ks::Tile {
public:
    // A tile showing `sprite`, chequered with `sprite0` / `sprite1` when both are given.
    ChessRuleTile(std::string sprite, std::string sprite0, std::string sprite1);

    std::string m_Sprites_0;
    std::string m_Sprites_1;

    using ks::Tile::GetSprite;
    // The sprite for the cell's colour of the board.
    const std::string& GetSprite(ks::Cell cell) const override;
};
