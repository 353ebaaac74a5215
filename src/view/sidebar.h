#pragma once

#include "zovar/player.h"

#include <string>
#include <string_view>

namespace zovar {

/// An ability score in six columns, as every screen shows it.
std::string score_text(int score);

/// The title that the character's class and level give.
std::string_view player_title();

/// The whole side panel, and the status line but for the depth.
void draw_sidebar();

/// Clears the screen and draws side panel, map and depth again.
void redraw_main_screen();

// One field of the side panel each.
void sidebar_title();
void sidebar_stat(ability which);
void sidebar_level();
void sidebar_experience();
void sidebar_mana();
void sidebar_max_hp();
void sidebar_hp();
void sidebar_armour();
void sidebar_gold();
void sidebar_mark();

} // namespace zovar
