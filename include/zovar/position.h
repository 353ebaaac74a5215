#pragma once

#include <array>
#include <cstdint>

namespace zovar {

/// A square of the level or a cell of the screen. Rows grow downwards.
struct position {
    int row = 0;
    int col = 0;

    friend constexpr bool operator==(position, position) = default;
    friend constexpr position operator+(position a, position b) { return {a.row + b.row, a.col + b.col}; }
    friend constexpr position operator-(position a, position b) { return {a.row - b.row, a.col - b.col}; }
};

/// A direction, numbered like its key on the numeric keypad.
enum class direction : std::uint8_t {
    none,
    down_left,
    down,
    down_right,
    left,
    here,
    right,
    up_left,
    up,
    up_right,
};

/// The eight directions that lead somewhere, in keypad order.
inline constexpr std::array COMPASS{direction::down_left, direction::down,    direction::down_right,
                                    direction::left,      direction::right,   direction::up_left,
                                    direction::up,        direction::up_right};

} // namespace zovar
