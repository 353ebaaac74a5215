#pragma once

#include "terminal/keys.h"
#include "zovar/position.h"

#include <optional>
#include <string_view>

namespace zovar {

/// What the rogue-like keys have in place of the digits 1 to 9.
inline constexpr std::string_view ROGUELIKE_DIRECTIONS = "bjnh.lyku";

/// Puts a prompt on the message line, reads one key and clears the line again.
key_code ask_key(std::string_view prompt);

/// Only y and Y are yes.
bool ask_yes_no(std::string_view prompt);

/// Writes "[Press any key to continue.]" on a row and reads that key.
key_code ask_any_key(int row);

/// The same, and clears the row afterwards.
void wait_for_key_line(int row);

/// The direction that a key names in the player's key set, `direction::here` among them.
std::optional<direction> direction_of_key(key_code key);

/// Asks for one of the eight directions; a repeated command gets its last one unasked.
/// ESC gives none and makes the command free.
std::optional<direction> ask_direction(std::string_view prompt = "Which direction?");

} // namespace zovar
