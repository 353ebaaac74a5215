/*
 * Declares the display that joins curses output to keyboard input, with open called before drawing
 * and close to give the terminal back.
 */
#pragma once

#include "console/keyboard.h"
#include "terminal/display.h"

namespace zovar {

/// The terminal on standard input and output.
class curses_display final : public display {
public:
    bool open() override;
    void close() override;
    void present(const screen_image& image) override;
    void repaint() override;
    input_event wait_for_key() override;
    std::optional<input_event> poll_key() override { return keys.poll(); }
    [[nodiscard]] bool keys_interrupt() const override { return true; }
    void bell() override;
    void run_shell() override;

private:
    bool draw_changes(const screen_image& image);
    void draw_cell(position at, screen_cell cell) const;

    keyboard keys;
    // Must change together with the curses screen, since present leaves out cells that already
    // match it.
    screen_image shown;
    bool has_unicode = false;
    bool is_open = false;
};

} // namespace zovar
