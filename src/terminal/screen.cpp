/*
 * Keeps the image of the screen that the rest of the game draws into. Text goes through
 * write_text, which places characters with put_glyph; that and wipe_line change the cells and
 * leave the cursor behind what they did. Nothing reaches the display until refresh_screen hands it
 * the whole image, so attach_display must have been called by then.
 */
#include "terminal/screen.h"

#include "zovar/options.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr int TAB_WIDTH = 8;
constexpr int LAST_COL = SCREEN_COLS - 1;

// Not owned: the display must outlive its use here.
display* attached = nullptr;
screen_image image;
screen_image saved_screen;

bool on_screen(position at)
{
    return at.row >= 0 && at.row < SCREEN_ROWS && at.col >= 0 && at.col < SCREEN_COLS;
}

/// Writes from a cell up to, but not into, a column.
void write_text(std::string_view text, position at, int end_col, colour_value colour)
{
    // Even an empty text moves the cursor.
    move_cursor(at);
    for (const char character : text) {
        if (at.col >= end_col)
            return;
        if (character == '\n')
            return wipe_line(at);
        if (character == '\t') {
            // Blanks fill up to the next multiple of 8: from column 5 to 8, from column 8 to 16.
            const int tab_stop = std::min(at.col + TAB_WIDTH - at.col % TAB_WIDTH, end_col);
            for (; at.col < tab_stop; ++at.col)
                put_glyph(at, ' ', colour);
        } else if (character != '\r') {
            put_glyph(at, character, colour);
            ++at.col;
        }
    }
}

} // namespace

void attach_display(display& target)
{
    attached = &target;
    image = {};
    saved_screen = {};
}

display& current_display()
{
    return *attached;
}

const screen_image& drawn_screen()
{
    return image;
}

void refresh_screen()
{
    screen_touched = true;
    attached->present(image);
}

void ring_bell()
{
    refresh_screen();
    if (opt_beep)
        attached->bell();
}

void write_at(std::string_view text, position at)
{
    // A start beyond the edge is pulled back to the last column, where nothing is written but the
    // cursor still goes.
    write_text(text, {at.row, std::min(at.col, LAST_COL)}, LAST_COL, BRIGHT_WHITE);
}

void write_at_cursor(std::string_view text, colour_value colour)
{
    write_text(text, image.cursor, SCREEN_COLS, colour);
}

void put_glyph(position at, char glyph, colour_value colour)
{
    if (!on_screen(at))
        return;
    // A blank looks the same in every colour; keeping them all alike spares the display needless changes.
    const bool coloured = opt_show_colors && glyph != ' ';
    image.rows[at.row][at.col] = {static_cast<unsigned char>(glyph), coloured ? colour : UNCOLOURED};
    // The cursor halts at the last column, so write_text counts columns itself to know when to
    // stop.
    image.cursor = {at.row, std::min(at.col + 1, LAST_COL)};
}

void move_cursor(position to)
{
    if (on_screen(to))
        image.cursor = to;
}

void wipe_line(position from)
{
    if (!on_screen(from))
        return;
    screen_row& row = image.rows[from.row];
    std::fill(row.begin() + from.col, row.end(), screen_cell{});
    image.cursor = from;
}

void wipe_from_row(int row)
{
    // From the bottom up, so that the cursor ends at the start of the topmost row wiped.
    for (int wiped = LAST_ROW; wiped >= row; --wiped)
        wipe_line({wiped, 0});
}

void save_screen()
{
    saved_screen = image;
}

void put_back_screen()
{
    // The cursor stays where it is. The copy is kept, and could be put back again.
    image.rows = saved_screen.rows;
}

} // namespace zovar
