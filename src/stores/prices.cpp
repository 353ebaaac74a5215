/*
 * Turns the worth of an object into the prices for a haggle and for the shelf. Race, markup and
 * charisma each count as a whole percentage. Where the player sells, race and charisma are
 * mirrored around 100, so that what makes goods dear to buy makes them cheap to sell.
 */
#include "stores/prices.h"

#include "base/counter.h"
#include "catalogue/stores.h"
#include "character/abilities.h"
#include "items/worth.h"

#include <algorithm>

namespace zovar {
namespace {

// Multiplies before it divides, and drops the fraction: 50% of 1 is 0, which `price_at` raises to
// 1.
std::int32_t percent_of(std::int64_t amount, int percent)
{
    return capped<std::int32_t>(amount * percent / 100);
}

/// The same where nothing may come free.
std::int32_t price_at(std::int64_t amount, int percent)
{
    return std::max(percent_of(amount, percent), 1);
}

/// What a keeper adds to a price when selling comes off it when buying: 120% becomes 80%.
constexpr int reversed(int percent)
{
    return 200 - percent;
}

int race_factor(const store_owner& owner)
{
    return race_price_pct[owner.race][player.misc.race_index];
}

std::int32_t price_before_markup(const store_owner& owner, const object_rec& item)
{
    return price_at(object_worth(item), race_factor(owner));
}

} // namespace

price_figures figures_for_buying(const store_rec& store, const object_rec& item)
{
    const store_owner& owner = owner_of(store);
    const std::int32_t base = price_before_markup(owner, item);
    const int looks = price_factor_for_charisma();
    // With a base of 100, looks of 100 and markups from 110 to 150, the keeper opens at 150, comes
    // down to 110, and is insulted by less than 50.
    return {.opening_price = price_at(percent_of(base, owner.max_markup), looks),
            .final_price = price_at(percent_of(base, owner.min_markup), looks),
            .boldest_bid = price_at(base, reversed(owner.max_markup))};
}

price_figures figures_for_selling(const store_rec& store, const object_rec& item)
{
    const store_owner& owner = owner_of(store);
    const std::int32_t worth = percent_of(object_worth(item), reversed(price_factor_for_charisma()));
    const std::int32_t base = price_at(worth, reversed(race_factor(owner)));
    // The same markups on a base of 100 give an offer of 50 that rises to 90, or to the purse if
    // that holds less.
    return {.opening_price = price_at(base, reversed(owner.max_markup)),
            .final_price = std::min<std::int32_t>(price_at(base, reversed(owner.min_markup)), owner.purse),
            .boldest_bid = percent_of(base, owner.max_markup)};
}

std::int32_t list_price(const store_rec& store, const object_rec& item)
{
    const store_owner& owner = owner_of(store);
    return percent_of(price_before_markup(owner, item), owner.max_markup);
}

std::int32_t shelf_price(const store_item& entry)
{
    if (has_fixed_price(entry))
        return entry.price;
    // A price not yet agreed is stored as the negated list price: -200 at 110% shows as 220.
    return price_at(-std::int64_t{entry.price}, price_factor_for_charisma());
}

} // namespace zovar
