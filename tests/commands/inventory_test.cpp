/*
 * Checks the inventory screen: listing, wearing, taking off, dropping and swapping weapons. type()
 * hands its first key to item_screen_loop as the command and queues the others. A command that
 * takes a turn may leave something to resume in pending_item_cmd, and go_on() enters the loop
 * again with it; 0 means that nothing is left. The tests then compare messages, screen and
 * carried_items, which holds the pack from index 0 and the equipment under the SLOT_ indices.
 */
#include "catalogue/objects.h"
#include "commands/inventory.h"
#include "items/naming.h"
#include "support/fixture.h"
#include "terminal/screen.h"

namespace zovar {
namespace {

using testing::EndsWith;

class InventoryCommand : public Game {
protected:
    /// The first key is the command's own. Says whether the command has ended.
    bool type(std::string_view keys)
    {
        return run([keys] { item_screen_loop(keys.front()); }, keys.substr(1));
    }

    /// The same for a command that goes on after its turn.
    bool go_on(std::string_view keys = {})
    {
        return run([] { item_screen_loop(pending_item_cmd); }, keys);
    }

    static void fill_pack()
    {
        given_score(STR, 18);
        // The loop ends only because each skeleton takes a slot of its own instead of joining a
        // stack.
        while (pack_count < PACK_SLOTS)
            carry(RAT_SKELETON);
    }

