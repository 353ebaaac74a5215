#pragma once

#include "support/scripted_display.h"

#include <cstdint>

namespace zovar {

/// Plays the game that has just been installed with commands picked at random, from level to level, until
/// the keys or the turns run out or the character dies. No command that it gives touches a file.
void flail_about(scripted_display& terminal, std::uint32_t seed);

} // namespace zovar
