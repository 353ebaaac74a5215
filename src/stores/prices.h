#pragma once

#include "zovar/store.h"

#include <cstdint>

namespace zovar {

/// The ground on which a haggle is fought.
struct price_figures {
    std::int32_t opening_price = 0; ///< what the keeper names first
    std::int32_t final_price = 0;   ///< the furthest that the keeper will go
    std::int32_t boldest_bid = 0;   ///< the furthest that the player may go without insult
};

price_figures figures_for_buying(const store_rec& store, const object_rec& item);
price_figures figures_for_selling(const store_rec& store, const object_rec& item);

/// What an object is marked at on the shelf, before the player's charisma counts.
std::int32_t list_price(const store_rec& store, const object_rec& item);

/// Whether the price has been agreed in an earlier purchase from the stack.
inline bool has_fixed_price(const store_item& entry)
{
    return entry.price > 0;
}

/// The price that the player sees on the shelf.
std::int32_t shelf_price(const store_item& entry);

} // namespace zovar
