#pragma once

#include "zovar/position.h"

namespace zovar {

// Where the sheet says who the character is.
inline constexpr position SHEET_NAME{2, 15};
inline constexpr position SHEET_RACE{3, 15};
inline constexpr position SHEET_SEX{4, 15};
inline constexpr position SHEET_CLASS{5, 15};

/// From this row down the sheet leaves room for questions and menus.
inline constexpr int SHEET_PROMPT_ROW = 20;

// The areas of the sheet, which creation draws one by one. The first clears the screen.
void sheet_identity();
void sheet_physique();
void sheet_stats();
void sheet_progress();
void sheet_abilities();

/// Lets the player type a name into the sheet.
void enter_player_name();

/// Clears the screen and draws the whole character sheet.
void draw_character_sheet();

/// Shows the sheet, and offers to write it to a file or to change the name.
void character_screen();

} // namespace zovar
