/*
 * Runs the real window program on a private desktop, types to it with xdotool, and reads its
 * screen back from the pixels. The tests end it by closing the window, taking away the desktop,
 * sending a signal or saving, and then look at its exit status and at what it left in the game's
 * home directory. Keys are mostly sent through answer, which waits for a prompt first, because a
 * key pressed before the window is ready would be lost.
 */
#include "catalogue/objects.h"
#include "programs/game_home.h"
#include "programs/terminal_session.h"
#include "shell/window/desktop.h"
#include "support/staging.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

namespace zovar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Twice the text area of 720 by 432 each way.
constexpr pixel_pair DOUBLED{1440, 864};
constexpr pixel_pair WIDE_DESKTOP{2200, 1000}; ///< stretches by three across and by two down

/// The middle of a cell, with `#` for this colour, `.` for black and `?` for any other.
std::string picture_of(const screenshot& window, position cell, std::uint32_t colour)
{
    std::string picture;
    for (int y = 3; y < 15; ++y) {
        for (int x = 0; x < GLYPH_WIDTH; ++x) {
            const std::uint32_t pixel = window.colour_at(cell, {x, y});
            // Black is tested after the wanted colour, and a question mark betrays a pixel that
            // was blended or misplaced.
            picture += pixel == colour ? '#' : pixel == 0 ? '.' : '?';
        }
        picture += '\n';
    }
    return picture;
}

/// Puts down an object that looks like this.
void given_marker(position at, char symbol, colour_value colour)
{
    // The colour belongs to the kind of object, so a kind that has it is looked up. The symbol can
    // then be overwritten on the single object.
    const auto* const kind = std::ranges::find(object_kinds, colour, &object_kind::colour);
    if (kind == object_kinds.end())
        throw std::invalid_argument("no object has that colour");
    given_object(static_cast<object_id>(kind - object_kinds.begin()), at).tchar = symbol;
}

class Zovargui : public testing::Test {
protected:
    void start(pixel_pair desktop_size)
    {
        // The desktop has to exist before the game is started, because it sets the DISPLAY that
        // the game inherits.
        screen.emplace(desktop_size);
        game.emplace(command_words{ZOVARGUI});
    }

    testing::AssertionResult answer(std::string_view prompt, const std::string& keys)
    {
        testing::AssertionResult asked = screen->shows(prompt);
        if (asked)
            desktop::press(keys);
        return asked;
    }

    // Members are destroyed from the last to the first, so the game goes before its desktop, and
    // the home directory outlasts both.
    game_home home;
    std::optional<desktop> screen;
    std::optional<child_process> game;
};

TEST_F(Zovargui, ClosingTheWindowSavesTheCharacterForEitherProgram)
{
    start({1024, 768});
    // The name is typed as "Box", and BackSpace takes back the "x" before the "r", so the
    // character is called Bor. The Enter key of the keypad has to end the name as well.
    ASSERT_TRUE(answer(NEWS_PROMPT, "space a m n Escape a B o x BackSpace r KP_Enter space"));
    ASSERT_TRUE(screen->shows("Town level"));
    EXPECT_THAT(output_of("wmctrl -l"), HasSubstr(" Win32Zovar 5.5.4\n"));

    // This asks the window to close through the window manager, as a click on its close button
    // would, and does not kill the program.
    output_of("wmctrl -c Win32Zovar");
    EXPECT_EQ(game->exit_status(), 0);
    EXPECT_THAT(home.scored_causes(), ElementsAre("(end of input: saved)"));

    // The console program reads the save that the window program wrote. The blank after "Bor"
    // shows that nothing more of the name was kept.
    terminal_session console({ZOVARCON});
    ASSERT_TRUE(console.answer(NEWS_PROMPT, " "));
    EXPECT_TRUE(console.shows("Name        : Bor "));
}

