#include "console/curses_colours.h"

#include <array>

namespace zovar {
namespace {

/// For the game's pairs 1 to 8, which count blue first where a terminal counts red first.
constexpr std::array<short, COLOUR_PAIRS> BASIC_COLOURS{
    COLOR_BLUE, COLOR_GREEN, COLOR_CYAN, COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE, COLOR_BLACK};

// In the common palette of 256, the bright colours follow the basic ones, and there is a choice of shades.
constexpr int FULL_PALETTE = 256;
constexpr short BRIGHT_OFFSET = 8;
constexpr short PALE_BROWN_SHADE = 138;
constexpr short GREY_SHADE = 244;

bool has_full_palette()
{
    return COLORS == FULL_PALETTE;
}

short terminal_colour(colour_value colour)
{
    const short basic = BASIC_COLOURS[pair_of(colour) - 1];
    // Many terminals would show bold black as black.
    if (colour == GREY)
        return has_full_palette() ? GREY_SHADE : COLOR_WHITE;
    if (!has_full_palette())
        return basic;
    if (colour == BROWN)
        return PALE_BROWN_SHADE;
    return is_bright(colour) ? static_cast<short>(basic + BRIGHT_OFFSET) : basic;
}

short curses_pair(colour_value colour)
{
    return static_cast<short>(pair_of(colour) + (is_bright(colour) ? COLOUR_PAIRS : 0));
}

} // namespace

void setup_colours()
{
    if (!has_colors())
        return;
    start_color();
    for (int pair = 1; pair <= COLOUR_PAIRS; ++pair) {
        for (const colour_value colour : {colour_of_pair(pair, false), colour_of_pair(pair, true)})
            init_pair(curses_pair(colour), terminal_colour(colour), COLOR_BLACK);
    }
}

text_style style_of(colour_value colour)
{
    if (colour == GREY)
        return {has_full_palette() ? A_NORMAL : A_DIM, curses_pair(colour)};
    return {is_bright(colour) ? A_BOLD : A_NORMAL, curses_pair(colour)};
}

} // namespace zovar
