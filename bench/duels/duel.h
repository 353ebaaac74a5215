#pragma once

#include "duels/reference.h"

// Fights in an open room, by the game's own turn. Every one has a freshly rolled character and creature.
namespace zovar::duels {

struct duel_record {
    double won = 0;  ///< the share of the fights in which it, and all its brood, died and the player lived
    double lost = 0; ///< the share in which the player died, be it of poison afterwards
    double cost = 0; ///< the mean share of the hit points that was gone at the worst moment
};

duel_record fight_duels(const reference& who, int kind, int count);

/// In how many of so many game turns it kills the unhurt character who stands beside it.
int count_sudden_deaths(const reference& who, int kind, int turns);

/// How many of so many characters it kills if they stand beside it for long, and do nothing.
int count_helpless_deaths(const reference& who, int kind, int count);

/// The most that the unhurt kind was seen to take with one spell or breath, as a share of the hit points.
double worst_breath(const reference& who, int kind);

} // namespace zovar::duels
