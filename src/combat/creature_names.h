#pragma once

#include "zovar/creature.h"

#include <string>

namespace zovar {

/// "the Kobold", or "it" for one that is not seen.
std::string creature_name(const monster_rec& creature);

/// The same to begin a sentence: "The Kobold" or "It".
std::string creature_subject(const monster_rec& creature);

} // namespace zovar
