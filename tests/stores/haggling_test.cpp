/*
 * Checks bargaining from the price figures up to the keeper's remarks. Each test sets an item, a
 * store record or the luck, types whole bids through buy or sell, and then reads the agreed price,
 * the haggle line on the screen and the store's good deals, bad deals and insults. No price can
 * mean that the keeper broke off, that the player left or that the keys ran out, and ended tells
 * the last case from the others.
 */
#include "catalogue/objects.h"
#include "stores/haggling.h"
#include "stores/keeper.h"
#include "stores/prices.h"
#include "support/fixture.h"
#include "terminal/messages.h"

#include <tuple>

namespace zovar {
namespace {

/// At Darg-Low's, over an item worth 1000. He sells from 1900 down to 1110 and hears no bid below 100;
/// he buys from 100 up to 890 and hears none above 1900. He takes nine insults, and has 10000 in his purse.
class Haggling : public Game {
protected:
    Haggling() { start_afresh(); }

    void start_afresh()
    {
        // This function hides that of the base class, which has to be called by its full name. The
        // store and the item are set up after it.
        Game::start_afresh();
        given_score(CHR, 18);
        clear_screen();
        opt_haggle = true;
        store.owner = 7;
        item = copy_object_kind(STORE_BRASS_LANTERN);
        item.cost = 1000;
    }

    std::optional<std::int32_t> buy(std::string_view keys) { return bargain(bargain_to_buy, keys); }
    std::optional<std::int32_t> sell(std::string_view keys) { return bargain(bargain_to_sell, keys); }

    /// The next concession will be neither larger nor smaller by chance.
    static void given_even_temper()
    {
        // The luck is chosen so that the next roll fits the condition. Two is the middle of the
        // rolls from 0 to 4, so it shifts the concession neither way.
        given_luck([] { return rand_below(5) == 2; });
    }

