#pragma once

#include "terminal/display.h"

#include <termios.h>

#include <chrono>
#include <string>
#include <string_view>

namespace zovar {

struct terminal_size {
    int rows = SCREEN_ROWS;
    int cols = SCREEN_COLS;
};

/// The line between a program and its terminal, seen from the terminal's end.
class pseudo_terminal {
public:
    explicit pseudo_terminal(terminal_size size = {});
    ~pseudo_terminal();
    pseudo_terminal(const pseudo_terminal&) = delete;
    pseudo_terminal& operator=(const pseudo_terminal&) = delete;

    /// Called in a new process, makes this its controlling terminal and its three standard streams.
    void adopt() const;

    void type(std::string_view keys) const;

    /// What the program has sent, waiting so long for it to begin; empty if nothing comes.
    [[nodiscard]] std::string receive(std::chrono::milliseconds patience = {}) const;

    void resize(terminal_size size) const;

    /// What closing a terminal's window does.
    void hang_up();

    [[nodiscard]] termios modes() const;

private:
    int terminal_end = -1;
    int program_end = -1;
};

} // namespace zovar
