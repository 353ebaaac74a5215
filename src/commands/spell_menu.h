#pragma once

#include "character/spellcraft.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace zovar {

/// As many as fit below the heading.
inline constexpr int SPELL_MENU_ROWS = 22;

enum class spell_states : std::uint8_t { hidden, shown };

/// Lists spells over the right of the map. Their letters count from the spell `letter_base`, or else down the
/// list.
void draw_spell_menu(spell_set spells, spell_states states, std::optional<int> letter_base = std::nullopt);
/// Blanks the row below a list without states that has lost an entry, if the screen has such a row.
void erase_below_spell_menu(spell_set spells);

/// Asks for one of some spells, of which there must be any, by its letter in the book that starts at
/// `letter_base`.
std::optional<int> ask_spell_letter(spell_set spells, std::string_view prompt, int letter_base);

} // namespace zovar
