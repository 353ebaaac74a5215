/*
 * Draws the game's screen with curses and passes on key events from the keyboard object. The
 * member shown holds the picture as last drawn: present draws just the cells that differ from it,
 * and repaint rebuilds the whole screen from it after a resize or a shell. The resize handler only
 * sets a flag, which wait_for_key acts on between keys, so no curses call runs inside a signal
 * handler.
 */
#include "console/curses_display.h"

#include "base/signal_flags.h"
#include "console/curses_colours.h"
#include "console/user_shell.h"
#include "terminal/changes.h"
#include "terminal/code_page.h"
#include "terminal/screen.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <utility>

namespace zovar {
namespace {

/// Starts curses, or says why the terminal will not do.
std::optional<std::string_view> start_curses()
{
    constexpr std::string_view UNUSABLE = "Error allocating screen in curses package.\n";
    // Unlike initscr, newterm returns on failure instead of ending the program, so the caller can
    // print the complaint.
    if (newterm(nullptr, stdout, stdin) == nullptr)
        return UNUSABLE;

    // Without the "cup" capability the cursor cannot be sent to a given cell.
    const bool places_cursor = tigetstr("cup") != nullptr;
    if (places_cursor && LINES >= SCREEN_ROWS && COLS >= SCREEN_COLS)
        return std::nullopt;
    endwin();
    return places_cursor ? "Screen too small for zovar.\n" : UNUSABLE;
}

void follow_terminal_size()
{
    // The flag is cleared before the size is read, so a resize that arrives in between sets it
    // again and is handled on the next round.
    terminal_resized = 0;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
        resize_term(size.ws_row, size.ws_col);
}

/// Prints on the terminal's own screen, after the game's has been put away.
void print(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

std::string as_line(const screen_row& row)
{
    std::string text;
    for (const screen_cell cell : row)
        text += GLYPHS_IN_ASCII[cell.glyph];
    // For a blank row the search gives npos, and adding 1 wraps it to 0, so the whole text goes
    // and a bare line end is left.
    return text.erase(text.find_last_not_of(' ') + 1) + '\n';
}

} // namespace

bool curses_display::open()
{
    // Curses and nl_langinfo both go by the locale, so it must be set before either is used.
    std::setlocale(LC_CTYPE, "");
    has_unicode = nl_langinfo(CODESET) == std::string_view("UTF-8");
    if (const std::optional<std::string_view> complaint = start_curses()) {
        print(*complaint);
        return false;
    }

    // Installed after curses has started, so that it replaces the handler curses sets up itself.
    // SA_RESTART does not apply to ppoll, so a resize still wakes the wait for a key.
    struct sigaction on_resize{};
    on_resize.sa_handler = [](int) { terminal_resized = 1; };
    on_resize.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &on_resize, nullptr);

    setup_colours();
    noecho();
    raw();
    nonl();
    keypad(stdscr, true);
    typeahead(-1); // or curses would leave a picture half drawn whenever a key is waiting
    refresh();
    is_open = true;
    return true;
}

void curses_display::close()
{
    // A second call, or one after a failed open, does nothing.
    if (std::exchange(is_open, false))
        endwin();
}

void curses_display::present(const screen_image& image)
{
    // After a hang-up nobody is looking, and a stalled line must not hold up the save.
    if (!is_open || hangup_received != 0)
        return;
    // The drawing stands first in the test so that it is done even if the cursor has moved. Only
    // the refresh is skipped when nothing changed.
    if (!draw_changes(image) && image.cursor == shown.cursor)
        return;
    shown.cursor = image.cursor;
    // Drawing cells moves the curses cursor along, so it is put in place last.
    wmove(stdscr, image.cursor.row, image.cursor.col);
    refresh();
}

void curses_display::repaint()
{
    follow_terminal_size();
    reset_prog_mode();
    clear();
    // Since clear has emptied the curses screen, shown is made blank to match, and its old
    // contents are drawn as changes against that. Comparing the picture with itself would draw
    // nothing.
    draw_changes(std::exchange(shown, {.cursor = shown.cursor}));
    wmove(stdscr, shown.cursor.row, shown.cursor.col);
    refresh();
}

input_event curses_display::wait_for_key()
{
    for (;;) {
        if (terminal_resized != 0)
            repaint();
        if (const std::optional<input_event> event = keys.wait())
            return *event;
        // The flag is left set, so an interrupt is reported again until it is cleared elsewhere.
        if (interrupt_requested != 0)
            return {.what = input_event::type::interrupt};
    }
}

void curses_display::bell()
{
    // This goes past curses and is flushed at once. It moves no cursor, so the picture stays
    // right.
    print("\a");
}

void curses_display::run_shell()
{
    endwin();
    print(as_line(shown.rows[MESSAGE_ROW]));
    run_user_shell();
    repaint();
}

bool curses_display::draw_changes(const screen_image& image)
{
    return copy_changes(image, shown, [this](position at, screen_cell cell) { draw_cell(at, cell); });
}

void curses_display::draw_cell(position at, screen_cell cell) const
{
    // The second element stays zero and ends the string, as setcchar requires.
    const std::array<wchar_t, 2> text{has_unicode ? static_cast<wchar_t>(GLYPHS_IN_UNICODE[cell.glyph])
                                                  : static_cast<wchar_t>(GLYPHS_IN_ASCII[cell.glyph])};
    const text_style style = style_of(cell.colour);
    cchar_t character{};
    setcchar(&character, text.data(), style.attributes, style.pair, nullptr);
    mvadd_wch(at.row, at.col, &character);
}

} // namespace zovar
