#pragma once

#include "base/geometry.h"
#include "duels/outfits.h"
#include "support/scripted_display.h"

namespace zovar::duels {

/// A recipe for characters who differ only by the dice of their creation.
struct reference {
    class_id profession = WARRIOR;
    int level = 1;
    int depth = 1;
    outfit owned{};
};

/// The floor of the room in which a character is put.
inline constexpr rectangle ARENA{1, 1, 7, 17};

/// The display that answers the game's questions.
inline scripted_display keyboard;

/// Rolls up a Human of a class with the starting kit and gold, and takes the first roll.
void roll_novice(class_id profession);

/// Rolls up such a character, rested and dressed, in an empty lit room.
void become(const reference& who);

} // namespace zovar::duels
