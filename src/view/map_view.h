#pragma once

#include "base/geometry.h"
#include "zovar/colour.h"
#include "zovar/sector.h"

#include <cstdint>

namespace zovar {

inline constexpr char PLAYER_SYMBOL = '@';
inline constexpr char SEAM_SYMBOL = '%';

/// How a square looks.
struct map_glyph {
    char symbol = ' ';
    colour_value cell_colour = WHITE;
};

enum class sector_choice : std::uint8_t {
    near_edge, ///< move the view only if the square is close to its edge
    forced,    ///< centre the view on the square as well as sectors allow
};

/// The squares in view.
inline rectangle view_area()
{
    return {view_top, view_left, view_bottom, view_right};
}

inline bool in_view(position at)
{
    return view_area().contains(at);
}

/// Chooses the sector in which to show a square, and says whether that is another than before.
bool pick_map_sector(position at, sector_choice choice);

/// The same, and draws the new sector.
bool bring_into_view(position at, sector_choice choice = sector_choice::near_edge);

/// Leaves no sector in view, so that the next choice of one draws it.
void forget_view();

void draw_map_sector();

/// What the map shows for a square. While the player hallucinates, this draws random numbers.
map_glyph cell_display_char(position at);

/// Draws a square as it is now, if it is in view.
void redraw_cell(position at);

/// Draws something else over a square that is in view, until that is redrawn.
void draw_on_map(position at, map_glyph glyph);

void put_cursor_on(position at);

/// Whether the player is drawn: during a run, only if they have asked for it.
bool player_is_drawn();

} // namespace zovar
