#pragma once

#include "zovar/position.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace zovar {

/// The game's measure of distance: the longer leg and half the shorter.
constexpr int range_between(position a, position b)
{
    const int rows = std::max(a.row - b.row, b.row - a.row);
    const int cols = std::max(a.col - b.col, b.col - a.col);
    return (2 * (rows + cols) - std::min(rows, cols)) / 2;
}

/// The square one step away, on the level or not.
constexpr position neighbour(position from, direction way)
{
    constexpr std::array<position, 10> steps{
        {{0, 0}, {1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 0}, {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}}};
    return from + steps[static_cast<std::size_t>(way)];
}

constexpr direction opposite(direction way)
{
    return static_cast<direction>(10 - static_cast<int>(way));
}

constexpr bool is_diagonal(direction way)
{
    const position step = neighbour({}, way);
    return step.row != 0 && step.col != 0;
}

/// A block of squares, edges included. A loop over it goes row by row, each row from the left.
struct rectangle {
    int top = 0;
    int left = 0;
    int bottom = -1;
    int right = -1;

    class iterator {
    public:
        using value_type = position;
        using difference_type = std::ptrdiff_t;

        constexpr iterator() = default;
        constexpr iterator(position start, int last_col) : at(start), left(start.col), right(last_col) {}

        constexpr position operator*() const { return at; }
        constexpr iterator& operator++()
        {
            at = at.col == right ? position{at.row + 1, left} : position{at.row, at.col + 1};
            return *this;
        }
        constexpr iterator operator++(int)
        {
            const iterator before = *this;
            ++*this;
            return before;
        }
        constexpr bool operator==(const iterator& other) const { return at == other.at; }

    private:
        position at;
        int left = 0;
        int right = 0;
    };

    [[nodiscard]] constexpr bool empty() const { return bottom < top || right < left; }
    [[nodiscard]] constexpr iterator begin() const { return {{top, left}, right}; }
    [[nodiscard]] constexpr iterator end() const { return {{empty() ? top : bottom + 1, left}, right}; }

    [[nodiscard]] constexpr bool contains(position at) const
    {
        return at.row >= top && at.row <= bottom && at.col >= left && at.col <= right;
    }

    /// With so many more squares on every side, or fewer for a negative margin.
    [[nodiscard]] constexpr rectangle grown(int margin) const
    {
        return {top - margin, left - margin, bottom + margin, right + margin};
    }

    /// The part that also lies in another rectangle.
    [[nodiscard]] constexpr rectangle within(const rectangle& bounds) const
    {
        return {std::max(top, bounds.top), std::max(left, bounds.left), std::min(bottom, bounds.bottom),
                std::min(right, bounds.right)};
    }
};

/// The squares at most so many rows and columns from the centre, the centre among them.
constexpr rectangle around(position centre, int rows, int cols)
{
    return {centre.row - rows, centre.col - cols, centre.row + rows, centre.col + cols};
}

constexpr rectangle around(position centre, int reach = 1)
{
    return around(centre, reach, reach);
}

/// The smallest rectangle that holds both squares.
constexpr rectangle spanning(position a, position b)
{
    return {std::min(a.row, b.row), std::min(a.col, b.col), std::max(a.row, b.row), std::max(a.col, b.col)};
}

} // namespace zovar
