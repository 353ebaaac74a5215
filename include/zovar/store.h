#pragma once

#include "zovar/object.h"

#include <array>
#include <cstdint>

namespace zovar {

enum store_id : std::uint8_t { GENERAL_STORE, ARMORY, WEAPON_SMITHS, TEMPLE, ALCHEMY_SHOP, MAGIC_SHOP };

inline constexpr std::array STORES{GENERAL_STORE, ARMORY, WEAPON_SMITHS, TEMPLE, ALCHEMY_SHOP, MAGIC_SHOP};
inline constexpr int STORE_COUNT = STORES.size();
inline constexpr int OWNERS_PER_STORE = 3;
inline constexpr int STORE_OWNER_COUNT = STORE_COUNT * OWNERS_PER_STORE;
inline constexpr int STOCK_SLOTS = 24;

struct store_item {
    std::int32_t price = 0; ///< positive once agreed with the player; until then the list price, negated
    object_rec item;
};

struct store_rec {
    std::int32_t closed_until = 0; ///< locked up to and including this game turn
    std::int16_t insults = 0;
    std::uint8_t owner = 0; ///< a row of `store_owners`
    std::uint8_t stock_count = 0;
    std::uint16_t good_deals = 0;
    std::uint16_t bad_deals = 0;
    std::array<store_item, STOCK_SLOTS> stock; ///< packed at the front, sorted by descending `tval`
};

inline std::array<store_rec, STORE_COUNT> shops;

} // namespace zovar
