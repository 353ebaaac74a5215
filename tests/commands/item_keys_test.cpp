/*
 * Types random keys at the inventory command and in the general store, and checks after each
 * command or visit that the books still balance. begin() fills the pack and the shop and hooks the
 * terminal so that it types more whenever it runs dry. A test then takes a census and runs
 * commands until the key budget is spent. The census covers the pack, the player's square and the
 * shop's stock, so goods may move between these but their totals may not change.
 */
#include "catalogue/objects.h"
#include "commands/inventory.h"
#include "commands/pickup.h"
#include "commands/store_screen.h"
#include "stores/stock.h"
#include "support/fixture.h"
#include "support/invariants.h"
#include "terminal/screen.h"

#include <algorithm>
#include <map>
#include <random>

// Whatever is typed at the inventory command or in a store, nothing is lost and nothing is made.
namespace zovar {
namespace {

constexpr int SEEDS = 30;
constexpr int KEYS_PER_SEED = 1000;

/// How many there are of each kind.
using census = std::map<object_id, int>;

// The operator[] makes an entry even when it adds 0, so whatever was counted under NOTHING is
// erased at the end. Otherwise two censuses of the same goods could compare unequal.
census take_census()
{
    census counts;
    const auto count = [&](const object_rec& item) { counts[item.kind] += item.number; };
    std::ranges::for_each(carried_items, count);
    count(object_at(player_position()));
    for (const store_item& entry : shops[GENERAL_STORE].stock)
        count(entry.item);
    counts.erase(NOTHING);
    return counts;
}

int items_carried()
{
    int count = 0;
    for (const object_rec& item : carried_items)
        count += item.number;
    return count;
}

// Stock must lie packed at the front: with a stock_count of 3, entries 0 to 2 hold items and the
// rest are empty. A failed ASSERT only leaves this function, so callers wrap it in
// ASSERT_NO_FATAL_FAILURE.
void check_books()
{
    ASSERT_EQ(broken_invariant(), std::nullopt);
    const store_rec& store = shops[GENERAL_STORE];
    for (int entry = 0; entry < STOCK_SLOTS; ++entry)
        ASSERT_EQ(store.stock[entry].item.empty(), entry >= store.stock_count);
    ASSERT_GE(player.misc.gold, 0);
}

class RandomItemKeys : public Game {
protected:
    /// A pack and a store that are nearly full, and a player who types some phrases at random until the
    /// input ends. No stack is large enough for the store to throw part of it away.
    void begin(int seed, std::vector<std::string> phrases)
    {
        start_afresh();
        typist.seed(seed);
        keys_left = KEYS_PER_SEED;
        // Even seeds haggle and odd ones do not, so the 30 seeds split evenly.
        opt_haggle = seed % 2 == 0;
        player.misc.gold = 300;

        carry(STORE_WOODEN_TORCH, 6);
        carry(FINE_ALE, 6);
        carry(ARROW, 200);
        carry(IRON_SPIKE, 200);
        wear(STORE_WOODEN_TORCH, SLOT_LIGHT).p1 = 1;
        carry(RING_OF_WEAKNESS);
        // Counts slots, not picks, so a pick that joined a stack would just lead to another. One
        // slot stays free for something new.
        while (pack_count < PACK_SLOTS - 1)
            carry(any_of(std::array{RING_OF_ADORNMENT, CLOAK, SOFT_LEATHER_BOOTS, SHOVEL, STILETTO, ROBE}));
        for (const object_id kind : {STORE_WOODEN_TORCH, FINE_ALE, STORE_FLASK_OF_OIL})
            stock_add(shops[GENERAL_STORE], copy_object_kind(kind));
        while (shops[GENERAL_STORE].stock_count < STOCK_SLOTS - 2)
            stock_add(shops[GENERAL_STORE],
                      copy_object_kind(any_of(std::array{SHOVEL, STORE_BRASS_LANTERN})));

        terminal.when_out_of_keys = [this, phrases = std::move(phrases)] {
            before_key();
            // Counts calls, not single keys. From 1000, the first 999 calls type a phrase, the
            // next 101 (at 0 down to -100) type nothing, and the one that reaches -101 throws.
            if (--keys_left < -100)
                throw out_of_keys{}; // some loop has not ended with the input
            if (keys_left <= 0)
                return;
            const char letter = static_cast<char>('a' + typist() % PACK_SLOTS);
            const char any_key = static_cast<char>(typist());
            // Two of the four choices are phrases, so about half of the input makes sense to the
            // command. The rest is a letter that may name a pack slot, or any byte at all.
            terminal.type(any_of(
                std::array{any_of(phrases), any_of(phrases), std::string{letter}, std::string{any_key}}));
        };
    }

    // The table must not be empty, since its size is the divisor.
    template <typename Table>
    typename Table::value_type any_of(const Table& table)
    {
        return table[typist() % table.size()];
    }

    std::minstd_rand typist;
    int keys_left = 0;
    std::function<void()> before_key = [] {};
};

TEST_F(RandomItemKeys, TheInventoryCommandKeepsItsBooks)
{
    for (int seed = 1; seed <= SEEDS; ++seed) {
        SCOPED_TRACE(seed);
        begin(seed, {"i", "e", "w", "t", "d", "x", "?", " ", "*", "/", "y", "n", "l", "R", "A", "a", "\033"});
        const census before = take_census();
        // A pending command goes ahead of a random one, and is served even after the budget has
        // run out.
        while (keys_left > 0 || pending_item_cmd != 0) {
            const key_code key =
                pending_item_cmd != 0 ? pending_item_cmd : any_of(std::string_view("iewtdx"));
            ASSERT_TRUE(run([key] { item_screen_loop(key); }));
            if (cell_at(player_position()).holds_object()) {
                ASSERT_TRUE(run([] { step_on_object(player_position(), pickup::on); }, "yy"));
            }
            ASSERT_NO_FATAL_FAILURE(check_books());
            ASSERT_EQ(take_census(), before);
        }
    }
}

TEST_F(RandomItemKeys, InAStoreGoldMovesOnlyAgainstGoods)
{
    constexpr position AT_THE_MENU{20, 9};
    int deals = 0;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        SCOPED_TRACE(seed);
        begin(seed, {"p", "s", "b", "w", "t", "i", "\r", "\r", "\033", "5\r", "20\r", "+3\r", "-3\r",
                     "99999999999\r"});
        // Laid before the census, because the player's square is counted too.
        given_object(GENERAL_STORE_ENTRANCE, player_position());
        const census before = take_census();
        // Compares with the last time the menu was reached. If gold falls from 300 to 280, the
        // items carried must have risen, so both comparisons give less; a sale gives greater
        // twice, and no deal gives equal twice.
        before_key = [&, gold = player.misc.gold, carried = items_carried()]() mutable {
            if (drawn_screen().cursor != AT_THE_MENU)
                return;
            ASSERT_TRUE((player.misc.gold <=> gold) == (carried <=> items_carried()));
            deals += player.misc.gold != gold ? 1 : 0;
            gold = player.misc.gold;
            carried = items_carried();
        };
        while (keys_left > 0) {
            // A closing set during one visit must not keep the player out of the next.
            shops[GENERAL_STORE].closed_until = 0;
            ASSERT_TRUE(run([] { store_command_loop(GENERAL_STORE); }));
            ASSERT_NO_FATAL_FAILURE(check_books());
            ASSERT_EQ(take_census(), before);
        }
    }
    // Without this the test could pass with no deal struck.
    EXPECT_GT(deals, SEEDS);
}

} // namespace
} // namespace zovar
