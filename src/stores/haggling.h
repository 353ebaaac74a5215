#pragma once

#include "zovar/store.h"

#include <cstdint>
#include <optional>

// Settles a price with the keeper. There is none if the player gives up, the keeper does, or the player is
// thrown out, which `store_is_locked` tells. A haggle draws on the bottom rows and on `HAGGLE_ROW`.
namespace zovar {

inline constexpr int HAGGLE_ROW = 1;

std::optional<std::int32_t> bargain_to_buy(store_rec& store, const object_rec& item);

/// Only for an object that is worth something.
std::optional<std::int32_t> bargain_to_sell(store_rec& store, const object_rec& item);

} // namespace zovar
