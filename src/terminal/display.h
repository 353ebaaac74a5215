#pragma once

#include "zovar/colour.h"
#include "zovar/position.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zovar {

inline constexpr int SCREEN_ROWS = 24;
inline constexpr int SCREEN_COLS = 80;

/// One character on the screen. Every code is a picture of code page 437; none is ever a control.
struct screen_cell {
    std::uint16_t glyph = ' '; ///< 0 to 255; as wide as the colour, so that rows compare as plain memory
    colour_value colour = UNCOLOURED;

    friend constexpr bool operator==(screen_cell, screen_cell) = default;
};

using screen_row = std::array<screen_cell, SCREEN_COLS>;

/// All that the player sees.
struct screen_image {
    std::array<screen_row, SCREEN_ROWS> rows{};
    position cursor;
};

/// A key as the game knows it: ASCII, with the keypad and the arrows as the digits 1 to 9.
using key_code = unsigned char;

/// What a display answers when it is asked for a key.
struct input_event {
    enum class type : std::uint8_t {
        key,
        interrupt, ///< the wait was given up because `interrupt_requested` is raised
        ended,     ///< no key will ever come: the input is closed, or `hangup_received` is raised
    };

    type what = type::key;
    key_code key = 0;
};

/// Where the game shows its screen and gets its keys: a terminal, a window, or a test's script.
class display {
public:
    virtual ~display() = default;

    /// Takes over the terminal or opens the window. If it cannot, it prints why and returns false.
    virtual bool open() = 0;

    /// Leaves everything as it was found. Does nothing unless the display is open.
    virtual void close() = 0;

    /// Shows the image, sending only what differs from the last one.
    virtual void present(const screen_image& image) = 0;

    /// Shows the last image again from scratch, in case something else has drawn over it.
    virtual void repaint() = 0;

    virtual input_event wait_for_key() = 0;

    /// A key that has been typed already, or the end of the input; never waits.
    virtual std::optional<input_event> poll_key() = 0;

    /// Whether a key typed during a run, a rest or a repeat stops it, or waits its turn as a command.
    [[nodiscard]] virtual bool keys_interrupt() const = 0;

    virtual void bell() = 0;

    /// Lends the terminal to the user's shell until that exits. Only a terminal has one to lend.
    virtual void run_shell() {}
};

} // namespace zovar
