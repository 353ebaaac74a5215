#pragma once

namespace zovar {

/// Installs the handlers for signals and for the end of input.
void catch_signals();

/// Saves a game whose input has ended, once its level is left, and marks it as over.
/// If the level was being left by stairs or a trap, the next one is built first.
void save_at_end_of_input();

} // namespace zovar
