#pragma once

namespace zovar {

/// Runs the user's shell on the terminal until it exits, or until the game is hung up.
void run_user_shell();

} // namespace zovar
