/*
 * Checks the lists of pack and equipment and the prompts that choose from them. The fixture's
 * choose and choose_any feed a string of keys to a prompt inside run and hand back the chosen
 * slot, or nothing if no choice was made. Pack letters follow slot numbers, while equipment
 * letters count only occupied slots. The tests then read the screen, what was said and
 * command_free, which is true after a prompt is declined or escaped.
 */
#include "items/item_prompt.h"
#include "support/fixture.h"
#include "terminal/screen.h"

namespace zovar {
namespace {

using ItemLists = Game;

class ItemPrompt : public Game {
protected:
    /// Slots a to d.
    static void given_pack()
    {
        for (const object_id kind : {SLIME_MOLD, FLASK_OF_OIL, IRON_SPIKE, RAT_SKELETON})
            carry(kind);
    }

    std::optional<int> choose(std::string_view keys, slot_range slots, slot_set allowed = EVERY_SLOT,
                              std::string_view refusal = {})
    {
        std::optional<int> slot;
        run([&] { slot = ask_item_letter("Which?", slots, allowed, refusal); }, keys);
        return slot;
    }

    std::optional<int> choose_any(std::string_view keys)
    {
        std::optional<int> slot;
        run([&] { slot = ask_carried_item("Which?"); }, keys);
        return slot;
    }
};

TEST_F(ItemLists, StandAgainstTheRightEdgeWithTheWeightOfEachStack)
{
    carry(HARD_BISCUIT, 7);
    carry(FLASK_OF_OIL);
    carry(IRON_SPIKE, 12);
    wipe_from_row(0);
    // slot_set reads its digits from the right, so this is slots 0 and 2. Both rows are 30
    // characters long and fill columns 49 to 78; without weights they would fit further right, but
    // 50 is the furthest start allowed.
    EXPECT_EQ(list_pack_items({0, 2}, weights::shown, 50, slot_set("101")), 49);
    EXPECT_EQ(screen_line(1).substr(49), "  a) 7 Hard Biscuits.   1.4 lb");
    EXPECT_EQ(screen_line(2).substr(49), "  c) 12 Iron Spikes.   12.0 lb");
    EXPECT_EQ(list_pack_items({0, 2}, weights::hidden, 50), 50);
}

TEST_F(ItemLists, ALongLineLosesItsMarginAndItsEnd)
{
    object_rec& torch = wear(STORE_WOODEN_TORCH, SLOT_LIGHT);
    torch.inscription = "for the deep";
    torch.known_bits = KN_MAGIC_FELT;
    // The row needs more than 79 columns, so it starts at 0, drops the two-space margin and cuts
    // the description to leave room for the weight. Without the weight the same row is exactly 79
    // characters and keeps its end.
    EXPECT_EQ(list_worn_items(weights::shown, 50), 0);
    EXPECT_EQ(screen_line(1),
              "a) Light source  : a Wooden Torch with 4000 turns of light {magik for t  3.0 lb");
    EXPECT_EQ(screen_line(2), "");
    list_worn_items(weights::hidden, 50);
    EXPECT_EQ(screen_line(1),
              "a) Light source  : a Wooden Torch with 4000 turns of light {magik for the deep}");
}

TEST_F(ItemLists, AWeaponTooHeavyIsJustLifted)
{
    wear(PICK, SLOT_WEAPON);
    for (const auto& [strength, label] : {std::pair{10, "a) Wielding      : "}, {9, "a) Just lifting  : "}}) {
        given_score(STR, strength);
        list_worn_items(weights::hidden, 50);
        EXPECT_THAT(screen_line(1), HasSubstr(label));
    }
}

TEST_F(ItemPrompt, RingsAtEveryKeyOutsideTheRange)
{
    given_pack();
    opt_beep = true;
    // The literal is split because \xffc would be read as a single hex escape.
    EXPECT_EQ(choose("ad/7 \xff"
                     "c",
                     {1, 2}),
              2);
    EXPECT_EQ(terminal.top_lines.front(), "(Items b-c, 0-9, * for inventory list, ESC to exit) Which?");
    EXPECT_EQ(terminal.bells, 5);
    EXPECT_FALSE(command_free);
    EXPECT_EQ(top_line(), "");
}

TEST_F(ItemPrompt, ACapitalAsksFirst)
{
    given_pack();
    EXPECT_EQ(choose("By", {0, 3}), 1);
    EXPECT_THAT(said(), HasSubstr("Try a Flask of Oil? [y/n]"));
    EXPECT_EQ(choose("Bn", {0, 3}), std::nullopt);
    EXPECT_TRUE(command_free);
}

TEST_F(ItemPrompt, ADigitChoosesByInscriptionWithinTheRange)
{
    given_pack();
    carried_items[0].inscription = "3";
    carried_items[1].inscription = "31";
    carried_items[2].inscription = "3";
    // Slot 0 matches but lies outside the range, and "31" in slot 1 is not the digit 3, so slot 2
    // is taken.
    EXPECT_EQ(choose("3", {1, 3}), 2);
    EXPECT_EQ(choose("3", {1, 1}), std::nullopt);
}

TEST_F(ItemPrompt, WhatIsNotAllowedIsNeitherListedNorTaken)
{
    given_pack();
    // Bits 1 and 3 are set, so b and d are listed and a is refused.
    choose("*a", {0, 3}, slot_set("1010"), "Not that.");
    EXPECT_THAT(said(), HasSubstr("Not that.  -more-\n(Items a-d, 0-9, ESC to exit) Which?"));
    EXPECT_THAT(screen_line(1), HasSubstr("b) a Flask of Oil."));
    EXPECT_THAT(screen_line(2), HasSubstr("d) a Rat Skeleton."));
}

TEST_F(ItemPrompt, TheEquipmentsLettersSkipEmptySlots)
{
    given_pack();
    wear(STILETTO, SLOT_WEAPON);
    wear(ROBE, SLOT_BODY);
    wear(PICK, SLOT_SPARE_WEAPON);
    EXPECT_EQ(choose_any("/b"), SLOT_BODY);
    EXPECT_EQ(said(), "(Inven: a-d, 0-9, * to see, / for Equip, or ESC) Which?\n"
                      "(Equip: a-c, * to see, / for Inven, or ESC) Which?\n");
    EXPECT_EQ(choose_any("/dc"), SLOT_SPARE_WEAPON);
    EXPECT_EQ(choose_any("//d"), 3);
}

TEST_F(ItemPrompt, ListsReplaceEachOtherAndLeaveNoTrace)
{
    given_pack();
    wear(STILETTO, SLOT_WEAPON);
    const std::string before = screen_text();
    choose_any("**//\x1b");
    EXPECT_EQ(screen_text(), before);
    EXPECT_TRUE(command_free);

    carried_items[0].inscription = "a long story";
    carried_items[0].known_bits = KN_MAGIC_FELT | KN_CURSE_FELT | KN_NO_CHARGES;
    choose_any("*/");
    EXPECT_THAT(screen_text(), HasSubstr("a) Wielding"));
    // Only blanks or wall may stand before the shorter equipment row, so nothing is left of the
    // wide pack list it replaced.
    EXPECT_THAT(screen_line(1), testing::ContainsRegex("^[ #]+a\\) Wielding"));
    EXPECT_THAT(screen_text(), Not(HasSubstr("Skeleton")));
}

TEST_F(ItemPrompt, AnEmptySideCannotBeChosenFrom)
{
    choose_any("");
    EXPECT_EQ(said(), "You are not carrying anything.");

    wear(CLOAK, SLOT_CLOAK);
    // The x answers the -more- prompt and the a then picks the cloak; in "/ab" below, the a is
    // used up the same way.
    EXPECT_EQ(choose_any("/xa"), SLOT_CLOAK);
    EXPECT_THAT(said(), HasSubstr("But you're not carrying anything -more-"));

    start_afresh();
    given_pack();
    EXPECT_EQ(choose_any("/ab"), 1);
    EXPECT_THAT(said(), HasSubstr("But you're not using anything -more-\n(Inven: a-d"));
}

} // namespace
} // namespace zovar
