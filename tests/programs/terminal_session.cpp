/*
 * Runs a program on a pseudo-terminal and feeds its output to a terminal emulator, whose cells are
 * then read as text. Nothing reads the line in the background: output reaches the emulator only in
 * catch_up, so each question about the screen calls that first. Waiting is done by asking again
 * through eventually, until the deadline.
 */
#include "programs/terminal_session.h"

#include <vterm.h>

#include <cstdlib>

namespace zovar {
namespace {

constexpr int LONGEST_UTF8_CHARACTER = 4;

int note_alternate_screen(VTermProp property, VTermValue* value, void* flag)
{
    if (property == VTERM_PROP_ALTSCREEN)
        *static_cast<bool*>(flag) = value->boolean != 0;
    return 1;
}

constexpr VTermScreenCallbacks CALLBACKS = [] {
    VTermScreenCallbacks callbacks{};
    callbacks.settermprop = note_alternate_screen;
    return callbacks;
}();

void describe_terminal()
{
    setenv("TERM", "tmux-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // Curses would take these two, if set, in place of the line's real size.
    unsetenv("LINES");
    unsetenv("COLUMNS");
}

std::string text_of_cell(const VTermScreen* screen, position at)
{
    std::string text(LONGEST_UTF8_CHARACTER, ' ');
    const VTermRect cell{at.row, at.row + 1, at.col, at.col + 1};
    // For a cell without text the emulator gives 0 bytes. The length is then raised to 1, which
    // keeps one of the blanks from the filling, so the columns stay aligned.
    text.resize(std::max<std::size_t>(vterm_screen_get_text(screen, text.data(), text.size(), cell), 1));
    return text;
}

} // namespace

// The program is the last member, so it starts when modes_found has already been read from the
// untouched line, and it is killed before the line is closed.
terminal_session::terminal_session(const command_words& command, const session_setup& setup)
    : line(setup.size), emulator(vterm_new(setup.size.rows, setup.size.cols), vterm_free),
      program(command, [&] {
          line.adopt();
          describe_terminal();
          setup.prepare();
      })
{
    // The program may be writing by now, but its output waits in the line until the first
    // catch_up.
    vterm_set_utf8(emulator.get(), 1);
    VTermScreen* const cells = vterm_obtain_screen(emulator.get());
    vterm_screen_set_callbacks(cells, &CALLBACKS, &on_alternate_screen);
    vterm_screen_enable_altscreen(cells, 1);
    vterm_screen_reset(cells, 1);
}

testing::AssertionResult terminal_session::comes_to(const std::function<bool(const std::string&)>& wanted)
{
    eventually([&] { return wanted(screen()) || program.has_ended(); });
    // The screen is read again, since the last output may have come between reading it and finding
    // that the program had ended.
    const std::string last = screen();
    return testing::AssertionResult(wanted(last)) << "the screen:\n" << last;
}

testing::AssertionResult terminal_session::shows(std::string_view text)
{
    return comes_to([text](const std::string& now) { return now.find(text) != std::string::npos; });
}

testing::AssertionResult terminal_session::answer(std::string_view prompt, std::string_view keys)
{
    testing::AssertionResult asked = shows(prompt);
    if (asked)
        type(keys);
    return asked;
}

std::optional<int> terminal_session::exit_status()
{
    const bool ended = eventually([this] {
        // The line holds only so much. A program with more to write would block, and never end, if
        // nobody read it.
        catch_up();
        return program.has_ended();
    });
    return ended ? program.exit_status() : std::nullopt;
}

std::string terminal_session::screen()
{
    catch_up();
    terminal_size size;
    vterm_get_size(emulator.get(), &size.rows, &size.cols);
    std::string text;
    for (int row = 0; row < size.rows; ++row) {
        for (int col = 0; col < size.cols; ++col)
            text += text_of_cell(vterm_obtain_screen(emulator.get()), {row, col});
        // On a blank first row the search gives npos, and npos + 1 is 0, so the whole row goes. On
        // later rows it stops at the line end before.
        text.erase(text.find_last_not_of(' ') + 1) += '\n';
    }
    return text;
}

int terminal_session::colour_at(position cell)
{
    VTermScreenCell found{};
    vterm_screen_get_cell(vterm_obtain_screen(emulator.get()), {cell.row, cell.col}, &found);
    return found.fg.indexed.idx;
}

void terminal_session::resize(terminal_size size)
{
    constexpr std::string_view ERASE_SCREEN = "\033[2J";
    catch_up();
    // The old text goes before the size changes, so that none of it is carried into the new
    // layout. The program hears of the change last, through the line.
    vterm_input_write(emulator.get(), ERASE_SCREEN.data(), ERASE_SCREEN.size());
    vterm_set_size(emulator.get(), size.rows, size.cols);
    line.resize(size);
}

bool terminal_session::is_as_found()
{
    catch_up();
    const termios now = line.modes();
    return !on_alternate_screen && now.c_iflag == modes_found.c_iflag && now.c_oflag == modes_found.c_oflag &&
           now.c_lflag == modes_found.c_lflag;
}

void terminal_session::catch_up()
{
    for (std::string bytes = line.receive(); !bytes.empty(); bytes = line.receive())
        vterm_input_write(emulator.get(), bytes.data(), bytes.size());
}

} // namespace zovar
