/*
 * Plays visits to shops by feeding keys to store_command_loop, then checks the screen, the
 * messages and the state left behind. A test stocks the shelves or the pack and calls visit, which
 * yields true once the loop has returned and false when the keys ran out with the customer still
 * inside. The screen stays as it stood at that moment, so a page can be read after an unfinished
 * visit. Stock, insults, pack and gold are global and carry over from one visit to the next within
 * a test.
 */
#include "catalogue/objects.h"
#include "commands/store_screen.h"
#include "items/flavours.h"
#include "stores/stock.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using testing::EndsWith;
using testing::StartsWith;

/// Harvo's General Store, for a customer whose looks leave prices as they are.
class StoreScreen : public Game {
protected:
    StoreScreen()
    {
        given_score(CHR, 18);
        player.misc.gold = 1000;
    }

    void shelve(object_id kind, int entries = 1)
    {
        for (int added = 0; added < entries; ++added)
            stock_add(store, copy_object_kind(kind));
    }

    /// Says whether the visit has ended.
    bool visit(std::string_view keys, store_id id = GENERAL_STORE)
    {
        return run([id] { store_command_loop(id); }, keys);
    }

    store_rec& store = shops[GENERAL_STORE];
};

TEST_F(StoreScreen, ShowsOwnerStockGoldAndMenuAndThenTheMapAgain)
{
    shelve(STORE_RATION_OF_FOOD);
    shelve(STORE_BRASS_LANTERN);
    visit("");
    EXPECT_EQ(screen_text(), R"(


         Harvo the Honest       (Human)      General Store
   Item                                                     Asking Price
a) a Ration of Food.                                               5
b) a Brass Lantern with 7500 turns of light.                      61











                 Gold Remaining : 1000

You may:
 p) Purchase an item.           b) Browse store's inventory.
 s) Sell an item.               i/e/t/w/x) Inventory/Equipment Lists.
ESC) Exit from Building.        ^R) Redraw the screen.
)");
    EXPECT_TRUE(visit("\033"));
    EXPECT_THAT(screen_text(), HasSubstr("..@.."));
    EXPECT_THAT(screen_text(), Not(HasSubstr("Harvo")));
}

TEST_F(StoreScreen, TheSecondPageComesWithTheThirteenthEntryAndGoesWithIt)
{
    shelve(PICK, 12);
    visit("b");
    EXPECT_EQ(top_line(), "Entire inventory is shown.");

    // The lantern becomes the thirteenth entry and the sale turns to the second page, where it
    // stands alone on row 5. A page holds 12 entries, on rows 5 to 16, and row 17 tells that there
    // are more.
    carry(STORE_BRASS_LANTERN);
    visit("sa\r");
    EXPECT_THAT(screen_line(5), StartsWith("a) a Brass Lantern"));
    EXPECT_EQ(screen_line(6), "");
    EXPECT_THAT(screen_line(17), EndsWith("- cont. -"));

    // A new visit opens on the first page, so b turns to the second. The b after p lies outside
    // the range a-a and is passed over; a then takes the lantern.
    visit("bpba\r");
    EXPECT_THAT(said(), HasSubstr("(Items a-a, ESC to exit) Which item are you interested in?"));
    EXPECT_EQ(carried_items[0].kind, STORE_BRASS_LANTERN);
    EXPECT_THAT(screen_line(16), StartsWith("l) a Pick"));
    EXPECT_EQ(screen_line(17), "");
}

TEST_F(StoreScreen, BuyingOneOfAStackFixesThePriceOfTheRest)
{
    shelve(STORE_RATION_OF_FOOD);
    store.insults = 3;
    visit("pa\r");
    EXPECT_THAT(screen_line(5), EndsWith(" 3 [Fixed]"));

    // A fixed price does not follow charisma and is paid without a question, so no Return is
    // typed. Two purchases leave 1000 - 2 * 3 = 994 gold and 3 of the 5 rations, and take insults
    // from 3 to 1.
    given_score(CHR, 3);
    visit("pa");
    EXPECT_EQ(top_line(), "You have 2 Rations of Food. (a)");
    EXPECT_THAT(screen_line(18), EndsWith("Gold Remaining : 994"));
    EXPECT_EQ(store.stock[0].item.number, 3);
    EXPECT_EQ(store.insults, 1);
}

