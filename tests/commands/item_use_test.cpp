/*
 * Runs the five commands that use items (eat, potion, scroll, staffs and wands) with scripted
 * keys, and checks messages, charges, learnt flavours and whether the turn was free. A test puts
 * items in the pack, runs a command with the letter of an item and any further answers, then reads
 * the player's state. Where chance matters, given_luck is handed a condition on the coming draws.
 */
#include "catalogue/objects.h"
#include "commands/devices.h"
#include "commands/eat.h"
#include "commands/quaff.h"
#include "commands/read.h"
#include "items/flavours.h"
#include "items/naming.h"
#include "support/fixture.h"
#include "support/invariants.h"

namespace zovar {
namespace {

using UsingItems = Game;

// Asks about a fresh copy of the kind, so marks on the carried item itself make no difference.
bool is_learnt(object_id kind)
{
    return flavour_is_known(copy_object_kind(kind));
}

object_rec& carry_device(object_id kind, int charges)
{
    // So high that using the device does not fail for want of skill. Tests about failure must
    // lower it after this call, or it would be overwritten.
    player.misc.save_skill = 30'000;
    object_rec& device = carry(kind);
    device.p1 = static_cast<std::int16_t>(charges);
    return device;
}

// Three stages for each command: an empty pack, a pack with only a cloak, and the right item with
// Escape as the answer. The final count of 2 is the cloak and the unused item.
TEST_F(UsingItems, HavingNothingToUseOrBackingOutIsFree)
{
    const struct {
        void (*command)();
        object_id item;
        std::string_view if_none;
    } cases[] = {
        {eat, RATION_OF_FOOD, "You are not carrying any food."},
        {potion, POTION_OF_HEROISM, "You are not carrying any potions."},
        {scroll, SCROLL_OF_BLESSING, "You are not carrying any scrolls!"},
        {staffs, STAFF_OF_LIGHT, "You are not carrying any staffs."},
        {wands, WAND_OF_LIGHT, "You are not carrying any wands."},
    };
    for (const auto& [command, item, if_none] : cases) {
        start_afresh();
        run(command);
        EXPECT_THAT(said(), HasSubstr("not carrying anything"));
        carry(CLOAK);
        run(command);
        EXPECT_EQ(said(), if_none);
        EXPECT_TRUE(command_free);
        carry(item);
        EXPECT_TRUE(run(command, "\033"));
        EXPECT_TRUE(command_free);
        EXPECT_EQ(pack_count, 2);
    }
}

// The first potion, of level 5 for a player of level 2, brings 3 experience. The second brings
// none, as the kind is known by then.
TEST_F(UsingItems, ANoticedEffectTeachesTheFlavourForExperienceOnce)
{
    player.misc.level = 2;
    carry(POTION_OF_HEROISM, 2).level = 5;
    run(potion, "a");
    EXPECT_FALSE(command_free);
    EXPECT_TRUE(is_learnt(POTION_OF_HEROISM));
    EXPECT_EQ(player.misc.exp, 3);
    EXPECT_THAT(top_line(), HasSubstr("You have a Potion of Heroism."));

    // Only 7 below the top of a signed 16-bit number, so a longer addition has to stop at 32,767
    // and not wrap round to a negative count.
    player.status.hero_turns = 32'760;
    run(potion, "a");
    EXPECT_EQ(player.misc.exp, 3);
    EXPECT_EQ(player.status.hero_turns, 32'767);
    EXPECT_EQ(pack_count, 0);
}

TEST_F(UsingItems, ALaterEffectThatDoesNothingOverrulesTheHealing)
{
    player.misc.hp = 1;
    // Two potions, so that the reference still names a stack after the first is drunk.
    const object_rec& potions = carry(POTION_OF_CURE_LIGHT_WOUNDS, 2);
    run(potion, "a");
    EXPECT_GT(player.misc.hp, 1);
    EXPECT_THAT(objdes(potions), HasSubstr("tried"));

    // The first potion healed but was only marked as tried, as there was no blindness to cure.
    // With blindness the same potion is learnt, and the 50 turns are cut to 1, not to 0.
    player.status.blind_turns = 50;
    run(potion, "a");
    EXPECT_EQ(player.status.blind_turns, 1);
    EXPECT_TRUE(is_learnt(POTION_OF_CURE_LIGHT_WOUNDS));
}

TEST_F(UsingItems, AnyFoodEndsHungerAndAStrayBitDoesNotStopTheOthers)
{
    player.status.food = 100;
    set_status(ST_HUNGRY | ST_WEAK);
    object_rec& mushroom = carry(MUSHROOM_OF_PARANOIA);
    // Adds two bits to the mushroom's own. One of the effects ends in the error message and
    // another costs hit points, so the loop over the bits must carry on after the error.
    mushroom.flags |= 1U << 11 | 1U << 26;
    // Read before the meal, since the slot need not hold the mushroom afterwards.
    const int nourishment = mushroom.p1;
    player.misc.hp = 100;
    run(eat, "a");
    EXPECT_THAT(said(), HasSubstr("You feel terrified!   Internal error in eat()"));
    EXPECT_LT(player.misc.hp, 100);
    EXPECT_EQ(player.status.food, 100 + nourishment);
    EXPECT_FALSE(has_status(ST_HUNGRY | ST_WEAK));
}

// The amounts on both sides of 32,767 would show up arithmetic done in 16 bits. For 32,768 a fifth
// is 6,553 in whole numbers, so the loss must lie between 6,553 and 13,106.
TEST_F(UsingItems, LosingMemoriesTakesOneToTwoFifthsOfAnyAmount)
{
    for (const int experience : {100, 32'767, 32'768, MAX_EXPERIENCE}) {
        given_character(WARRIOR, MAX_PLAYER_LEVEL);
        player.misc.exp = player.misc.peak_exp = experience;
        carry(POTION_OF_LOSE_EXPERIENCE).known_bits = KN_FROM_STORE;
        run(potion, "a");
        EXPECT_GE(experience - player.misc.exp, experience / 5);
        EXPECT_LE(experience - player.misc.exp, experience / 5 * 2);
    }
}

TEST_F(UsingItems, BackingOutOfIdentifyKeepsTheScrollButGivesItAway)
{
    carry(SCROLL_OF_IDENTIFY);
    // The a picks the scroll and Escape answers the question of what to identify. By then the kind
    // is learnt, although the scroll stays and no time passes.
    run(scroll, "a\033");
    EXPECT_EQ(pack_count, 1);
    EXPECT_TRUE(is_learnt(SCROLL_OF_IDENTIFY));
    EXPECT_TRUE(command_free);
}

// Bought and found stacks of one kind lie apart until identifying joins them, which moves the
// slots while the scroll is still in use. Of 2 + 5 scrolls exactly one must go, leaving 6,
// whichever stack was read and whichever was studied.
TEST_F(UsingItems, TheScrollThatWasReadIsSpentWhenIdentifyingMergesStacks)
{
    const auto carry_bought_and_found = [](object_id bought, object_id found) {
        carry(bought, 2).known_bits = KN_FROM_STORE;
        carry(found, 5);
    };
    // Looks the slot up at the time of the call, so the tests need not know how the pack is
    // sorted. The kind must be in the pack, or the letter means nothing.
    const auto letter_of = [](object_id kind) {
        const auto slot = std::ranges::find(carried_items, kind, &object_rec::kind) - carried_items.begin();
        return std::string(1, static_cast<char>('a' + slot));
    };

    for (const object_id read : {SCROLL_OF_IDENTIFY, STORE_SCROLL_OF_IDENTIFY}) {
        for (const object_id studied : {POTION_OF_HEROISM, SCROLL_OF_IDENTIFY}) {
            start_afresh();
            carry_bought_and_found(STORE_POTION_OF_HEROISM, POTION_OF_HEROISM);
            carry_bought_and_found(STORE_SCROLL_OF_IDENTIFY, SCROLL_OF_IDENTIFY);
            carry(CLOAK);
            ASSERT_EQ(pack_count, 5);
            run(scroll, letter_of(read) + letter_of(studied));

            int scrolls = 0;
            for (const object_rec& item : pack_items())
                scrolls += item.tval == TV_SCROLL_1 ? item.number : 0;
            EXPECT_EQ(scrolls, 6);
            // Reading a bought scroll does not teach the flavour by itself; it is learnt when a
            // found scroll is read or studied.
            EXPECT_EQ(is_learnt(SCROLL_OF_IDENTIFY),
                      read == SCROLL_OF_IDENTIFY || studied == SCROLL_OF_IDENTIFY);
            EXPECT_EQ(broken_invariant(), std::nullopt);
        }
    }
}

TEST_F(UsingItems, TeleportLevelNeverLeadsIntoTheTown)
{
    // With odd_draw false, one_in(2) must hold and the scroll leads up: 7 becomes 6, but 1 stays 1
    // instead of reaching the town at 0. With odd_draw true it leads down, from 1 to 2.
    for (const auto& [from, odd_draw, to] :
         {std::tuple{0, false, 1}, {1, false, 1}, {1, true, 2}, {7, false, 6}}) {
        dungeon_level = static_cast<std::int16_t>(from);
        carry(SCROLL_OF_TELEPORT_LEVEL);
        given_luck([odd = odd_draw] { return one_in(2) != odd; });
        run(scroll, "a");
        EXPECT_EQ(dungeon_level, to);
        EXPECT_TRUE(leave_level);
    }
}

// The skill column is the size of the die. Confusion brings the staff's 9 down to 4, half of it
// rounded down.
TEST_F(UsingItems, ADeviceNeedsARollOfThreeOnTheSkillAndAFailureKeepsTheCharge)
{
    const struct {
        void (*command)();
        object_id kind;
        int confusion;
        int skill;
    } cases[] = {
        {staffs, STAFF_OF_LIGHT, 0, 9}, {staffs, STAFF_OF_LIGHT, 5, 4}, {wands, WAND_OF_LIGHT, 0, 14}};
    for (const auto& row : cases) {
        // The rolls on either side of the threshold: 2 fails and keeps all 4 charges, 3 works and
        // leaves 3. Both take a turn.
        for (const int roll : {2, 3}) {
            start_afresh();
            object_rec& device = carry_device(row.kind, 4);
            device.level = 5;
            player.misc.save_skill = 18;
            player.status.confused_turns = static_cast<std::int16_t>(row.confusion);
            given_luck([&] { return rand_1_to(row.skill) == roll; });
            run(row.command, "a6");
            EXPECT_EQ(device.p1, roll == 3 ? 3 : 4) << row.skill;
            EXPECT_FALSE(command_free);
        }
    }
}

// With no skill left, one draw in four earns a roll of 1 to 3, and 3 is needed there too, which
// makes one chance in twelve. The final 3 charges also show that the failed try cost nothing.
TEST_F(UsingItems, TheHopelessGetASlimChanceAtADevice)
{
    object_rec& wand = carry_device(WAND_OF_LIGHT, 4);
    wand.level = 1;
    player.misc.save_skill = 0;
    given_luck([] { return !one_in(4); });
    run(wands, "a6");
    EXPECT_EQ(top_line(), "You failed to use the wand properly.");
    given_luck([] { return one_in(4) && rand_1_to(3) == 3; });
    run(wands, "a6");
    EXPECT_EQ(wand.p1, 3);
}

// Blindness drops to 1 while poison keeps its 9 turns, so one charge treats one ailment.
TEST_F(UsingItems, AKnownDeviceCountsItsChargesAndAnUnknownOneIsMarkedEmpty)
{
    object_rec& staff = carry_device(STAFF_OF_CURING, 1);
    staff.known_bits = KN_KNOWN;
    player.status.blind_turns = player.status.poison_turns = 9;
    run(staffs, "a");
    EXPECT_THAT(top_line(), HasSubstr("You have 0 charges remaining."));
    EXPECT_EQ(player.status.blind_turns, 1);
    EXPECT_EQ(player.status.poison_turns, 9) << "it cures one ailment at a time";

    run(staffs, "a");
    EXPECT_EQ(top_line(), "The staff has no charges left.");
    EXPECT_EQ(staff.known_bits, KN_KNOWN);
    // Makes the staff unknown again. Only then does finding it empty leave the mark; a known staff
    // keeps its KN_KNOWN bits unchanged.
    staff.known_bits = 0;
    run(staffs, "a");
    EXPECT_EQ(staff.known_bits, KN_NO_CHARGES);
}

TEST_F(UsingItems, AConfusedAimGoesAstrayAndNoAimIsFree)
{
    const object_rec& wand = carry_device(WAND_OF_WALL_BUILDING, 2);
    player.status.confused_turns = 5;
    run(wands, "a\033");
    EXPECT_TRUE(command_free);
    EXPECT_EQ(wand.p1, 2);

    // The player stands at {5, 11} and aims right, but the draw sends the wall up to {4, 11}.
    given_luck([] { return random_direction() == direction::up; });
    run(wands, "a6");
    EXPECT_TRUE(cell_at({4, 11}).is_wall());
    EXPECT_FALSE(cell_at({5, 12}).is_wall());
}

} // namespace
} // namespace zovar
