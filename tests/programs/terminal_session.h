#pragma once

#include "programs/child_process.h"
#include "programs/pseudo_terminal.h"

#include <gtest/gtest.h>

#include <memory>

struct VTerm;

namespace zovar {

struct session_setup {
    terminal_size size{};
    std::function<void()> prepare = [] {}; ///< runs in the program's process, on its terminal
};

/// A real program in an emulated terminal of 256 colours, with UTF-8.
class terminal_session {
public:
    explicit terminal_session(const command_words& command, const session_setup& setup = {});

    void type(std::string_view keys) const { line.type(keys); }
    void hang_up() { line.hang_up(); }
    void send(int signal) const { program.send(signal); }

    /// Waits until the screen passes a test. A failure tells what was on it instead.
    testing::AssertionResult comes_to(const std::function<bool(const std::string& screen)>& wanted);
    testing::AssertionResult shows(std::string_view text);

    /// Waits for a text, and then types.
    testing::AssertionResult answer(std::string_view prompt, std::string_view keys);

    /// Waits for the program's end; nothing if it does not come.
    std::optional<int> exit_status();

    /// All rows as they stand, each with a line end.
    std::string screen();

    /// The palette entry in which a cell is written.
    int colour_at(position cell);

    /// Changes the size, and loses what was on the screen.
    void resize(terminal_size size);

    /// Whether the line is in the modes, and the terminal on the screen, that the program found.
    bool is_as_found();

private:
    void catch_up();

    pseudo_terminal line;
    std::unique_ptr<VTerm, void (*)(VTerm*)> emulator;
    termios modes_found = line.modes();
    bool on_alternate_screen = false;
    child_process program;
};

} // namespace zovar