TEST_F(StoreScreen, RefusedPurchasesChangeNothingButTheKeepersTemper)
{
    visit("p");
    EXPECT_EQ(top_line(), "I am currently out of stock.");

    shelve(STORE_RATION_OF_FOOD);
    player.misc.gold = 2;
    visit("pa\r");
    EXPECT_THAT(top_line(), EndsWith("Liar!  You have not the gold!"));
    EXPECT_EQ(store.insults, 1);
    EXPECT_LT(store.stock[0].price, 0);
    EXPECT_EQ(pack_count, 0);

    // Shovels do not stack, so the loop ends once the slots are full.
    while (pack_count < PACK_SLOTS)
        carry(SHOVEL);
    visit("pa");
    EXPECT_EQ(top_line(), "You cannot carry that many different items.");
    EXPECT_EQ(player.misc.gold, 2);
    EXPECT_EQ(store.stock[0].item.number, 5);
}

TEST_F(StoreScreen, WhoeverIsThrownOutFindsTheDoorsLockedForAWhile)
{
    shelve(PICK);
    player.misc.gold = 0;
    store.insults = 12;
    EXPECT_TRUE(visit("pa\r"));

    // The doors are still locked in the turn closed_until itself and open one turn later, when the
    // visit is left unfinished inside.
    game_turn = store.closed_until;
    EXPECT_TRUE(visit(""));
    EXPECT_EQ(top_line(), "The doors are locked.");
    ++game_turn;
    EXPECT_FALSE(visit(""));
}

TEST_F(StoreScreen, SellingAnUnknownPotionFetchesLittleButTeachesItsFlavour)
{
    shops[TEMPLE].owner = 3;
    carry(POTION_OF_HEALING, 2);
    visit("sa\r", TEMPLE);
    EXPECT_THAT(said(), HasSubstr("You've sold a Potion of Healing."));
    EXPECT_THAT(screen_line(5), StartsWith("a) a Potion of Healing."));
    EXPECT_EQ(player.misc.gold, 1018);
    EXPECT_EQ(carried_items[0].number, 1);
    EXPECT_TRUE(flavour_is_known(carried_items[0]));
}

TEST_F(StoreScreen, TheKeeperRefusesWhatIsForeignWorthlessOrWithoutRoom)
{
    carry(LANCE);
    visit("s");
    EXPECT_EQ(top_line(), "You have nothing to sell to this store!");

    carry(STORE_BRASS_LANTERN).cost = 0;
    visit("sab");
    EXPECT_THAT(said(), HasSubstr("I do not buy such items."));
    EXPECT_THAT(said(), HasSubstr("I will not buy that!"));
    EXPECT_EQ(store.insults, 1);

    // With the shelves full the lantern is refused for want of room although its cost is still 0,
    // so room is looked at before worth.
    shelve(PICK, STOCK_SLOTS);
    visit("sb");
    EXPECT_THAT(top_line(), EndsWith("I have not the room in my store to keep it."));
    EXPECT_EQ(pack_count, 2);
    EXPECT_EQ(player.misc.gold, 1000);
}

TEST_F(StoreScreen, AnAmuletPutOnInsideRepricesThePage)
{
    shelve(STORE_BRASS_LANTERN);
    // Charisma falls from 18 to 18 - 15 = 3, which lifts the lantern from the 61 of the first test
    // to 79. Putting the amulet on uses the turn, so command_free ends false.
    carry(AMULET_OF_CHARISMA).p1 = -15;
    visit("Iwa\033");
    EXPECT_EQ(effective_score(CHR), 3);
    EXPECT_THAT(screen_line(5), EndsWith(" 79"));
    EXPECT_EQ(pending_item_cmd, 0);
    EXPECT_FALSE(command_free);
}

} // namespace
} // namespace zovar
