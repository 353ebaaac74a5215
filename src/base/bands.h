#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

namespace zovar {

/// A table of steps: each row gives the value from its threshold up to the next row's.
/// The first row also covers whatever lies below it.
template <typename Value>
class bands {
public:
    struct band {
        int from = 0;
        Value value{};
    };

    constexpr bands(std::initializer_list<band> ascending) : count(ascending.size())
    {
        std::copy(ascending.begin(), ascending.end(), rows.begin());
    }

    constexpr const Value& operator()(int key) const
    {
        std::size_t row = 0;
        while (row + 1 < count && rows[row + 1].from <= key)
            ++row;
        return rows[row].value;
    }

private:
    std::array<band, 24> rows{};
    std::size_t count;
};

/// A bonus by ability score.
using ability_bands = bands<int>;

} // namespace zovar
