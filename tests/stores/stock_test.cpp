/*
 * Checks how a shop's shelves fill and empty: where goods land and at what price, when they join a
 * stack, what a full store still takes and what the daily turnover leaves. Each test starts from
 * the fixture's fresh game, and those on the general store reach it through a reference into the
 * global shops. Where the outcome hangs on luck, given_luck first sets the generator so that the
 * next draws suit the test, and draws_made_by counts what a routine draws.
 */
#include "catalogue/objects.h"
#include "catalogue/stores.h"
#include "stores/stock.h"
#include "support/fixture.h"

#include <algorithm>
#include <vector>

namespace zovar {
namespace {

class Stock : public Game {
protected:
    static object_rec goods(object_id kind, int count = 1)
    {
        object_rec item = copy_object_kind(kind);
        item.number = count;
        return item;
    }

    // This ends only for a kind that takes a new slot at each call, as picks and lances do here.
    // Goods that join a stack would leave stock_count as it is, and the loop would never finish.
    void fill_with(object_id kind)
    {
        while (store.stock_count < STOCK_SLOTS)
            stock_add(store, goods(kind));
    }

    store_rec& store = shops[GENERAL_STORE]; // Harvo's, who marks up by 175%
};

TEST_F(Stock, EveryOwnerCanAffordAllThatTheirStoreOrders)
{
    for (int owner = 0; owner < STORE_OWNER_COUNT; ++owner) {
        // Owners are dealt out to the stores in rotation, so owner % STORE_COUNT is the store that
        // this owner can run.
        for (const object_id id : shop_stock_kinds[owner % STORE_COUNT]) {
            const object_kind& kind = object_kinds[id];
            EXPECT_GT(kind.cost, 0) << kind.name;
            EXPECT_LT(kind.cost, store_owners[owner].purse) << kind.name;
            EXPECT_TRUE(shop_will_buy(STORES[owner % STORE_COUNT], kind.tval)) << kind.name;
        }
    }
}

TEST_F(Stock, HiringDrawsOneOwnerForEachStoreAndEmptiesIt)
{
    // With a pick on the shelf beforehand, the count of 0 below proves that hiring clears the
    // stock.
    stock_add(store, goods(PICK));
    EXPECT_EQ(draws_made_by(hire_store_owners), STORE_COUNT);
    EXPECT_EQ(store.stock_count, 0);
    for (const store_id id : STORES)
        EXPECT_EQ(shops[id].owner % STORE_COUNT, id);
}

TEST_F(Stock, GoodsAreShelvedByCategoryBehindTheirLikeAtTheListPrice)
{
    player.misc.race_index = HALF_TROLL;
    for (const object_id kind : {PICK, STORE_BRASS_LANTERN, FINE_WINE})
        stock_add(store, goods(kind));
    // The wine is in slot 0, the pick in 1 and the lantern in 2, so the shovel goes in behind the
    // pick and pushes the lantern to 3.
    EXPECT_EQ(stock_add(store, goods(SHOVEL)), 2);

    std::vector<object_id> kinds;
    for (int entry = 0; entry < store.stock_count; ++entry)
        kinds.push_back(store.stock[entry].item.kind);
    EXPECT_EQ(kinds, (std::vector{FINE_WINE, PICK, SHOVEL, STORE_BRASS_LANTERN}));
    // 62 * 175 / 100 is 108.5, which is cut to 108. The list price is held as a negative number.
    EXPECT_EQ(store.stock[1].price, -108); // 50 at 125% is 62, and that at 175%
}

TEST_F(Stock, WhatIsWorthNothingIsNotShelved)
{
    object_rec free = goods(PICK);
    free.cost = 0;
    object_rec damned = goods(PICK);
    // This pick keeps its cost, so only the felt curse can turn it away.
    damned.known_bits = KN_CURSE_FELT;
    EXPECT_FALSE(stock_add(store, free));
    EXPECT_FALSE(stock_add(store, damned));
    EXPECT_EQ(store.stock_count, 0);
}

TEST_F(Stock, AStackOfSingleGoodsStopsAt24AndKeepsItsAgreedPrice)
{
    stock_add(store, goods(STORE_FLASK_OF_OIL, 22));
    store.stock[0].price = 4;
    // 22 + 5 would be 27, so three flasks are lost to the limit, and the agreed price of 4 is not
    // worked out again.
    EXPECT_EQ(stock_add(store, goods(STORE_FLASK_OF_OIL, 5)), 0);
    EXPECT_EQ(store.stock[0].item.number, 24);
    EXPECT_EQ(store.stock[0].price, 4);
}

TEST_F(Stock, MissilesOfOneMakingJoinAtOnePriceButNeverOverflow)
{
    stock_add(store, goods(ARROW, 100));
    stock_add(store, goods(ARROW, 100));
    EXPECT_EQ(store.stock[0].item.number, 200);
    EXPECT_EQ(store.stock[0].price, -350);

    // 200 + 56 is 256, one above the 255 that a stack can hold, so these arrows start a second
    // stack in slot 1.
    EXPECT_EQ(stock_add(store, goods(ARROW, 56)), 1);
    EXPECT_EQ(store.stock[0].item.number, 200);
}

TEST_F(Stock, AFullStoreHasRoomOnlyOnAStack)
{
    stock_add(store, goods(ARROW, 200));
    fill_with(PICK);
    object_rec other_making = goods(ARROW);
    // A different p1 keeps these arrows off the stack, though a single one would fit by number.
    other_making.p1 = 7;
    EXPECT_TRUE(store_has_room(store, goods(ARROW, 55)));
    EXPECT_FALSE(store_has_room(store, goods(ARROW, 56)));
    EXPECT_FALSE(store_has_room(store, other_making));
    EXPECT_FALSE(store_has_room(store, goods(PICK)));
}

TEST_F(Stock, RemovingTakesOneOrARandomPartButMissilesGoWhole)
{
    stock_add(store, goods(STORE_FLASK_OF_OIL, 9));
    stock_add(store, goods(ARROW, 20));
    stock_remove(store, 0, stock_share::one);
    // One flask is gone, so 8 are left and the random part is drawn from 1 to 8. A draw of 3
    // leaves 5.
    given_luck([] { return rand_1_to(8) == 3; });
    stock_remove(store, 0, stock_share::random_part);
    EXPECT_EQ(store.stock[0].item.number, 5);

    EXPECT_EQ(draws_made_by([&] { stock_remove(store, 1, stock_share::random_part); }), 0);
    EXPECT_EQ(store.stock_count, 1);
    // The freed slot has to be blanked as well as left out of the count.
    EXPECT_TRUE(store.stock[1].item.empty());
    EXPECT_EQ(store.stock[1].price, 0);
}

TEST_F(Stock, AFullStoreSellsAtLeastEightAndEnoughToOrderAgain)
{
    fill_with(LANCE);
    // This settles only the first draw of the turnover; the later ones fall as they may.
    given_luck([] { return rand_1_to(9) == 1; });
    daily_store_turnover();
    // Counting by kind tells the lances left over from the goods ordered in the same turnover,
    // which stock_count would mix.
    EXPECT_EQ(std::ranges::count(store.stock, LANCE, [](const store_item& entry) { return entry.item.kind; }),
              16);
    EXPECT_GT(store.stock_count, 16);
}

TEST_F(Stock, AYearOfTurnoverKeepsTheShelvesInOrder)
{
    hire_store_owners();
    for (int day = 0; day < 365; ++day) {
        // Set anew each day, so that the check below shows the turnover clearing it every time.
        store.insults = 3;
        daily_store_turnover();
        ASSERT_EQ(store.insults, 0);
        ASSERT_EQ(level_objects_end, FIRST_OBJECT_SLOT);
        for (const store_rec& shop : shops) {
            ASSERT_GT(shop.stock_count, 0);
            // The whole array is compared, so the empty slots at the end must also sort behind the
            // goods.
            ASSERT_TRUE(std::ranges::is_sorted(shop.stock, std::greater{},
                                               [](const store_item& entry) { return entry.item.tval; }));
            for (int entry = 0; entry < STOCK_SLOTS; ++entry) {
                const auto& [price, item] = shop.stock[entry];
                // Stock is packed to the front: slots below stock_count are filled and the rest
                // are empty.
                ASSERT_EQ(item.empty(), entry >= shop.stock_count);
                ASSERT_TRUE(item.empty() ||
                            (price < 0 && item.number > 0 && item.cost < owner_of(shop).purse &&
                             item.is_identified() && (item.known_bits & KN_FROM_STORE) != 0));
            }
        }
    }
}

} // namespace
} // namespace zovar
