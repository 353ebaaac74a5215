#pragma once

namespace zovar {

/// For locks, traps and chests.
int disarming_skill();

/// For wands, before the wand's own level counts. Staffs are a little harder.
int device_skill();

int saving_skill();

/// Rolls whether the character shrugs off a spell or a fright.
bool saving_throw();

} // namespace zovar
