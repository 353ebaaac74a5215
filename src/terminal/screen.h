#pragma once

#include "terminal/display.h"

#include <string_view>

// The game draws into an image of its own, which reaches the display at the next refresh or key read.
// Whatever would fall off the screen is dropped.
namespace zovar {

inline constexpr int MESSAGE_ROW = 0;
inline constexpr int LAST_ROW = SCREEN_ROWS - 1;

/// Set whenever the screen is shown. Clear it, and it tells later whether that has happened since.
inline bool screen_touched = false;

/// Makes this the game's display, with a blank screen.
void attach_display(display& target);
display& current_display();

/// The screen as drawn so far.
const screen_image& drawn_screen();

void refresh_screen();

/// Shows the screen, and sounds the bell if the player wants it: the answer to every invalid key.
void ring_bell();

/// Writes text, never into the last column, and leaves the cursor behind it. A line end erases the rest of
/// the row and ends the text.
void write_at(std::string_view text, position at);

/// Writes characters from the cursor on, up to the very edge, and moves the cursor behind them.
void write_at_cursor(std::string_view text, colour_value colour = WHITE);

/// Writes one character in a colour.
void put_glyph(position at, char glyph, colour_value colour);

void move_cursor(position to);

/// Blanks a row from a column on and puts the cursor there, whatever message may be standing in it.
void wipe_line(position from);

/// Blanks this row and all below it.
void wipe_from_row(int row);

/// Keeps one copy of the screen, for a list or a page to be shown over it.
void save_screen();
void put_back_screen();

} // namespace zovar
