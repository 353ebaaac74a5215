#pragma once

#include "zovar/player.h"

#include <array>

// What a character earns, and what the first gold buys.
namespace zovar::duels {

inline constexpr int LAST_DEPTH = 50;

struct milestone {
    double level = 0;
    double gold = 0; ///< picked up so far; what the objects would sell for comes on top
};

/// By depth, what the mean character arrives with who has cleared two or three levels at each one above.
using career = std::array<milestone, LAST_DEPTH + 1>;

career follow_career(class_id profession);

/// The means over many first visits to the town.
struct first_shopping {
    double gold = 0;
    double supplies = 0;   ///< the price of a lantern, oil and some cures and escapes
    double weapons = 0;    ///< the different kinds on the shelves that half of the remaining gold buys
    double armours = 0;    ///< the same for pieces of armour
    double everything = 0; ///< the price of the supplies, and the dearest piece of each category of arms
};

first_shopping go_shopping(class_id profession);

} // namespace zovar::duels