    // A reference to the game's own store, so the tests see the records that the bargaining
    // changes.
    store_rec& store = shops[ARMORY];
    object_rec item;
    bool ended = false;

private:
    std::optional<std::int32_t> bargain(decltype(bargain_to_buy) routine, std::string_view keys)
    {
        std::optional<std::int32_t> price;
        // False means that the keys ran out while the haggle was still going on.
        ended = run([&] { price = routine(store, item); }, keys);
        return price;
    }
};

TEST_F(Haggling, RaceAndLooksMoveEveryFigureAndEachStepRoundsDown)
{
    const auto as_tuple = [](const price_figures& figures) {
        return std::tuple(figures.opening_price, figures.final_price, figures.boldest_bid);
    };
    player.misc.race_index = GNOME; // 113%
    given_score(CHR, 3);            // 130%
    // For the opening price, 333 at 113% is 376, at the keeper's 190% it is 714, and at 130% it is
    // 928. Rounding just once at the end would give 929.
    item.cost = 333;
    EXPECT_EQ(as_tuple(figures_for_buying(store, item)), std::tuple(928, 542, 37));
    // Selling turns both percentages round, to 87% and 70%. That leaves 202 of the 333, and then
    // 10%, 89% and 190% of it give 20, 179 and 383.
    EXPECT_EQ(as_tuple(figures_for_selling(store, item)), std::tuple(20, 179, 383));
    // However cheap the item is, no figure falls below one coin.
    item.cost = 1;
    EXPECT_EQ(as_tuple(figures_for_buying(store, item)), std::tuple(1, 1, 1));
    EXPECT_EQ(as_tuple(figures_for_selling(store, item)), std::tuple(1, 1, 1));
}

TEST_F(Haggling, WithTheOptionOffReturnAcceptsTheFinalPriceHoweverHigh)
{
    opt_haggle = false;
    EXPECT_EQ(sell("\r"), 890);
    item.cost = 100'000;
    // The final price is 111% of the cost, and Return alone accepts it.
    EXPECT_EQ(buy("\r"), 111'000);
    EXPECT_THAT(said(), HasSubstr("What do you offer? [+111000]"));
    EXPECT_EQ(screen_line(HAGGLE_ROW), "Final offer :  111000");
    // A price that was not haggled over goes on neither side of the record.
    EXPECT_EQ(store.good_deals + store.bad_deals, 0);
}

TEST_F(Haggling, AGoodRecordSparesTheHaggleOverWhatIsCheapEnough)
{
    struct example {
        int good;
        int bad;
        bool at_once;
    };
    // Ten good deals are enough without a bad one, but thirteen are needed with one, so a bad deal
    // weighs as much as three good ones. At 32767 good deals the bad ones no longer matter.
    for (const auto [good, bad, at_once] : {example{9, 0, false},
                                            {10, 0, true},
                                            {12, 1, false},
                                            {13, 1, true},
                                            {0, 9, false},
                                            {32767, 32767, true}}) {
        store.good_deals = good;
        store.bad_deals = bad;
        EXPECT_EQ(buy("\r").has_value(), at_once) << good << " good, " << bad << " bad";
    }
}

TEST_F(Haggling, TheKeeperMatchesASmallStepAndPartOfALargeOne)
{
    struct example {
        bool buying;
        std::string_view bid;
        std::string_view price;
        std::string_view last_bid;
    };
    // The buyer's gap runs from 100 to 1900. A bid of 1000 covers 50% of it and brings 37% of the
    // 900 that remain, which is 333, and one coin more: 1900 - 334 = 1566. The sale is its mirror
    // image, with 100 + 334 = 434.
    for (const example& haggle : {
             example{true, "280\r", "Asking :  1737 ", "Your last offer : 280"},   // 10% of the gap
             example{true, "352\r", "Asking :  1714 ", "Your last offer : 352"},   // 14% brings 12%
             example{true, "1000\r", "Asking :  1566 ", "Your last offer : 1000"}, // 50% brings 37%
             example{false, "1000\r", "Offer :  434 ", "Your last bid 1000"},
         }) {
        start_afresh();
        given_even_temper();
        haggle.buying ? buy(haggle.bid) : sell(haggle.bid);
        EXPECT_THAT(screen_line(HAGGLE_ROW), testing::StartsWith(haggle.price));
        EXPECT_EQ(screen_line(HAGGLE_ROW).substr(39), haggle.last_bid);
        EXPECT_EQ(store.insults, 0);
    }
}

TEST_F(Haggling, OnlyTheFinalPriceIsAGoodBargainAndTriflesAreNoneAtAll)
{
    // Paying the opening price at once is a bad bargain, and so is anything else short of the
    // keeper's final price. These three deals make up the three bad ones below.
    EXPECT_EQ(buy("1900\r"), 1900);
    EXPECT_EQ(sell("100\r"), 100);
    EXPECT_EQ(buy("1899\r"), 1899); // the keeper gives up the last coin
    EXPECT_EQ(store.bad_deals, 3);

    // The final price would be 80100, but the purse holds 10000. Settling at that limit counts as
    // a good bargain.
    item.cost = 90'000; // the purse stops the keeper early, and Return then takes his final offer
    EXPECT_EQ(sell("90000\r\r"), 10'000);
    EXPECT_EQ(store.good_deals, 1);

    // The price is too low to go on the record, so the count of bad deals stays at three.
    item.cost = 5;
    EXPECT_EQ(buy("9\r"), 9);
    EXPECT_EQ(store.bad_deals, 3);
}

TEST_F(Haggling, AStepNeedsAFirstBidAndThenRepeats)
{
    // The step is refused before there is a bid, and the empty answer, the zero and the letter are
    // no bids either. Then 300 is heard despite the word after it, +100 makes it 400, and Return
    // repeats the step to reach 500.
    buy("+10\r\r0\rx\r 300 gold\r+100\r\r");
    EXPECT_THAT(said(), HasSubstr("You haven't even made your first offer yet!"));
    EXPECT_THAT(screen_line(HAGGLE_ROW), HasSubstr("Your last offer : 500"));
    EXPECT_EQ(top_line(), "What do you offer? [+100]");

    // A seller steps downwards: 1700, then 1600, and 1500 by the repeated step.
    sell("1700\r-100\r\r");
    EXPECT_THAT(screen_line(HAGGLE_ROW), HasSubstr("Your last bid 1500"));
    EXPECT_EQ(top_line(), "What price do you ask? [-100]");
    EXPECT_EQ(store.insults, 0);
}

TEST_F(Haggling, BidsOutOfRangeAreMisheardOrInsultHoweverLong)
{
    struct example {
        bool buying;
        std::string bid;
        int insults;
    };
    // This is 2 to the power of 32, plus 1900. Cut to 32 bits it would be the opening price and
    // close the deal.
    const std::string wraps_to_1900 = "4294969196";
    // A buyer who bids above the asking price is taken to be misheard, while one below 100 insults
    // the keeper. For a seller the two sides change places, and the last number would wrap round
    // to 100, the keeper's own first offer.
    for (const auto& [buying, bid, insults] : {example{true, "1901", 0},
                                               {true, wraps_to_1900, 0},
                                               {true, std::string(40, '9'), 0},
                                               {true, "99", 1},
                                               {false, "99", 0},
                                               {false, "1901", 1},
                                               {false, "4294967396", 1}}) {
        start_afresh();
        // Escape leaves the haggle after the bid, so one bid is judged at a time.
        const std::string keys = bid + "\r\033";
        EXPECT_EQ(buying ? buy(keys) : sell(keys), std::nullopt) << bid;
        EXPECT_TRUE(ended) << bid;
        EXPECT_EQ(store.insults, insults) << bid;
    }
}

TEST_F(Haggling, OneInsultTooManyLocksTheStoreWhicheverKindItIs)
{
    // The first bid is below what the keeper will hear. The second is allowed, but a step of 1 in
    // a gap of 1800 is an insult too.
    for (const std::string_view bid : {"99\r", "101\r"}) {
        start_afresh();
        store.insults = 9;
        // Both rolls have to be fixed: the temper for the small step, and the length of the
        // closure, where a roll of 1 on top of 2500 turns gives the 2501 below.
        given_luck([] { return rand_below(5) == 2 && rand_1_to(2500) == 1; });
        EXPECT_EQ(buy(bid), std::nullopt);
        EXPECT_TRUE(ended);
        EXPECT_THAT(said(), HasSubstr("This is getting nowhere.  I'm going home!   Come back tomorrow."));
        EXPECT_EQ(store.closed_until, game_turn + 2501);
        // Locking the store wipes out the insults and leaves one bad deal on the record.
        EXPECT_EQ(std::tuple(store.insults, store.bad_deals), std::tuple(0, 1));
    }
}

TEST_F(Haggling, AShortPurseIsTheFinalOfferAndGoesOnNoRecord)
{
    // The keeper's final price would be 178000, far above his purse, so the purse becomes the
    // limit and the deal is not counted.
    item.cost = 200'000;
    EXPECT_EQ(sell("\r10000\r"), 10'000);
    EXPECT_THAT(said(), HasSubstr("I have not the money to afford such a fine item."));
    EXPECT_EQ(screen_line(HAGGLE_ROW), "Final Offer :  10000");
    EXPECT_EQ(store.good_deals + store.bad_deals, 0);
}

TEST_F(Haggling, TheFourthFinalOfferEndsTheHaggleWithAnInsult)
{
    item.cost = 200'000;
    // Even the opening offer of 20000 is beyond the purse, so the keeper starts with his final
    // offer. Three bids above it bring him to the fourth, and there he breaks off.
    EXPECT_EQ(sell("300000\r200000\r100000\r"), std::nullopt);
    EXPECT_TRUE(ended);
    EXPECT_EQ(store.insults, 1);

    // A bid that both insults and exhausts the keeper leaves the store locked.
    store.insults = 9;
    // The last step is 6000 in a gap of 190000, about 3%, which is small enough to insult him just
    // as his patience with final offers runs out.
    sell("300000\r200000\r194000\r");
    EXPECT_TRUE(ended);
    EXPECT_TRUE(store_is_locked(store));
}

TEST_F(Haggling, CommentsPutEachPriceInItsPlace)
{
    // The luck picks one remark out of the list. The two prices have different digits and lengths,
    // so putting them in each other's place would show.
    given_luck([] { return rand_below(16) == 1; });
    run([] { haggle_buy_comment(12, 345, firmness::counter_offer); });
    EXPECT_EQ(top_line(), "12 is an insult!  Try 345 gold pieces.");

    given_luck([] { return rand_below(15) == 2; });
    run([] { haggle_sell_comment(345, 12, firmness::counter_offer); });
    EXPECT_EQ(top_line(), "345?  NEVER!  12 is more like it.");

    // A remark about a final offer names the keeper's price and leaves out the player's.
    given_luck([] { return rand_below(3) == 2; });
    run([] { haggle_sell_comment(345, 12, firmness::final_offer); });
    EXPECT_EQ(top_line(), "12 and that's final.");
}

} // namespace
} // namespace zovar
