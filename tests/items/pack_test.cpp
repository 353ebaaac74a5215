/*
 * Exercises the list of carried items: where a new item lands, what it stacks with, how stacks
 * shrink, and what learning a flavour or an elemental attack does to them. A test fills the pack
 * through carry or pack_insert, acts on it by slot number, then compares kinds and counts in slot
 * order. The fixture's destructor adds a check of the recorded weight and of the unused slots, so
 * a test can fail after its own expectations have passed.
 */
#include "catalogue/objects.h"
#include "items/flavours.h"
#include "items/fragility.h"
#include "items/pack.h"
#include "support/fixture.h"

#include <vector>

namespace zovar {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Pack : public Game {
protected:
    // Runs before the Game base is torn down, so the globals still hold what the test left.
    // Failures are reported with EXPECT because a fatal assertion cannot be used in a destructor.
    ~Pack() override
    {
        int weight = 0;
        // The sum covers the whole array, worn slots included, so pack_weight has to count
        // equipment as well as the pack.
        for (const object_rec& item : carried_items)
            weight += item.total_weight();
        EXPECT_EQ(pack_weight, weight);
        // The comparison works both ways: a slot below pack_count must differ from a blank record,
        // and one from pack_count on must equal it. With two stacks, slots 0 and 1 are filled and
        // slot 2 onwards is blank, so a removal has to wipe the slot it vacates.
        for (int slot = 0; slot < PACK_SLOTS; ++slot)
            EXPECT_EQ(carried_items[slot] == object_rec{}, slot >= pack_count) << "slot " << slot;
    }
};

std::vector<std::pair<object_id, int>> stacks()
{
    std::vector<std::pair<object_id, int>> contents;
    for (const object_rec& stack : pack_items())
        contents.emplace_back(stack.kind, stack.number);
    return contents;
}

// Replaces the known bits outright, which is what keeps a bought potion apart from a found one of
// the same kind.
object_rec bought(object_id kind, int count = 1)
{
    object_rec item = copy_object_kind(kind);
    item.number = count;
    item.known_bits = KN_FROM_STORE;
    return item;
}

TEST_F(Pack, SortsByCategoryButLeavesFlavoursInTheOrderTheyCame)
{
    // The books and blades arrive out of order and get sorted, the last book even moving to the
    // front. The two potions stay as they came, poison before water.
    for (const object_id kind :
         {SABRE, POTION_OF_POISON, MAGICK_I, STILETTO, POTION_OF_WATER, BEGINNERS_MAGICK})
        carry(kind);
    EXPECT_THAT(stacks(), ElementsAre(Pair(BEGINNERS_MAGICK, 1), Pair(MAGICK_I, 1), Pair(POTION_OF_POISON, 1),
                                      Pair(POTION_OF_WATER, 1), Pair(STILETTO, 1), Pair(SABRE, 1)));

    // A run includes its last slot: the two potions fill slots 2 and 3, and the pair is (2, 3),
    // not (2, 4).
    const auto ends = [](slot_range run) { return std::pair(run.first, run.last); };
    EXPECT_THAT(ends(pack_run(TV_POTION_1, TV_POTION_2)), Pair(2, 3));
    EXPECT_THAT(ends(pack_run(TV_SWORD)), Pair(4, 5));
    EXPECT_TRUE(pack_run(TV_WAND).empty());
}

TEST_F(Pack, OnlyWhatIsAlikeStacks)
{
    const auto with_p1 = [](object_id kind, std::int16_t p1) {
        object_rec item = bought(kind);
        item.p1 = p1;
        return item;
    };
    const struct {
        std::string_view story;
        object_rec first, second;
        bool joins;
    } cases[] = {
        {"weapons", bought(STILETTO), bought(STILETTO), false},
        {"a kind and its repeat", bought(RATION_OF_FOOD_2), bought(STORE_RATION_OF_FOOD), true},
        {"unknown potions", copy_object_kind(POTION_OF_SLEEP), copy_object_kind(POTION_OF_SLEEP), true},
        {"found and bought", copy_object_kind(POTION_OF_SLEEP), bought(POTION_OF_SLEEP), false},
        {"one bundle", with_p1(ARROW, 7), with_p1(ARROW, 7), true},
        {"two bundles", with_p1(ARROW, 7), with_p1(ARROW, 8), false},
        {"a used torch", with_p1(STORE_WOODEN_TORCH, 4000), with_p1(STORE_WOODEN_TORCH, 3999), false},
        {"up to the limit", bought(HARD_BISCUIT, 250), bought(HARD_BISCUIT, 5), true},
        {"beyond it", bought(HARD_BISCUIT, 250), bought(HARD_BISCUIT, 6), false},
    };
    for (const auto& [story, first, second, joins] : cases) {
        // The pack is filled up with cloaks, which take a slot apiece, so pack_can_take can
        // succeed only by joining the first stack. At the limit, 250 and 5 make 255 and join,
        // while 250 and 6 would make 256 and do not.
        start_afresh();
        pack_insert(first);
        while (pack_count < PACK_SLOTS)
            carry(CLOAK);
        ASSERT_EQ(pack_can_take(second), joins) << story;

        // Giving up one cloak frees a slot, so the second item can go in whether or not it joins.
        // Its stack then shows the sum or just its own number.
        pack_decrement(pack_run(TV_CLOAK).first);
        const int slot = pack_insert(second);
        EXPECT_EQ(carried_items[slot].number, second.number + (joins ? first.number : 0)) << story;
    }
}

TEST_F(Pack, TorchesLeaveOneByOneAndArrowsAllAtOnce)
{
    carry(STORE_WOODEN_TORCH, 3);
    carry(ARROW, 20);
    carry(RAT_SKELETON);
    // Carrying may raise the flag too, so it is cleared here to make sure that the removals are
    // what set it.
    clear_status(ST_RECHECK_WEIGHT);
    pack_decrement(0);
    // Takes all 20 arrows in one call, and the skeleton moves up from slot 2 to slot 1.
    pack_decrement(1);
    EXPECT_THAT(stacks(), ElementsAre(Pair(STORE_WOODEN_TORCH, 2), Pair(RAT_SKELETON, 1)));
    EXPECT_TRUE(has_status(ST_RECHECK_WEIGHT));
}

TEST_F(Pack, UsingOneUpSaysWhatIsLeft)
{
    carry(FLASK_OF_OIL, 2);
    // Both passes use slot 0: the first goes from two flasks to one, the second empties the pack.
    for (const std::string_view report : {"You have a Flask of Oil.", "You have no more Flasks of Oil."}) {
        run([] { use_up_item(0); });
        EXPECT_EQ(said(), report);
    }
    EXPECT_EQ(pack_count, 0);
}

TEST_F(Pack, LearningAFlavourJoinsTheFoundToTheBought)
{
    object_rec found = copy_object_kind(POTION_OF_SLEEP);
    found.number = 2;
    // Covers both orders, with the found potions before or after the bought ones. The merged stack
    // of 2 + 3 = 5 ends in slot 1 either way, so learn_flavour returns 1 even when it was given
    // slot 3.
    for (const int found_slot : {1, 3}) {
        start_afresh();
        carry(MAGICK_I);
        pack_insert(found_slot == 1 ? found : bought(POTION_OF_SLEEP, 3));
        carry(POTION_OF_WATER);
        pack_insert(found_slot == 3 ? found : bought(POTION_OF_SLEEP, 3));
        carry(CLOAK);

        run([&] { EXPECT_EQ(learn_flavour(found_slot), 1); });
        EXPECT_EQ(said(), "You combine similar objects from the shop and dungeon.");
        EXPECT_THAT(stacks(), ElementsAre(Pair(MAGICK_I, 1), Pair(POTION_OF_SLEEP, 5),
                                          Pair(POTION_OF_WATER, 1), Pair(CLOAK, 1)));
    }
}

TEST_F(Pack, LearningNeverOverfillsAStack)
{
    // 200 and 56 make 256, one more than a stack can hold, so the two stay apart although learning
    // has made them alike.
    pack_insert(bought(SCROLL_OF_LIGHT, 200));
    carry(SCROLL_OF_LIGHT, 56);
    EXPECT_EQ(learn_flavour(1), 1);
    EXPECT_THAT(stacks(), ElementsAre(Pair(SCROLL_OF_LIGHT, 200), Pair(SCROLL_OF_LIGHT, 56)));
}

TEST_F(Pack, WhatIsBoughtTeachesNothingAboutItsLook)
{
    EXPECT_EQ(learn_flavour(pack_insert(bought(POTION_OF_SLEEP))), 0);
    EXPECT_FALSE(flavour_is_known(copy_object_kind(POTION_OF_SLEEP)));
}

TEST_F(Pack, LearningAWornRingRevealsItsCurseAndMovesNothing)
{
    carry(RING_OF_WOE);
    const object_rec& worn = wear(RING_OF_WOE, SLOT_LEFT_RING);
    EXPECT_EQ(learn_flavour(SLOT_LEFT_RING), SLOT_LEFT_RING);
    // An exact comparison: the curse is the sole thing known about this ring, while its flavour is
    // now known for the one in the pack.
    EXPECT_EQ(worn.known_bits, KN_CURSE_FELT);
    EXPECT_TRUE(flavour_is_known(carried_items[0]));
    EXPECT_THAT(stacks(), ElementsAre(Pair(RING_OF_WOE, 1)));
}

TEST_F(Pack, AnElementRuinsOneOfAStackAndSparesTheStackThatMovesUp)
{
    carry(FLASK_OF_OIL, 3);
    carry(POTION_OF_WATER);
    carry(POTION_OF_SLEEP);
    carry(CLOAK);
    // A chance of 101 beats any roll from 1 to 100. Oil loses one flask, then the water in slot 1
    // is used up and the sleep potion moves into its place. That potion gets no roll of its own
    // and the cloak is not open to frost, hence two draws and two losses.
    EXPECT_EQ(draws_made_by([] { EXPECT_EQ(ruin_pack_items(item_hurt_by_frost, 101), 2); }), 2);
    EXPECT_THAT(stacks(), ElementsAre(Pair(FLASK_OF_OIL, 2), Pair(POTION_OF_SLEEP, 1), Pair(CLOAK, 1)));
}

TEST_F(Pack, ARollEqualToTheChanceRuinsNothing)
{
    carry(FLASK_OF_OIL);
    // The roll must be below the chance to do harm, so a 5 against a chance of 5 spares the flask.
    given_luck([] { return rand_1_to(100) == 5; });
    EXPECT_EQ(ruin_pack_items(item_hurt_by_frost, 5), 0);
}

} // namespace
} // namespace zovar
