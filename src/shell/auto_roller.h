#pragma once

namespace zovar {

/// Asks for the least acceptable scores, and rolls until they come up or a key is pressed.
void auto_roll_stats();

} // namespace zovar
