#pragma once

#include "terminal/display.h"

#include <concepts>
#include <cstring>

namespace zovar {

/// Brings a display's copy of the cells up to date, and draws each that differed. Says whether any did.
bool copy_changes(const screen_image& image, screen_image& shown,
                  std::invocable<position, screen_cell> auto draw)
{
    bool changed = false;
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        const screen_row& wanted = image.rows[row];
        if (std::memcmp(&wanted, &shown.rows[row], sizeof wanted) == 0)
            continue;
        for (int col = 0; col < SCREEN_COLS; ++col) {
            if (wanted[col] != shown.rows[row][col])
                draw(position{row, col}, wanted[col]);
        }
        shown.rows[row] = wanted;
        changed = true;
    }
    return changed;
}

} // namespace zovar
