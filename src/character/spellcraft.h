#pragma once

#include "base/bits.h"
#include "catalogue/spells.h"
#include "zovar/player.h"

#include <cstdint>
#include <string_view>

namespace zovar {

/// Spells or prayers of the player's realm, one bit each, as in a book's `flags`.
using spell_set = std::uint32_t;

inline constexpr spell_set EVERY_SPELL = bit(SPELLS_PER_REALM) - 1;

/// A number beyond the realm's spells, such as `NO_SPELL`, is in no set.
constexpr bool is_among(spell_set spells, int spell)
{
    return spell < SPELLS_PER_REALM && (spells & bit(spell)) != 0;
}

/// Those of some spells that the player's class can cast at a level.
spell_set spells_within_level(spell_set spells, int level);

/// Those of some spells that the character does not know, but has the level for.
spell_set learnable_spells(spell_set offered);

/// "spell" for an arcane class, "prayer" for any other.
std::string_view spell_word();

/// Intelligence for an arcane class, wisdom for any other.
ability casting_ability();

/// How many levels the character has had spells for, this one included; 0 or less before the first.
int casting_level();

/// Forgets or remembers spells to suit level and casting ability, and counts those that may be learnt.
/// Only for a class with a realm.
void update_known_spells();

/// Brings spells and mana up to date after a change of level or casting ability. Any class may call it.
void update_spells_and_mana();

/// 5 to 95.
int casting_fail_percent(int spell);

} // namespace zovar
