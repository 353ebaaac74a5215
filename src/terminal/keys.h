#pragma once

#include "terminal/display.h"

namespace zovar {

inline constexpr key_code BACKSPACE = 8;
inline constexpr key_code LINE_FEED = 10;
inline constexpr key_code CARRIAGE_RETURN = 13;
inline constexpr key_code ESCAPE = 27;
inline constexpr key_code DELETE = 127;

/// What a letter types with the Control key held.
constexpr key_code control(char letter)
{
    return letter & 0x1F;
}

constexpr bool is_enter(key_code key)
{
    return key == LINE_FEED || key == CARRIAGE_RETURN;
}

constexpr bool is_erase(key_code key)
{
    return key == BACKSPACE || key == DELETE;
}

constexpr bool is_yes(key_code key)
{
    return key == 'y' || key == 'Y';
}

constexpr bool is_digit(key_code key)
{
    return key >= '0' && key <= '9';
}

constexpr bool is_upper(key_code key)
{
    return key >= 'A' && key <= 'Z';
}

constexpr bool is_lower(key_code key)
{
    return key >= 'a' && key <= 'z';
}

constexpr bool is_printable(key_code key)
{
    return key >= ' ' && key < DELETE;
}

constexpr key_code lower_case(key_code key)
{
    return is_upper(key) ? key - 'A' + 'a' : key;
}

/// The entry of a menu that a letter of either case names. Any other key names none that exists.
constexpr int menu_index(key_code key)
{
    return key - (is_upper(key) ? 'A' : 'a');
}

/// What the key reader does when no key comes. Only the shell knows, so it hands these in at start-up.
/// Either may end the game and not return.
struct input_handlers {
    void (*on_end_of_input)() = [] {};
    void (*on_interrupt)() = [] {};
};

void set_input_handlers(input_handlers handlers);

/// Shows the screen, ends any repeat count and waits for a key. Once the input has ended, every key is ESC.
key_code read_key();

/// Deals with an interrupt signal, if one has arrived.
void serve_interrupt_request();

/// Deals with a hang-up that has arrived while no key was being read.
void serve_hangup();

/// Takes a key that has been typed already, if there is one. Input that has ended counts as a key.
bool take_waiting_key();

/// The same, but only on a display whose keys interrupt a long action.
bool take_interrupting_key();

/// Forgets what has been typed ahead, so that it cannot answer a danger the player has not seen.
void drop_typed_ahead_keys();

} // namespace zovar
