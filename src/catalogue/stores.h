#pragma once

#include "zovar/player.h"
#include "zovar/store.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zovar {

struct store_owner {
    std::string_view title_line{};
    std::int16_t purse = 0;      ///< the most paid for one item; nothing that costs as much is ordered in
    std::uint8_t max_markup = 0; ///< in percent: where a haggle begins
    std::uint8_t min_markup = 0; ///< and where it ends at best
    std::uint8_t haggle_pct = 0; ///< a bid that closes less of the gap than this is an insult
    race_id race = HUMAN;
    std::uint8_t insult_limit = 0;
};

/// Row k is one of the owners of store k mod `STORE_COUNT`.
extern const std::array<store_owner, STORE_OWNER_COUNT> store_owners;

/// The percentage on prices, by the owner's race and then the customer's.
extern const std::array<std::array<std::uint8_t, RACE_COUNT>, RACE_COUNT> race_price_pct;

using stock_list = std::array<object_id, 26>;

/// What each store orders in. A kind that is listed more often comes more often.
extern const std::array<stock_list, STORE_COUNT> shop_stock_kinds;

/// Whether a store deals in a category.
bool shop_will_buy(store_id store, object_category category);

inline const store_owner& owner_of(const store_rec& store)
{
    return store_owners[store.owner];
}

} // namespace zovar
