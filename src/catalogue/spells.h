#pragma once

#include "catalogue/characters.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zovar {

inline constexpr int SPELLS_PER_REALM = 31;

/// The `level` of a spell that a class never gets.
inline constexpr std::uint8_t NEVER_LEARNT = 99;

/// What one spell asks of one class.
struct spell_rec {
    std::uint8_t level = NEVER_LEARNT;
    std::uint8_t mana = NEVER_LEARNT;
    std::uint8_t fail_pct = 0;
    std::uint8_t first_cast_exp = 0; ///< a quarter of the experience for the first success
};

/// One row for each class but the Warrior.
extern const std::array<std::array<spell_rec, SPELLS_PER_REALM>, CLASS_COUNT - 1> class_spells;

/// The arcane spells, then the prayers.
extern const std::array<std::string_view, std::size_t{2} * SPELLS_PER_REALM> spell_name_table;

/// A spell as the player's class, which must have a realm, casts it.
inline const spell_rec& player_spell(int spell)
{
    return class_spells[player.misc.class_index - MAGE][spell];
}

inline std::string_view player_spell_name(int spell)
{
    return spell_name_table[player_class().realm == magic_realm::arcane ? spell : SPELLS_PER_REALM + spell];
}

} // namespace zovar
