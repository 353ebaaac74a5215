#pragma once

#include "zovar/object.h"

#include <cstdint>
#include <optional>

namespace zovar {

enum class wearing : std::int8_t { taken_off = -1, put_on = +1 };

enum class portion : std::uint8_t { one, all };

/// Adds or removes what an item's `p1` gives: abilities, searching, stealth, speed and infravision.
void apply_item_bonuses(const object_rec& item, wearing change);

/// Works out the combat values, the armour class and the lent powers afresh.
void sum_equipment_bonuses();

/// Empties an equipment slot and says so, with the letter of the pack slot that the item went to, if any.
void unequip_slot(int slot, std::optional<int> pack_slot);

/// Moves from a carried slot to the player's square, in place of whatever lies there.
void drop_to_floor(int slot, portion amount);

/// Lets acid at a random piece of armour, and says whether one took it.
bool corrode_armour();

} // namespace zovar
