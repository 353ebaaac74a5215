#pragma once

#include "zovar/inventory.h"

namespace zovar {

/// The pack slots that hold something to wear or wield.
slot_range wearable_run();

// Each takes the turn, unless it is refused or given up.

/// Puts on what is in a pack slot, in place of whatever is worn there.
void wear_item(int pack_slot);

/// Swaps the primary and the spare weapon.
void exchange_weapons();

} // namespace zovar
