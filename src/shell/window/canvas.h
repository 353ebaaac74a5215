#pragma once

#include "shell/window/layout.h"
#include "terminal/display.h"

#include <memory>
#include <optional>

struct SDL_Surface;
struct SDL_Rect;

namespace zovar {

/// The window in one mode, with the glyphs stretched to suit it.
class canvas {
public:
    /// Opens the window, unless the text would not fit into it or SDL fails.
    static std::optional<canvas> open(display_mode mode, pixel_pair size);

    /// Draws the cells that differ from the last image, and the cursor.
    void draw(const screen_image& image);

    /// Sends the whole picture to the screen again.
    void expose();

private:
    struct surface_deleter {
        void operator()(SDL_Surface* surface) const;
    };
    using owned_surface = std::unique_ptr<SDL_Surface, surface_deleter>;

    canvas(SDL_Surface* target, text_layout place, owned_surface glyphs);

    static owned_surface make_stencil(pixel_pair zoom);
    [[nodiscard]] SDL_Rect area_of(position cell, pixel_pair origin) const;
    void draw_cell(position at, screen_cell cell);
    void draw_cursor(position at);

    SDL_Surface* window;
    text_layout layout;
    owned_surface stencil; ///< black, with the glyphs cut out of it
    screen_image shown;
};

} // namespace zovar
