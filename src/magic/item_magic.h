#pragma once

namespace zovar {

// Magic on a carried item of the player's choice. Each says whether one was chosen.

/// Stacks may merge, and so move the pack's slots.
bool identify_prompt();
/// Recharges a staff or a wand, or destroys it: the likelier the deeper and the fuller it is.
bool add_charges(int strength);

} // namespace zovar
