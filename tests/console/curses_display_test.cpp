/*
 * Shows a few cells through curses_display in a terminal session and reads back the characters and
 * colours that arrive. The setup made by showing changes one variable, draws the cells and then
 * waits for a key, so that the picture is still up while the test looks at it.
 */
#include "console/curses_display.h"
#include "programs/terminal_session.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zovar {
namespace {

// Fills the bottom right corner of the image. The tests wait for it before they read anything
// else, so that they do not judge a picture that is half drawn.
constexpr screen_cell LAST_CELL{'Z', WHITE};

/// Shows these cells at the top left, with a variable of the environment changed, and waits for a key.
session_setup showing(const std::vector<screen_cell>& cells, const char* variable, const char* value)
{
    return {.prepare = [=] {
        setenv(variable, value, 1);
        screen_image image;
        std::ranges::copy(cells, image.rows.front().begin());
        image.rows.back().back() = LAST_CELL;

        curses_display terminal;
        if (terminal.open()) {
            terminal.present(image);
            terminal.wait_for_key();
        }
    }};
}

TEST(CursesDisplay, GlyphsAreWhatTheLocaleHasAndNeverControls)
{
    const std::vector<screen_cell> cells{{201}, {205}, {186}, {178}, {'\033'}, {'c'}, {'\a'}, {155}, {127}};
    for (const auto& [locale, expected] :
         {std::pair{"C.UTF-8", "╔═║▓←c•¢⌂\n"}, std::pair{"C", "+-|#<c.c^\n"}}) {
        terminal_session session({"true"}, showing(cells, "LC_ALL", locale));
        ASSERT_TRUE(session.shows(" Z\n"));
        EXPECT_TRUE(session.screen().starts_with(expected)) << session.screen();
    }
}

TEST(CursesDisplay, ColoursAreFoundInTheTerminalsPaletteAndGreyIsNeverBlack)
{
    // With the smaller palette BRIGHT_BLUE falls back to entry 4 and BROWN to 3, and GREY becomes
    // 7 rather than 0, which is black.
    const std::vector<screen_cell> cells{{'a', RED},   {'b', CYAN}, {'c', BRIGHT_BLUE},
                                         {'d', BROWN}, {'e', GREY}, {'f', UNCOLOURED}};
    const std::pair<const char*, std::vector<int>> palettes[] = {
        {"tmux-256color", {1, 6, 12, 138, 244, 7}},
        {"screen", {1, 6, 4, 3, 7, 7}},
    };
    for (const auto& [terminal, entries] : palettes) {
        terminal_session session({"true"}, showing(cells, "TERM", terminal));
        ASSERT_TRUE(session.shows(" Z\n"));
        for (int col = 0; col < std::ssize(entries); ++col)
            EXPECT_EQ(session.colour_at({0, col}), entries[col]) << terminal << ", column " << col;
    }
}

} // namespace
} // namespace zovar
