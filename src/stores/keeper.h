#pragma once

#include "zovar/store.h"

#include <cstdint>

// What a storekeeper says, and how much they put up with.
namespace zovar {

/// True from the moment that the player is thrown out, until the keeper has calmed down.
bool store_is_locked(const store_rec& store);

/// Counts an insult. One too many throws the player out and locks the store.
void store_add_insult(store_rec& store);

/// The same, and a keeper who stays patient answers back.
void store_insult_check(store_rec& store);

/// Business makes up for one insult.
void forgive_insult(store_rec& store);

void keeper_accepts();

/// The answer to a bid that is better for the keeper than their own price.
void keeper_mishears();

enum class firmness : std::uint8_t { counter_offer, final_offer };

// The keeper's answer to a bid, from a player who buys and from one who sells.
void haggle_buy_comment(std::int64_t bid, std::int64_t keepers_price, firmness stand);
void haggle_sell_comment(std::int64_t bid, std::int64_t keepers_price, firmness stand);

} // namespace zovar
