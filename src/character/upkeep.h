#pragma once

namespace zovar {

/// What one turn does to the character: the light burns, timed effects start and run out, food is digested,
/// wounds heal and a rest goes by. A key typed during a long action interrupts it here.
void run_upkeep();

} // namespace zovar
