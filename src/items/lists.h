#pragma once

#include "zovar/inventory.h"

#include <bitset>
#include <cstdint>
#include <string_view>

namespace zovar {

/// Some of the pack's slots.
using slot_set = std::bitset<PACK_SLOTS>;
inline constexpr slot_set EVERY_SLOT{~0ULL};

enum class weights : std::uint8_t { hidden, shown };

/// Lists pack slots from row 1 down, no further right than a column, and returns the column used.
int list_pack_items(slot_range slots, weights detail, int column, slot_set selection = EVERY_SLOT);

/// The same for the equipment.
int list_worn_items(weights detail, int column);

/// What the player does with a slot: "wielding", "carrying in your pack".
std::string_view slot_use_phrase(int slot);

// The equipment's letters run over the occupied slots only.
int worn_slot_at(int index);
int worn_index_of(int slot);

} // namespace zovar
