/*
 * Fills the shops' shelves and turns their stock over from day to day. Entries lie without gaps at
 * the front of `stock`, in falling order of `tval`, and `stock_add` and `stock_remove` keep them
 * so. The daily turnover sells first and orders afterwards, so that new goods find room.
 * `stock_add` does not check for a free slot, so `store_has_room` must be asked first.
 */
#include "stores/stock.h"

#include "base/random.h"
#include "catalogue/objects.h"
#include "catalogue/stores.h"
#include "items/flavours.h"
#include "items/magic_roll.h"
#include "items/pack.h"
#include "items/worth.h"
#include "level/floor_objects.h"
#include "stores/prices.h"

#include <algorithm>

namespace zovar {
namespace {

/// Of goods that are sold one at a time, a store keeps no more than this, and throws the rest away.
constexpr int MAX_SHELF_STACK = 24;

// The turnover steers the number of entries into this range.
constexpr int LOW_STOCK = 10;
constexpr int HIGH_STOCK = 18;
constexpr int TURNOVER_SPREAD = 9;

// An order whose tries all turn out unsuitable brings in nothing.
constexpr int TRIES_PER_ORDER = 4;
constexpr int DEPTH_OF_STORE_MAGIC = 7;

// A stack that counts as one unit is priced as a whole, so it needs a new price when it grows. For
// other goods the entry keeps its price, even one agreed in an earlier purchase.
void join_stack(const store_rec& store, store_item& entry, const object_rec& item)
{
    object_rec& stack = entry.item;
    stack.number += item.number;
    if (stack.is_one_unit())
        entry.price = -list_price(store, object_worth(stack) > 0 ? stack : item);
    else
        stack.number = std::min<int>(stack.number, MAX_SHELF_STACK);
}

void stock_insert_at(store_rec& store, int entry, const object_rec& item)
{
    // The count goes up first, so that the shifted range takes in the free slot at the end.
    ++store.stock_count;
    std::shift_right(store.stock.begin() + entry, store.stock.begin() + store.stock_count, 1);
    store.stock[entry] = {.price = -list_price(store, item), .item = item};
}

void close_gap(store_rec& store, int entry)
{
    std::shift_left(store.stock.begin() + entry, store.stock.begin() + store.stock_count, 1);
    // The shift leaves the old last slot behind as a leftover, so it is blanked.
    store.stock[--store.stock_count] = {};
}

void stock_one_random(store_id id)
{
    store_rec& store = shops[id];
    // The object is built in a borrowed level slot. The shelf gets a copy, so the slot is given
    // back whether or not anything was stocked.
    const int slot = take_object_slot();
    object_rec& item = level_objects[slot];
    for (int attempt = 0; attempt < TRIES_PER_ORDER; ++attempt) {
        item = copy_object_kind(random_entry(shop_stock_kinds[id]));
        roll_object_magic(item, DEPTH_OF_STORE_MAGIC);
        if (store_has_room(store, item) && item.cost > 0 && item.cost < owner_of(store).purse) {
            item.known_bits |= KN_FROM_STORE;
            make_fully_known(item);
            stock_add(store, item);
            break;
        }
    }
    free_object_slot(slot);
}

void sell_to_townsfolk(store_rec& store)
{
    if (store.stock_count < LOW_STOCK)
        return;
    // With 20 entries the surplus is 3, so 4 to 12 sales follow. From 10 entries at most 9 are
    // sold, so there is always one left to pick.
    const int surplus = std::max(store.stock_count - HIGH_STOCK + 1, 0);
    for (int sales = rand_1_to(TURNOVER_SPREAD) + surplus; sales > 0; --sales)
        stock_remove(store, rand_below(store.stock_count), stock_share::random_part);
}

void order_new_goods(store_id id)
{
    if (shops[id].stock_count > HIGH_STOCK)
        return;
    // With 6 entries the shortfall is 4, so 5 to 13 orders go out.
    const int shortfall = std::max(LOW_STOCK - shops[id].stock_count, 0);
    for (int orders = rand_1_to(TURNOVER_SPREAD) + shortfall; orders > 0; --orders)
        stock_one_random(id);
}

} // namespace

void hire_store_owners()
{
    for (const store_id id : STORES) {
        shops[id] = {};
        // The owners of one store stand `STORE_COUNT` apart in the numbering, so any pick still
        // belongs to this store.
        shops[id].owner = id + STORE_COUNT * rand_below(OWNERS_PER_STORE);
    }
}

void daily_store_turnover()
{
    for (const store_id id : STORES) {
        // Only the insults are forgotten overnight; a lock in `closed_until` runs its course.
        shops[id].insults = 0;
        sell_to_townsfolk(shops[id]);
        order_new_goods(id);
    }
}

bool store_has_room(const store_rec& store, const object_rec& item)
{
    return store.stock_count < STOCK_SLOTS ||
           std::ranges::any_of(
               store.stock, [&](const store_item& entry) { return stack_together(entry.item, item); });
}

std::optional<int> stock_add(store_rec& store, const object_rec& item)
{
    if (item.cost <= 0 || object_worth(item) <= 0)
        return std::nullopt;

    // Thanks to the falling order, the search can stop at the first smaller `tval`, which is also
    // where a new entry belongs.
    int entry = 0;
    for (; entry < store.stock_count && store.stock[entry].item.tval >= item.tval; ++entry) {
        if (stack_together(store.stock[entry].item, item)) {
            join_stack(store, store.stock[entry], item);
            return entry;
        }
    }
    stock_insert_at(store, entry, item);
    return entry;
}

void stock_remove(store_rec& store, int entry, stock_share share)
{
    object_rec& stack = store.stock[entry].item;
    if (stack.subval < FIRST_STACKING_SUBVAL || stack.is_one_unit())
        return close_gap(store, entry);

    stack.number -= share == stock_share::one ? 1 : rand_1_to(stack.number);
    // Once the gap is closed, `stack` refers to whatever moved into this slot.
    if (stack.number == 0)
        close_gap(store, entry);
}

} // namespace zovar
