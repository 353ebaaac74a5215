#pragma once

#include "shell/window/font.h"
#include "terminal/display.h"

#include <optional>

namespace zovar {

/// A size, a place or a factor, across and down.
struct pixel_pair {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(pixel_pair, pixel_pair) = default;
};

inline constexpr pixel_pair TEXT_AREA{SCREEN_COLS * GLYPH_WIDTH, SCREEN_ROWS* GLYPH_HEIGHT};

struct display_mode {
    bool doubled = false; ///< kept during full screen, which returns to it
    bool full_screen = false;
};

/// Where the text stands in the window.
struct text_layout {
    pixel_pair zoom;
    pixel_pair margin;

    friend constexpr bool operator==(text_layout, text_layout) = default;
};

constexpr pixel_pair window_size(display_mode mode, pixel_pair desktop)
{
    if (mode.full_screen)
        return desktop;
    return mode.doubled ? pixel_pair{2 * TEXT_AREA.x, 2 * TEXT_AREA.y} : TEXT_AREA;
}

/// The text is stretched by whole factors, as far as it fits, and centred. Nothing if it does not fit at all.
constexpr std::optional<text_layout> layout_in(pixel_pair window)
{
    if (window.x < TEXT_AREA.x || window.y < TEXT_AREA.y)
        return std::nullopt;
    return text_layout{.zoom = {window.x / TEXT_AREA.x, window.y / TEXT_AREA.y},
                       .margin = {window.x % TEXT_AREA.x / 2, window.y % TEXT_AREA.y / 2}};
}

} // namespace zovar
