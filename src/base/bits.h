#pragma once

#include <bit>
#include <cstdint>

namespace zovar {

constexpr std::uint32_t bit(int number)
{
    return std::uint32_t{1} << number;
}

/// For a loop over the numbers of a word's set bits, lowest first.
class set_bits {
public:
    constexpr explicit set_bits(std::uint32_t word) : rest(word) {}

    [[nodiscard]] constexpr set_bits begin() const { return *this; }
    [[nodiscard]] static constexpr set_bits end() { return set_bits(0); }
    constexpr int operator*() const { return std::countr_zero(rest); }
    constexpr set_bits& operator++()
    {
        rest &= rest - 1;
        return *this;
    }
    friend constexpr bool operator==(set_bits, set_bits) = default;

    [[nodiscard]] constexpr int size() const { return std::popcount(rest); }

    /// The number of the set bit that has `rank` others below it.
    constexpr int operator[](int rank) const
    {
        set_bits walk = *this;
        for (int passed = 0; passed < rank; ++passed)
            ++walk;
        return *walk;
    }

private:
    std::uint32_t rest;
};

} // namespace zovar
