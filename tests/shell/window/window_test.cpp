/*
 * Checks the two calculations behind the window without opening one: where the text goes on a
 * desktop of a given size, and which game key or Alt letter an SDL key event means.
 */
#include "shell/window/layout.h"
#include "shell/window/window_keys.h"
#include "terminal/keys.h"

#include <gtest/gtest.h>

namespace zovar {
namespace {

SDL_keysym pressing(SDLKey symbol, int modifiers = KMOD_NONE, Uint16 character = 0)
{
    return {.scancode = 0, .sym = symbol, .mod = static_cast<SDLMod>(modifiers), .unicode = character};
}

TEST(WindowLayout, FullScreenStretchesByWholeFactorsAndCentres)
{
    // The text area is 720 by 432 pixels. On 1920 by 1080 it fits twice each way, as 1440 by 864,
    // and half of what is left over gives the margins 240 and 108. The two factors are
    // independent, so 2560 by 1080 stretches by 3 and 2.
    const std::pair<pixel_pair, text_layout> desktops[] = {
        {{1920, 1080}, {.zoom = {2, 2}, .margin = {240, 108}}},
        {{1366, 768}, {.zoom = {1, 1}, .margin = {323, 168}}},
        {{2560, 1080}, {.zoom = {3, 2}, .margin = {200, 108}}},
        {{720, 432}, {.zoom = {1, 1}, .margin = {0, 0}}},
    };
    for (const auto& [desktop, expected] : desktops)
        EXPECT_EQ(layout_in(desktop), expected) << desktop.x;
    // One size is too narrow and the other too low, and either is enough to have no layout.
    EXPECT_FALSE(layout_in({640, 480}));
    EXPECT_FALSE(layout_in({800, 400}));
}

TEST(WindowKeys, MeanTheSameWhicheverCharacterSdlGivesThem)
{
    // With Control held, SDL may report the control code or the plain letter, and both must give
    // the same key. The right Alt key can type a sign, as "@" here, while the left one leaves no
    // game key.
    const std::pair<SDL_keysym, std::optional<key_code>> keys[] = {
        {pressing(SDLK_x, KMOD_LCTRL, control('X')), control('X')},
        {pressing(SDLK_x, KMOD_RCTRL, 'x'), control('X')},
        {pressing(SDLK_KP7), '7'},
        {pressing(SDLK_KP7, KMOD_NUM, '7'), '7'},
        {pressing(SDLK_KP_ENTER, KMOD_NONE, '\r'), LINE_FEED},
        {pressing(SDLK_PERIOD, KMOD_LSHIFT, '>'), '>'},
        {pressing(SDLK_q, KMOD_RALT, '@'), '@'},
        {pressing(SDLK_q, KMOD_LALT, 'q'), std::nullopt},
        {pressing(SDLK_TAB, KMOD_LALT, '\t'), std::nullopt},
        {pressing(SDLK_F3), std::nullopt},
        {pressing(SDLK_LSHIFT, KMOD_LSHIFT), std::nullopt},
        {pressing(SDLK_e, KMOD_NONE, u'\u0118'), std::nullopt}, // its low byte would save the game
    };
    for (const auto& [pressed, expected] : keys)
        EXPECT_EQ(game_key(pressed), expected) << pressed.sym << " with " << pressed.mod;
}

TEST(WindowKeys, EitherAltKeySwitchesModesUnlessItTypesASign)
{
    EXPECT_EQ(alt_letter(pressing(SDLK_f, KMOD_LALT)), 'f');
    // The letter comes from the key symbol, so Caps Lock does not turn it into a capital.
    EXPECT_EQ(alt_letter(pressing(SDLK_f, KMOD_RALT | KMOD_CAPS, 'F')), 'f');
    // The right Alt key has typed a sign of its own here, so it must not switch modes.
    EXPECT_EQ(alt_letter(pressing(SDLK_f, KMOD_RALT, '[')), std::nullopt);
    EXPECT_EQ(alt_letter(pressing(SDLK_f, KMOD_NONE, 'f')), std::nullopt);
}

} // namespace
} // namespace zovar
