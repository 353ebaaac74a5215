#pragma once

namespace zovar {

/// Clears the screen and draws the whole character sheet.
void draw_character_sheet();

/// Shows the sheet, and offers to write it to a file or to change the name.
void character_screen();

} // namespace zovar
