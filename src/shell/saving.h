#pragma once

namespace zovar {

/// Saves the game, offering other ways for as long as that fails. False if the player gives up.
bool save_with_retry();

/// The save command: saves and ends the program, unless the character has won or the save fails.
void save_and_leave();

} // namespace zovar
