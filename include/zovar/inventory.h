#pragma once

#include "zovar/object.h"

#include <array>
#include <cstdint>
#include <span>

namespace zovar {

// The slots of `carried_items`: first the pack, then the equipment.
inline constexpr int PACK_SLOTS = 22;
inline constexpr int SLOT_WEAPON = 22;
inline constexpr int SLOT_HEAD = 23;
inline constexpr int SLOT_NECK = 24;
inline constexpr int SLOT_BODY = 25;
inline constexpr int SLOT_ARM = 26;
inline constexpr int SLOT_HANDS = 27;
inline constexpr int SLOT_RIGHT_RING = 28;
inline constexpr int SLOT_LEFT_RING = 29;
inline constexpr int SLOT_FEET = 30;
inline constexpr int SLOT_CLOAK = 31;
inline constexpr int SLOT_LIGHT = 32;
inline constexpr int SLOT_SPARE_WEAPON = 33;
inline constexpr int CARRIED_SLOTS = 34;

inline std::array<object_rec, CARRIED_SLOTS> carried_items;
inline std::int16_t pack_count = 0;      ///< the pack fills the slots below this, without gaps
inline std::int16_t equipment_count = 0; ///< occupied equipment slots
inline std::int16_t pack_weight = 0;     ///< of pack and equipment, in tenths of a pound
inline bool hard_to_wield = false;       ///< the weapon is too heavy for the arm
inline int pack_slowdown = 0;            ///< the speed that the load costs

/// The number of the last stack of missiles made. Only missiles of one making stack together.
inline std::int16_t missile_serial = 0;

// What the player knows of each flavour, by flavour group and then by `subval`.
inline constexpr int FLAVOUR_GROUPS = 7;
inline constexpr int FLAVOURS_PER_GROUP = 64;
inline constexpr std::uint8_t FK_TRIED = 1U << 0;
inline constexpr std::uint8_t FK_KNOWN = 1U << 1;
inline std::array<std::uint8_t, std::size_t{FLAVOUR_GROUPS} * FLAVOURS_PER_GROUP> flavour_known{};

/// Neighbouring slots, both ends included.
struct slot_range {
    int first = 0;
    int last = -1;

    [[nodiscard]] constexpr int size() const { return last - first + 1; }
    [[nodiscard]] constexpr bool empty() const { return last < first; }
    [[nodiscard]] constexpr bool contains(int slot) const { return slot >= first && slot <= last; }
};

/// The stacks in the pack.
inline std::span<object_rec> pack_items()
{
    return std::span(carried_items).first(pack_count);
}

/// All twelve equipment slots, empty or not.
inline std::span<object_rec> equipment()
{
    return std::span(carried_items).subspan(SLOT_WEAPON);
}

/// The equipment whose powers count: all but the light and the spare weapon.
inline std::span<object_rec> active_equipment()
{
    return equipment().first(SLOT_LIGHT - SLOT_WEAPON);
}

} // namespace zovar