TEST_F(Zovargui, LosingTheDesktopSavesTheCharacter)
{
    home.stage();
    start({1024, 768});
    ASSERT_TRUE(answer(NEWS_PROMPT, "space Escape"));
    ASSERT_TRUE(screen->shows(".@."));

    // This ends the window manager and the X server while the game is still running, so the game
    // loses its connection without any warning.
    screen.reset();
    EXPECT_EQ(game->exit_status(), 0);
    EXPECT_THAT(home.scored_causes(), ElementsAre("(end of input: saved)"));
    EXPECT_EQ(home.restore(), restore_result::living_character);
}

TEST_F(Zovargui, EveryModeShowsTheSamePixels)
{
    constexpr std::uint32_t PALE_BROWN = 0xBF8080;
    constexpr std::string_view LETTER_F = ".........\n"
                                          ".#######.\n"
                                          ".#.......\n"
                                          ".#.......\n"
                                          ".#.......\n"
                                          ".#####...\n"
                                          ".#.......\n"
                                          ".#.......\n"
                                          ".#.......\n"
                                          ".#.......\n"
                                          ".#.......\n"
                                          ".........\n";
    // The marker lies one square to the right of the player, which gives the ".@F." that is waited
    // for below.
    home.stage([] { given_marker(STAGED_SQUARE + position{0, 1}, 'F', BROWN); });
    start(WIDE_DESKTOP);
    ASSERT_TRUE(answer(NEWS_PROMPT, "space Escape"));

    // Alt+d doubles the window and alt+f goes to full screen. Pressed in full screen, alt+d
    // changes nothing, so leaving it again brings back the doubled window, and not the plain one.
    const std::pair<std::string, pixel_pair> steps[] = {
        {"ctrl+r", TEXT_AREA},    {"alt+d", DOUBLED},   {"alt+f", WIDE_DESKTOP},
        {"alt+d alt+f", DOUBLED}, {"alt+d", TEXT_AREA},
    };
    for (const auto& [keys, size] : steps) {
        desktop::press(keys);
        ASSERT_TRUE(screen->shows(".@F.", size)) << keys;
        // The comparison works at every size, because colour_at takes out the stretching and the
        // margin.
        EXPECT_EQ(picture_of(screen->window(), STAGED_CELL + position{0, 1}, PALE_BROWN), LETTER_F) << keys;
        // The cursor covers the lowest lines of the player's cell, where the "@" itself has no
        // pixels to mistake for it.
        EXPECT_NE(screen->window().colour_at(STAGED_CELL, {0, GLYPH_HEIGHT - 1}), 0) << "the cursor";
    }

    game->send(SIGTERM);
    EXPECT_EQ(game->exit_status(), 0);
    EXPECT_THAT(home.scored_causes(), ElementsAre("(end of input: saved)"));
}

TEST_F(Zovargui, ADesktopTooSmallForFullScreenKeepsTheGame)
{
    home.stage();
    // The desktop is 20 pixels narrower than the text, so there is no layout for full screen and
    // alt+f has to be refused without ending the game.
    start({700, 500});
    const auto window_is_up = [] { return !output_of("xdotool getactivewindow 2>/dev/null").empty(); };
    ASSERT_TRUE(eventually(window_is_up));
    desktop::press("alt+f");
    // There is no screen text to wait for here, so the keys are pressed again and again until the
    // score file has an entry.
    ASSERT_TRUE(eventually([] {
        desktop::press("space Escape ctrl+x");
        return !file_content("scores").empty();
    }));
    EXPECT_THAT(home.scored_causes(), ElementsAre("(saved)"));
}

TEST_F(Zovargui, WithoutADesktopItSaysWhyAndFails)
{
    // Without these variables the program can find neither an X server nor a Wayland one, even if
    // the tester is sitting at a desktop.
    terminal_session console({ZOVARGUI}, {.prepare = [] {
                                 unsetenv("DISPLAY");
                                 unsetenv("WAYLAND_DISPLAY");
                                 unsetenv("XDG_RUNTIME_DIR");
                             }});
    EXPECT_EQ(console.exit_status(), 1);
    EXPECT_THAT(console.screen(), HasSubstr("Can't open a window: "));
}

} // namespace
} // namespace zovar
