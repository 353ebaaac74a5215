#pragma once

namespace zovar {

/// What a point of bonus to hit is worth in skill at fighting or shooting.
inline constexpr int SKILL_PER_PLUS = 3;

/// What dexterity adds to disarming: once at birth, and twice more at every attempt.
int nimbleness();

/// For locks, traps and chests.
int disarming_skill();

/// For wands, before the wand's own level counts. Staffs are a little harder.
int device_skill();

int saving_skill();

/// Rolls whether the character shrugs off a spell or a fright.
bool saving_throw();

} // namespace zovar
