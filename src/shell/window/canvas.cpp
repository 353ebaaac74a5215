/*
 * Opens the SDL window and paints the text screen into it. The font sheet is stretched once into a
 * stencil, black with transparent glyphs; a cell is painted by filling it with its colour and
 * laying the stencil over it. A canvas remembers the image it has shown, so that draw repaints
 * only the cells that differ and sends only the touched part of each row to the screen.
 */
#include "shell/window/canvas.h"

#include "terminal/changes.h"

#include <SDL.h>
#include <SDL_rotozoom.h>

#include <algorithm>
#include <utility>

namespace zovar {
namespace {

constexpr const char* CAPTION = "Win32Zovar 5.5.4";
constexpr int CURSOR_HEIGHT = 2;

struct rgb {
    Uint8 red = 0;
    Uint8 green = 0;
    Uint8 blue = 0;
};

constexpr rgb rgb_of(colour_value colour)
{
    // clang-format off
    switch (colour) {
    case BLUE:           return {  0,   0, 192};
    case GREEN:          return {  0, 192,   0};
    case CYAN:           return {  0, 192, 192};
    case RED:            return {192,   0,   0};
    case MAGENTA:        return {192,   0, 192};
    case BROWN:          return {191, 128, 128};
    case BLACK:          return {  0,   0,   0};
    case BRIGHT_BLUE:    return { 64,  64, 255};
    case BRIGHT_GREEN:   return { 64, 255,  64};
    case BRIGHT_CYAN:    return { 64, 255, 255};
    case BRIGHT_RED:     return {255,  64,  64};
    case BRIGHT_MAGENTA: return {255,  64, 255};
    case YELLOW:         return {255, 255,  64};
    case BRIGHT_WHITE:   return {255, 255, 255};
    case GREY:           return {128, 128, 128};
    // Both leave the switch for the light grey at the end.
    case WHITE:
    case UNCOLOURED:     break;
    }
    // clang-format on
    return {192, 192, 192};
}

// The number depends on the surface's pixel format, so a value made for the window must not be
// used on the stencil.
Uint32 pixel_value(const SDL_Surface* surface, colour_value colour)
{
    const auto [red, green, blue] = rgb_of(colour);
    return SDL_MapRGB(surface->format, red, green, blue);
}

/// The parts of the window that have been drawn on: one stretch in each row of cells.
class touched_areas {
public:
    // A width of 0 marks an untouched row. Cells 9 wide at x 18 and 45 give one stretch from 18
    // with a width of 36; the cells between are sent again unchanged.
    void add(int row, SDL_Rect cell)
    {
        SDL_Rect& stretch = stretches[row];
        if (stretch.w == 0)
            stretch = cell;
        const int right = std::max(stretch.x + stretch.w, cell.x + cell.w);
        stretch.x = std::min(stretch.x, cell.x);
        stretch.w = static_cast<Uint16>(right - stretch.x);
    }

    void send(SDL_Surface* window)
    {
        // This moves the touched rows to the front, after which an index no longer stands for its
        // row. So nothing may be added once the areas are sent.
        const auto untouched = std::ranges::remove(stretches, 0, &SDL_Rect::w);
        if (const auto count = untouched.begin() - stretches.begin(); count > 0)
            SDL_UpdateRects(window, static_cast<int>(count), stretches.data());
    }

private:
    std::array<SDL_Rect, SCREEN_ROWS> stretches{};
};

} // namespace

void canvas::surface_deleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

std::optional<canvas> canvas::open(display_mode mode, pixel_pair size)
{
    if (!layout_in(size))
        return std::nullopt;
    SDL_WM_SetCaption(CAPTION, CAPTION);
    SDL_Surface* const window =
        SDL_SetVideoMode(size.x, size.y, 0, SDL_ANYFORMAT | (mode.full_screen ? SDL_FULLSCREEN : 0));
    if (window == nullptr)
        return std::nullopt;
    // SDL may give a window of another size than was asked for, so the layout is worked out again
    // from the real one.
    const std::optional<text_layout> layout = layout_in({window->w, window->h});
    owned_surface stencil = layout ? make_stencil(layout->zoom) : nullptr;
    if (!layout || !stencil)
        return std::nullopt;
    return canvas(window, *layout, std::move(stencil));
}

canvas::canvas(SDL_Surface* target, text_layout place, owned_surface glyphs)
    : window(target), layout(place), stencil(std::move(glyphs))
{
    // Drawing touches only the cells, so the margins get their black here.
    SDL_FillRect(window, nullptr, pixel_value(window, BLACK));
    draw_cursor(shown.cursor);
    expose();
}

/// The font is stretched once for each mode, so that no frame has to be.
canvas::owned_surface canvas::make_stencil(pixel_pair zoom)
{
    const owned_surface font(SDL_LoadBMP_RW(SDL_RWFromConstMem(font_bitmap.data(), font_bitmap.size()), 1));
    if (!font)
        return nullptr;
    // Smoothing would blend the edges into greys, which the colour key for pure white would miss.
    owned_surface stencil(zoomSurface(font.get(), zoom.x, zoom.y, SMOOTHING_OFF));
    if (stencil)
        SDL_SetColorKey(stencil.get(), SDL_SRCCOLORKEY, pixel_value(stencil.get(), BRIGHT_WHITE));
    return stencil;
}

void canvas::draw(const screen_image& image)
{
    touched_areas touched;
    const auto redraw = [&](position at, screen_cell cell) {
        draw_cell(at, cell);
        touched.add(at.row, area_of(at, layout.margin));
    };

    copy_changes(image, shown, redraw);
    if (image.cursor != shown.cursor) {
        // The old cell is redrawn to wipe the underline, and the new one so that its area is sent.
        for (const position at : {std::exchange(shown.cursor, image.cursor), image.cursor})
            redraw(at, image.rows[at.row][at.col]);
    }
    // Drawn on every call, after the cells, since a redrawn cell under the cursor has lost its
    // underline.
    draw_cursor(image.cursor);
    touched.send(window);
}

void canvas::expose()
{
    SDL_UpdateRect(window, 0, 0, 0, 0);
}

// The origin lets this serve both the window, with its margin, and the stencil, with none. At zoom
// 2 and a margin of 5, row 1 and column 3 begin at x 59 and y 41.
SDL_Rect canvas::area_of(position cell, pixel_pair origin) const
{
    const int width = GLYPH_WIDTH * layout.zoom.x;
    const int height = GLYPH_HEIGHT * layout.zoom.y;
    return {static_cast<Sint16>(origin.x + cell.col * width),
            static_cast<Sint16>(origin.y + cell.row * height), static_cast<Uint16>(width),
            static_cast<Uint16>(height)};
}

void canvas::draw_cell(position at, screen_cell cell)
{
    // With 32 glyphs to a row, code 65 is found in row 2, column 1.
    SDL_Rect glyph = area_of({cell.glyph / SHEET_COLS, cell.glyph % SHEET_COLS}, {});
    SDL_Rect area = area_of(at, layout.margin);
    SDL_FillRect(window, &area, pixel_value(window, cell.colour));
    SDL_BlitSurface(stencil.get(), &glyph, window, &area);
}

void canvas::draw_cursor(position at)
{
    SDL_Rect underline = area_of(at, layout.margin);
    const int height = CURSOR_HEIGHT * layout.zoom.y;
    // At zoom 2 a cell is 36 pixels high, and the bar takes its lowest 4.
    underline.y = static_cast<Sint16>(underline.y + underline.h - height);
    underline.h = static_cast<Uint16>(height);
    SDL_FillRect(window, &underline, pixel_value(window, WHITE));
}

} // namespace zovar
