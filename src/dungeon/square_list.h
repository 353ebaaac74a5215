#pragma once

#include "zovar/position.h"

#include <array>
#include <cstddef>

namespace zovar {

/// Squares that a builder will come back to. Those that do not fit are forgotten.
template <std::size_t Capacity>
class square_list {
public:
    void add(position at)
    {
        if (count < Capacity)
            squares[count++] = at;
    }

    [[nodiscard]] int size() const { return static_cast<int>(count); }
    position& operator[](int index) { return squares[index]; }
    [[nodiscard]] const position* begin() const { return squares.data(); }
    [[nodiscard]] const position* end() const { return squares.data() + count; }

private:
    std::array<position, Capacity> squares{};
    std::size_t count = 0;
};

} // namespace zovar
