#pragma once

#include "terminal/display.h"

#include <SDL_keyboard.h>

#include <optional>

namespace zovar {

/// The letter that is pressed with Alt, if one is. Such a key is for the window, never for the game.
std::optional<char> alt_letter(const SDL_keysym& pressed);

/// What a key means to the game, if anything.
std::optional<key_code> game_key(const SDL_keysym& pressed);

} // namespace zovar
