#pragma once

#include <cstdint>

namespace zovar {

// The screen shows a window of the level, which moves by half its size: one sector.
inline constexpr int VIEW_HEIGHT = 22;
inline constexpr int VIEW_WIDTH = 66;
inline constexpr int SECTOR_HEIGHT = VIEW_HEIGHT / 2;
inline constexpr int SECTOR_WIDTH = VIEW_WIDTH / 2;

/// A sector that no choice yields, so that the next choice redraws.
inline constexpr int NO_SECTOR = -1;

inline int sector_row = NO_SECTOR;
inline int sector_col = NO_SECTOR;
inline std::int16_t sector_row_last = 0;
inline std::int16_t sector_col_last = 0;

// The squares in view, ends included.
inline int view_top = 0;
inline int view_bottom = 0;
inline int view_left = 0;
inline int view_right = 0;

// A square's position less these is its place on the screen.
inline int view_row_offset = 0;
inline int view_col_offset = 0;

/// The squares around the player carry `CELL_TORCHLIT`.
inline bool light_shown = false;

} // namespace zovar
