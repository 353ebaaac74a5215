/*
 * Sorts SDL's key presses into those for the window, which are letters with Alt, and those for the
 * game. game_key turns Alt away first, then tries the table of special keys, then Ctrl, and last
 * the typed character.
 */
#include "shell/window/window_keys.h"

#include "terminal/keys.h"

#include <algorithm>

namespace zovar {
namespace {

struct special_key {
    SDLKey symbol = SDLK_UNKNOWN;
    key_code key = 0;
};

// These are known by their symbols, because not every SDL gives them a character.
// clang-format off
constexpr auto SPECIAL_KEYS = std::to_array<special_key>({
    {SDLK_KP7, '7'},  {SDLK_KP8, '8'},  {SDLK_KP9, '9'},
    {SDLK_KP4, '4'},  {SDLK_KP5, '5'},  {SDLK_KP6, '6'},
    {SDLK_KP1, '1'},  {SDLK_KP2, '2'},  {SDLK_KP3, '3'},
    {SDLK_KP0, '0'},  {SDLK_KP_PERIOD, '.'},  {SDLK_KP_ENTER, LINE_FEED},
    {SDLK_KP_DIVIDE, '/'},  {SDLK_KP_MULTIPLY, '*'},  {SDLK_KP_MINUS, '-'},  {SDLK_KP_PLUS, '+'},

    {SDLK_HOME, '7'}, {SDLK_UP, '8'},   {SDLK_PAGEUP, '9'},
    {SDLK_LEFT, '4'},                   {SDLK_RIGHT, '6'},
    {SDLK_END, '1'},  {SDLK_DOWN, '2'}, {SDLK_PAGEDOWN, '3'},

    {SDLK_RETURN, CARRIAGE_RETURN}, {SDLK_ESCAPE, ESCAPE}, {SDLK_TAB, '\t'},
    {SDLK_BACKSPACE, BACKSPACE},    {SDLK_DELETE, DELETE},
});
// clang-format on

std::optional<key_code> typed_character(const SDL_keysym& pressed)
{
    // Zero means that the key gives no character. Codes from DELETE upwards are dropped, so the
    // Delete key gets through by the table alone.
    if (pressed.unicode == 0 || pressed.unicode >= DELETE)
        return std::nullopt;
    return static_cast<key_code>(pressed.unicode);
}

bool is_alt_held(const SDL_keysym& pressed)
{
    // On many keyboards the right Alt key is a second shift key, which gives such signs as @ and {.
    const key_code typed = typed_character(pressed).value_or(0);
    // Where right Alt and q type @, the sign differs from the key, so only left Alt counts and the
    // game gets @. Where right Alt and d type a plain d, either Alt counts. Capitals are no signs,
    // so Shift does not hide Alt.
    const bool gives_sign = typed > ' ' && !is_upper(typed) && typed != pressed.sym;
    return (pressed.mod & (gives_sign ? KMOD_LALT : KMOD_ALT)) != 0;
}

} // namespace

std::optional<char> alt_letter(const SDL_keysym& pressed)
{
    if (pressed.sym < SDLK_a || pressed.sym > SDLK_z || !is_alt_held(pressed))
        return std::nullopt;
    return static_cast<char>(pressed.sym);
}

std::optional<key_code> game_key(const SDL_keysym& pressed)
{
    if (is_alt_held(pressed))
        return std::nullopt;
    const auto* const special = std::ranges::find(SPECIAL_KEYS, pressed.sym, &special_key::symbol);
    if (special != SPECIAL_KEYS.end())
        return special->key;
    // Taken from the key's symbol and not from the typed character. Ctrl with a key outside this
    // range gives whatever was typed.
    if ((pressed.mod & KMOD_CTRL) != 0 && pressed.sym >= SDLK_AT && pressed.sym <= SDLK_z)
        return control(static_cast<char>(pressed.sym));
    return typed_character(pressed);
}

} // namespace zovar
