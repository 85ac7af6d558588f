/*
 * Turns a drawn map into a grid, a start, a goal and the expected route in one pass over the
 * characters.
 */
#include "AsciiMap.h"

#include <map>

namespace Toolbox::testing {

AsciiMap AsciiMap::Parse(const std::vector<std::string>& rows) {
    AsciiMap m;
    const int h = static_cast<int>(rows.size());
    const int w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
    m.grid = PathGrid(CellBounds{{0, 0, 0}, {w, h, 1}});
    // Sorted by letter, so the turns come out in route order wherever they are drawn.
    std::map<char, Cell> turns;
    std::optional<Cell> end;
    for (int r = 0; r < h; ++r) {
        for (int x = 0; x < w; ++x) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
            // Row 0 is the top: with 3 rows it becomes y = 2.
            const Cell c{x, h - 1 - r, 0};
            if (ch == '#' || ch == 'X' || ch == 'T') m.grid.SetBlocked(c);
            if (ch == 'S' || ch == 'T') m.start = c;
            if (ch == 'G' || ch == 'X') m.goal = c;
            if (ch == 'G' || ch == 'E') end = c;
            if (ch >= 'a' && ch <= 'z') turns[ch] = c;
        }
    }
    m.expected.push_back(m.start);
    for (const auto& [name, cell] : turns) m.expected.push_back(cell);
    if (end) m.expected.push_back(*end);
    return m;
}

}  // namespace Toolbox::testing
