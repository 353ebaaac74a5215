#pragma once

#include "base/bits.h"
#include "zovar/object.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

// How the object catalogue is written down: by category, each row saying only what sets its kind apart.
// objects.cpp assembles `object_kinds` from these tables, and nothing else reads them.
namespace zovar {

/// The fields of an `object_kind` that a row may give. An optional one that is left out is the family's.
struct object_traits {
    std::uint8_t subval = 0;
    std::uint8_t level = 0;
    std::int32_t cost = 0;
    std::optional<std::uint16_t> weight{};
    dice damage{}; ///< without dice of its own, a kind has the family's
    std::int16_t ac = 0;
    std::int16_t to_hit = 0;
    std::int16_t to_dam = 0;
    std::int16_t to_ac = 0;
    std::int16_t p1 = 0;
    std::uint8_t number = 1;
    std::optional<char> tchar{};
    std::optional<colour_value> colour{};
    std::uint32_t flags = 0;
};

struct object_row {
    object_id id = NOTHING;
    std::string_view name{};
    object_traits traits{};
};

/// What is usual among the kinds of a category.
struct family_traits {
    object_category tval = TV_NOTHING;
    char tchar = ' ';
    colour_value colour = WHITE;
    std::uint16_t weight = 0;
    dice damage{};
};

/// The kinds of one category.
class object_family {
public:
    constexpr object_family(family_traits usual, std::initializer_list<object_row> members)
        : shared(usual), count(members.size())
    {
        std::ranges::copy(members, storage.begin());
    }

    [[nodiscard]] constexpr const family_traits& traits() const { return shared; }
    [[nodiscard]] constexpr std::span<const object_row> rows() const { return {storage.data(), count}; }

private:
    family_traits shared;
    std::array<object_row, 32> storage{};
    std::size_t count;
};

/// A kind that differs from another only in its level and in how many come at once.
struct object_repeat {
    object_id id = NOTHING;
    object_id of = NOTHING;
    std::uint8_t level = 0;
    std::uint8_t number = 1;
};

/// The `flags` that select these effects.
template <typename... Effect>
constexpr std::uint32_t effects(Effect... effect)
{
    constexpr int EFFECTS_PER_CATEGORY = 32;
    return (bit(static_cast<int>(effect) % EFFECTS_PER_CATEGORY) | ...);
}

/// The `flags` of a book that holds the spells from one number to another.
constexpr std::uint32_t spells(int first, int last)
{
    return bit(last + 1) - bit(first);
}

} // namespace zovar
