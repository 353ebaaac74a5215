#pragma once

#include "zovar/creature.h"
#include "zovar/game.h"

#include <string>

namespace zovar {

/// "the Kobold", or "it" for one that is not seen.
std::string creature_name(const monster_rec& creature);

/// The same to begin a sentence: "The Kobold" or "It".
std::string creature_subject(const monster_rec& creature);

/// How the tombstone names a kind: "a Kobold", "an Orc", "The Balrog".
decltype(death_cause) killer_name(const monster_race& race);

} // namespace zovar
