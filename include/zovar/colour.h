#pragma once

#include <cstdint>

namespace zovar {

/// A colour on black: the colour pair in bits 8 to 15, and bit 7 for its bright variant.
/// Pairs 1 to 7 mix blue (1), green (2) and red (4); pair 8 is black.
enum colour_value : std::uint16_t {
    UNCOLOURED = 0x000, ///< the display's own white on black
    BLUE = 0x100,
    BRIGHT_BLUE = 0x180,
    GREEN = 0x200,
    BRIGHT_GREEN = 0x280,
    CYAN = 0x300,
    BRIGHT_CYAN = 0x380,
    RED = 0x400,
    BRIGHT_RED = 0x480,
    MAGENTA = 0x500,
    BRIGHT_MAGENTA = 0x580,
    BROWN = 0x600,
    YELLOW = 0x680,
    WHITE = 0x700,
    BRIGHT_WHITE = 0x780,
    BLACK = 0x800, ///< black on black: only a hallucination paints with it
    GREY = 0x880,
};

inline constexpr int COLOUR_PAIRS = 8;

constexpr int pair_of(colour_value colour)
{
    return colour >> 8;
}

constexpr bool is_bright(colour_value colour)
{
    return (colour & 0x80) != 0;
}

constexpr colour_value colour_of_pair(int pair, bool bright)
{
    return static_cast<colour_value>(pair << 8 | (bright ? 0x80 : 0));
}

} // namespace zovar
