/*
 * Keeps a short text and its length inside the object, with no allocation. Construction and
 * assignment both go through append, which does the cutting.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zovar {

/// A text that lives inside its record. Whatever exceeds the capacity is cut off.
template <std::size_t Capacity>
class fixed_text {
    // The length is kept in one byte, so a larger capacity would wrap it.
    static_assert(Capacity <= UINT8_MAX);

public:
    static constexpr std::size_t CAPACITY = Capacity;

    constexpr fixed_text() = default;
    constexpr explicit fixed_text(std::string_view text) { append(text); }

    constexpr fixed_text& operator=(std::string_view text)
    {
        *this = fixed_text(text);
        return *this;
    }

    constexpr void append(std::string_view text)
    {
        const std::string_view fitting = text.substr(0, Capacity - length);
        std::copy(fitting.begin(), fitting.end(), characters.begin() + length);
        length += fitting.size();
    }

    // Borrows the object's own characters, with no terminating zero promised.
    [[nodiscard]] constexpr std::string_view view() const { return {characters.data(), length}; }
    [[nodiscard]] constexpr std::size_t size() const { return length; }
    [[nodiscard]] constexpr bool empty() const { return length == 0; }

    // Compares the whole array, unused tail included. That works because assignment starts from a
    // zeroed text and append never shortens one.
    friend constexpr bool operator==(const fixed_text&, const fixed_text&) = default;
    friend constexpr bool operator==(const fixed_text& a, std::string_view b) { return a.view() == b; }

private:
    std::array<char, Capacity> characters{};
    std::uint8_t length = 0;
};

} // namespace zovar