    static const object_rec& underfoot() { return object_at(player_position()); }
};

TEST_F(InventoryCommand, RefusalsSayWhyAndTakeNoTime)
{
    const auto nothing = [] {};
    const auto cursed_sword = [] { wear(STILETTO, SLOT_WEAPON).flags |= IF_CURSED; };
    struct example {
        // Runs after start_afresh(), so no row inherits items from the one before.
        std::function<void()> scene;
        std::string_view keys;
        std::string_view refusal;
    };
    for (const example& refused : {
             example{nothing, "i", "You are not carrying anything."},
             {nothing, "e", "You are not using any equipment."},
             {nothing, "t", "You are not using any equipment."},
             {nothing, "d", "But you're not carrying anything."},
             {nothing, "x", "But you are wielding no weapons."},
             {[] {
                  carry(FINE_ALE);
                  carry(RAT_SKELETON);
              },
              "w", "You have nothing to wear or wield."},
             {[] {
                  carry(PICK);
                  // The player's own square is taken, which leaves nowhere to put the pick.
                  given_object(FINE_ALE, player_position());
              },
              "d", "There's no room to drop anything here."},
             {[] {
                  fill_pack();
                  wear(CLOAK, SLOT_CLOAK);
              },
              "t", "You will have to drop something first."},
             {cursed_sword, "x", "The Dagger (Stiletto) you are wielding appears to be cursed."},
             {cursed_sword, "ta\033", "Hmmm, it seems to be cursed."},
             {cursed_sword, "da\033", "Hmmm, it seems to be cursed."},
             {[] {
                  wear(CLOAK, SLOT_CLOAK).flags |= IF_CURSED;
                  carry(CLOAK);
              },
              "wa\033", "The Cloak you are wearing appears to be cursed."},
         }) {
        start_afresh();
        refused.scene();
        // A copy of everything carried, to show that a refusal moves and changes nothing.
        const auto before = carried_items;
        EXPECT_TRUE(type(refused.keys)) << refused.refusal;
        EXPECT_THAT(said(), HasSubstr(refused.refusal));
        EXPECT_TRUE(command_free) << refused.refusal;
        EXPECT_TRUE(carried_items == before) << refused.refusal;
    }
}

TEST_F(InventoryCommand, ListsReplaceEachOtherOverTheMapWhichComesBack)
{
    carry(STORE_RATION_OF_FOOD, 3);
    // Taken before any list is drawn, to compare with the screen once the lists are closed.
    const std::string map = screen_text();
    type("i");
    EXPECT_EQ(top_line(), "You are carrying 3.0 pounds. Your capacity is 174.0 pounds. In your pack is -");
    EXPECT_THAT(screen_line(1), HasSubstr("a) 3 Rations of Food."));
    EXPECT_THAT(screen_line(2), EndsWith("e/i/t/w/x/d/?/ESC:"));

    opt_show_weights = false;
    type("i?I");
    EXPECT_THAT(said(), HasSubstr("Allowed commands:"));
    EXPECT_EQ(top_line(), "You are carrying 3.0 pounds. In your pack there is -");
    EXPECT_THAT(screen_text(), Not(HasSubstr("drop object")));
    EXPECT_THAT(screen_line(8), EndsWith("e/i/t/w/x/d/?/ESC:"));

    start_afresh();
    carry(STORE_RATION_OF_FOOD, 3);
    EXPECT_TRUE(type("i?\033"));
    EXPECT_EQ(screen_text(), map);
}

TEST_F(InventoryCommand, EachSortOfItemGoesToItsSlot)
{
    for (const auto& [kind, slot] : {std::pair{IRON_SPIKE, SLOT_WEAPON},
                                     {SLING, SLOT_WEAPON},
                                     {PICK, SLOT_WEAPON},
                                     {BRASS_LANTERN, SLOT_LIGHT},
                                     {SOFT_LEATHER_BOOTS, SLOT_FEET},
                                     {GAUNTLETS, SLOT_HANDS},
                                     {CLOAK, SLOT_CLOAK},
                                     {METAL_CAP, SLOT_HEAD},
                                     {SMALL_METAL_SHIELD, SLOT_ARM},
                                     {CHAIN_MAIL, SLOT_BODY},
                                     {ROBE, SLOT_BODY},
                                     {AMULET_OF_ADORNMENT, SLOT_NECK},
                                     {RING_OF_ADORNMENT, SLOT_RIGHT_RING}}) {
        start_afresh();
        carry(kind);
        EXPECT_TRUE(type("wa"));
        EXPECT_EQ(carried_items[slot].kind, kind);
        // With a single item worn, the armour class must be that item's own, counted once.
        EXPECT_EQ(player.misc.base_ac, object_kinds[kind].ac);
        EXPECT_FALSE(command_free);
        EXPECT_EQ(pending_item_cmd, 0);
    }
}

TEST_F(InventoryCommand, OneTorchIsLitButAllArrowsAreWielded)
{
    // With 9 turns left this torch cannot join the fresh ones, so taking it off needs a free slot
    // in the pack.
    wear(STORE_WOODEN_TORCH, SLOT_LIGHT).p1 = 9;
    carry(STORE_WOODEN_TORCH, 5);
    carry(ARROW, 20);
    type("wb");
    EXPECT_EQ(top_line(), "You are wielding 20 Arrows (1d4). (a)");

    fill_pack();
    type("wa");
    EXPECT_THAT(said(), HasSubstr("You will have to drop something first."));

    // Dropping one skeleton makes the room that the old torch needs.
    type("dv");
    type("wa");
    EXPECT_THAT(said(), HasSubstr("Light source was a Wooden Torch with 9 turns of light. (b)"));
    EXPECT_THAT(said(), HasSubstr("Your light source is a Wooden Torch with 4000 turns of light. (b)"));
    EXPECT_EQ(carried_items[0].number, 4);
}

TEST_F(InventoryCommand, AThirdRingAsksForAHand)
{
    struct example {
        std::string_view keys;
        int replaced;
    };
    // l and r choose at once, a capital waits for a y, and ? is ignored. In the last row the
    // escapes leave the new ring in the pack at index 0.
    for (const auto [keys, replaced] : {example{"wal", SLOT_LEFT_RING},
                                        {"wa?r", SLOT_RIGHT_RING},
                                        {"waLy", SLOT_LEFT_RING},
                                        {"waLnRy", SLOT_RIGHT_RING},
                                        {"wa\033\033", 0}}) {
        start_afresh();
        wear(RING_OF_ADORNMENT, SLOT_LEFT_RING);
        wear(RING_OF_ADORNMENT, SLOT_RIGHT_RING);
        carry(RING_OF_RESIST_FIRE);
        EXPECT_TRUE(type(keys)) << keys;
        EXPECT_EQ(carried_items[replaced].kind, RING_OF_RESIST_FIRE) << keys;
    }
}

TEST_F(InventoryCommand, ACurseIsFeltAtOnce)
{
    carry(RING_OF_WEAKNESS);
    type("wa");
    EXPECT_THAT(said(), HasSubstr("Oops! It feels deathly cold!"));
    EXPECT_THAT(objdes(carried_items[SLOT_RIGHT_RING]), HasSubstr("{damned}"));
    EXPECT_EQ(carried_items[SLOT_RIGHT_RING].cost, -1);
    EXPECT_EQ(effective_score(STR), 7);
}

TEST_F(InventoryCommand, ItemsAreChosenByLetterInscriptionOrConfirmedCapital)
{
    carry(FINE_ALE).inscription = "1";
    carry(CLOAK);
    carry(PICK).inscription = "1";
    // The ale at a cannot be worn, there is no equipment for / to show and nothing is inscribed 2,
    // so these keys choose nothing. B asks for confirmation, and after n the command still waits
    // for a choice.
    EXPECT_FALSE(type("wa/2Bn"));
    EXPECT_THAT(said(), HasSubstr("Wear/Wield a Cloak"));
    EXPECT_EQ(top_line(), "(b-c, * to list, 0-9, space to break, ESC to exit) Wear/Wield which one?");
    // The ale carries the same inscription, but it is passed over because it cannot be worn.
    type("w1");
    EXPECT_EQ(carried_items[SLOT_WEAPON].kind, PICK);

    type("d*/");
    EXPECT_EQ(top_line(), "(a-a, / for Inven, space to break, ESC to exit) Throw off which one?");
    EXPECT_THAT(screen_line(1), HasSubstr("a) Wielding"));
    // / turns from the pack to the equipment, where A is the wielded pick.
    type("d/Ay");
    EXPECT_EQ(underfoot().kind, PICK);
    EXPECT_EQ(equipment_count, 0);
}

TEST_F(InventoryCommand, DroppingAStackAsksHowMuch)
{
    // y drops the whole stack and n a single one, while ? and escape call it off without a turn.
    for (const auto& [keys, dropped] : {std::pair{"day", 3}, {"dAn", 1}, {"da?", 0}, {"da\033", 0}}) {
        start_afresh();
        carry(FINE_ALE, 3);
        EXPECT_TRUE(type(keys));
        EXPECT_THAT(said(), HasSubstr("Drop all 3 Pints of Fine Ale? [y/n]"));
        EXPECT_EQ(underfoot().number, dropped);
        EXPECT_EQ(carried_items[0].number, 3 - dropped);
        EXPECT_EQ(command_free, dropped == 0);
    }
}

TEST_F(InventoryCommand, TheSpareWeaponLendsNoPowers)
{
    object_rec sword = copy_object_kind(STILETTO);
    sword.flags = IF_STR;
    sword.p1 = 2;
    // As a spare the sword must not lend its bonus of 2: the score is 14 while it is the primary
    // weapon and 12 once x has put it back.
    wear(sword, SLOT_SPARE_WEAPON);
    type("x");
    EXPECT_EQ(top_line(), "Primary weapon   : a Dagger (Stiletto) (1d4).");
    EXPECT_EQ(effective_score(STR), 14);
    type("x");
    EXPECT_EQ(top_line(), "No primary weapon.");
    EXPECT_EQ(effective_score(STR), 12);
    EXPECT_FALSE(command_free);
}

TEST_F(InventoryCommand, AfterItsTurnAChoiceGoesOnUnaskedUnlessSomethingWasShown)
{
    for (const object_id kind : {ROBE, METAL_CAP, CLOAK})
        carry(kind);
    // Wearing the item takes the list down again, so no name from it is left on the screen.
    EXPECT_TRUE(type("w*a"));
    EXPECT_THAT(screen_text(), Not(HasSubstr("Cloak")));

    EXPECT_TRUE(go_on("a"));
    EXPECT_THAT(said(), testing::StartsWith("(a-b, 0-9, space to break, ESC to exit) Wear/Wield which one?"));

    // Redrawing counts as showing something, so the command now asks whether to go on before it
    // offers a choice.
    refresh_screen();
    EXPECT_TRUE(go_on("ya"));
    EXPECT_THAT(said(), HasSubstr("Continuing with inventory command?"));
    EXPECT_EQ(equipment_count, 3);

    go_on();
    EXPECT_EQ(top_line(), "You have nothing you could wield.");
}

TEST_F(InventoryCommand, AfterADropOnlyAnUndisturbedListComesBack)
{
    for (const bool disturbed : {false, true}) {
        start_afresh();
        carry(CLOAK);
        type("ida");
        // This can only raise the flag, so a touch made by the drop itself still counts.
        screen_touched = screen_touched || disturbed;
        // A disturbed screen ends the command; otherwise the list returns and waits for a key, so
        // go_on() gives false.
        EXPECT_EQ(go_on(), disturbed);
        EXPECT_EQ(top_line(), disturbed ? "" : "You are carrying 0.0 pounds. In your pack there is nothing.");
        EXPECT_EQ(pending_item_cmd, 0);
    }
}

TEST_F(InventoryCommand, WhatNoLongerFitsThePackMayBeThrownOff)
{
    for (const auto& [kind, slot] : {std::pair{METAL_CAP, SLOT_HEAD}, {ROBE, SLOT_BODY}, {CLOAK, SLOT_CLOAK}})
        wear(kind, slot);
    fill_pack();
    type("da");
    // Takes the dropped skeleton off the square, so that the robe can fall there later.
    cell_at(player_position()).object = NO_OBJECT;
    // The cap goes into the slot just freed, and the pack is full again.
    type("eta");
    EXPECT_EQ(carried_items[0].kind, METAL_CAP);

    // The robe is chosen twice: n declines to drop it, then y lets it fall to the floor.
    EXPECT_TRUE(go_on("anay"));
    EXPECT_THAT(said(), HasSubstr("You can't carry it.  Drop it? [y/n]"));
    EXPECT_EQ(underfoot().kind, ROBE);
    EXPECT_EQ(pending_item_cmd, ' ');

    // Now the robe fills the square, so the cloak can be neither carried nor dropped and stays on.
    go_on("ta");
    EXPECT_THAT(said(), HasSubstr("You can't carry it.  -more-"));
    EXPECT_EQ(equipment_count, 1);
}

} // namespace
} // namespace zovar
