/*
 * Checks what creatures do when their turn comes: waking, choosing a way, passing doors, digging,
 * eating, breeding and picking things up. Most tests stage a small map, place creatures in it and
 * call pass_turns, which moves the clock and the whole creature list; a few call creature_step or
 * chase_directions directly to test one decision. Creatures fill the slots in the order in which
 * they are placed, and the checks on monsters_end and on who acts first depend on that.
 */
#include "dungeon/creature_movement.h"
#include "dungeon/creature_turn.h"
#include "level/creature_list.h"
#include "level/spawning.h"
#include "level/squares.h"
#include "support/creature_kinds.h"
#include "support/fixture.h"
#include "support/invariants.h"

namespace zovar {
namespace {

/// Walks straight at the player, and neither casts nor breeds.
bool is_plain_hunter(const monster_race& race)
{
    constexpr std::uint32_t QUIRKS = RM_ERRATIC_20 | RM_ERRATIC_40 | RM_ERRATIC_75 | RM_BREEDS;
    return race.behaves(RM_MOVES) && !race.behaves(QUIRKS) && (race.spell_flags & RS_FREQUENCY) == 0;
}

class CreatureTurn : public Game {
protected:
    /// Moves straight at the player, opens doors and picks things up.
    static constexpr std::string_view ROGUE_NAME = "Squint-Eyed Rogue";

    // The whole count runs under one set of luck, so a test that needs certain draws in each turn
    // has to call this with 1 each time.
    void pass_turns(int count)
    {
        run([count] {
            for (int turn = 0; turn < count; ++turn) {
                ++game_turn;
                move_all_creatures();
            }
        });
    }

    // A hunter that can neither open doors, pass walls nor eat others, so a closed door yields to
    // it only by force.
    static std::string_view beast()
    {
        return kind_that([](auto& race) {
            return is_plain_hunter(race) && !race.behaves(RM_OPENS_DOORS | RM_PASSES_WALLS | RM_EATS_WEAKER);
        });
    }

    // Speed 1 means one move a turn, which lets the tests turn a number of turns straight into a
    // number of squares.
    static monster_rec& given_walker(std::string_view name, position at)
    {
        monster_rec& creature = given_creature(name, at);
        creature.speed = 1;
        return creature;
    }
};

TEST_F(CreatureTurn, ChasersTryTheWaysNearestToThePlayerFirst)
{
    // The keys are the directions as keypad digits, so 4 is left and 8 is up. A straight step
    // leads when one distance is more than twice the other, otherwise a diagonal one does: 3 rows
    // and 1 column below the player gives 8 first, but 4 rows and 2 columns gives 7, since 4 is
    // not more than 2 * 2.
    const struct {
        position from_player;
        std::string_view keys;
    } cases[] = {
        {{3, -2}, "98673"}, {{2, -2}, "96837"},  {{0, -3}, "69382"},  {{-1, -3}, "63928"}, {{3, -1}, "89764"},
        {{3, 0}, "87946"},  {{3, 1}, "87946"},   {{4, 2}, "78491"},   {{2, 4}, "74819"},   {{0, 3}, "47182"},
        {{-1, 3}, "41728"}, {{-3, -2}, "32619"}, {{-2, -3}, "36291"}, {{-3, -1}, "23164"}, {{-3, 0}, "21346"},
        {{-3, 2}, "12437"}, {{-1, 1}, "14273"},
    };
    for (const auto& [from_player, keys] : cases) {
        monster_rec creature;
        creature.row = player_row + from_player.row;
        creature.col = player_col + from_player.col;
        std::string tried;
        for (const direction way : chase_directions(creature))
            tried += static_cast<char>('0' + static_cast<int>(way));
        EXPECT_EQ(tried, keys);
    }
}

TEST_F(CreatureTurn, SpeedDecidesHowFarACreatureComesInSixTurns)
{
    // Speed -1 moves every third turn, 0 every second, and from 1 on the speed is the number of
    // moves a turn. Resting halves the 12 steps of speed 2 to 6. Even 12 steps from column 21 end
    // at column 9, short of the player, so nothing cuts the count off.
    const struct {
        int speed, rest_turns, steps;
    } cases[] = {{-1, 0, 2}, {0, 0, 3}, {1, 0, 6}, {2, 0, 12}, {2, 100, 6}};

    for (const auto& [speed, rest_turns, steps] : cases) {
        start_afresh();
        given_room(1, 21, {1, 1});
        // Unseen, so that it does not end the rest.
        set_status(ST_BLIND);
        monster_rec& snurg = given_creature("Evil Snurg", {1, 21});
        snurg.speed = static_cast<std::int16_t>(speed);
        player.status.rest_turns = static_cast<std::int16_t>(rest_turns);
        for (int turn = 0; turn < 6; ++turn) {
            // Speed 2 acts twice in a turn, hence the same pair of draws twice. The luck is set
            // anew for each turn.
            given_luck([] { return !one_in(3) && !one_in(200) && !one_in(3) && !one_in(200); });
            pass_turns(1);
        }
        EXPECT_EQ(21 - snurg.col, steps) << "speed " << speed;
    }
}

TEST_F(CreatureTurn, NoiseWakesASleeperAndTheMemoryCountsIt)
{
    monster_rec& rogue = given_walker(ROGUE_NAME, {5, 16});
    rogue.sleep = 30;
    player.misc.stealth = 2;
    const auto given_noise = [](int roll) { given_luck([roll] { return rand_1_to(1024) == roll; }); };

    // At stealth 2 a roll of 512 still disturbs the sleeper and 513 does not. Each disturbance
    // takes 20 off its sleep, 30 to 10 and then to 0 instead of -10. The rogue walks in the very
    // turn in which it wakes, and the memory counts the first disturbance as ignored and the
    // second as a waking.
    given_noise(513);
    pass_turns(1);
    EXPECT_EQ(rogue.sleep, 30);
    given_noise(512);
    pass_turns(1);
    EXPECT_EQ(rogue.sleep, 10);
    given_noise(512);
    pass_turns(1);
    EXPECT_EQ(rogue.sleep, 0);
    EXPECT_EQ(rogue.col, 15);
    EXPECT_EQ(memory_of(rogue).ignore_seen, 1);
    EXPECT_EQ(memory_of(rogue).wake_seen, 1);
    EXPECT_EQ(memory_of(rogue).move_seen, RM_MOVES);
}

TEST_F(CreatureTurn, WhatIsUnseenAndFarAwayStandsStill)
{
    given_creature(ROGUE_NAME, {55, 180});
    // Counting draws is stricter than comparing positions: a creature left out of play must not
    // use up random numbers either.
    EXPECT_EQ(draws_made_by([this] { pass_turns(3); }), 0);
}

TEST_F(CreatureTurn, StunHoldsACreatureAndConfusedUndeadFlee)
{
    monster_rec& undead = given_walker(
        kind_that([](auto& race) { return race.is(RD_UNDEAD) && is_plain_hunter(race); }), {5, 13});
    undead.stun_turns = 2;
    undead.confused_turns = 2;
    // A high roll keeps the stun from ending early. The creature is held for the first turn, then
    // recovers and backs away one square in each of the next two, from column 13 to 15, while its
    // confusion runs out.
    given_luck([] { return rand_1_to(5000) > 2000; });
    pass_turns(1);
    EXPECT_EQ(undead.col, 13);

    pass_turns(2);
    EXPECT_THAT(said(), HasSubstr("recovers and glares at you."));
    EXPECT_EQ(undead.col, 15);
    EXPECT_EQ(undead.confused_turns, 0);
}

TEST_F(CreatureTurn, DoorsCostAMoveOrHoldACreatureBack)
{
    // A positive lock is locked and a negative one is stuck, so even the rogue has to burst the
    // door at -15. More hit points help against both. The last row holds the extremes of the
    // 16-bit fields: the magnitude of -32,768 does not fit in 16 bits, so the sum has to be done
    // in a wider type.
    const struct {
        std::string_view name;
        std::string_view row;
        int lock, hp;
        object_category door_after;
        bool bursts;
    } cases[] = {
        {ROGUE_NAME, "#@+.#", 0, 1, TV_OPEN_DOOR, false},
        {ROGUE_NAME, "#@S.#", 0, 1, TV_OPEN_DOOR, false},
        {ROGUE_NAME, "#@+.#", 15, 25, TV_CLOSED_DOOR, false},
        {ROGUE_NAME, "#@+.#", 15, 500, TV_OPEN_DOOR, false},
        {ROGUE_NAME, "#@+.#", -15, 500, TV_OPEN_DOOR, true},
        {beast(), "#@+.#", 0, 20, TV_CLOSED_DOOR, false},
        {beast(), "#@+.#", 15, 500, TV_OPEN_DOOR, true},
        {beast(), "#@S.#", 0, 500, TV_SECRET_DOOR, false},
        {beast(), "#@+.#", -32'768, 32'767, TV_CLOSED_DOOR, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.name << ' ' << row.row << ' ' << row.lock << ' ' << row.hp);
        start_afresh();
        given_map("#####",
                  row.row,
                  "#####");
        object_at({1, 2}).p1 = static_cast<std::int16_t>(row.lock);
        monster_rec& creature = given_walker(row.name, {1, 3});
        creature.hp = static_cast<std::int16_t>(row.hp);

        // Forty turns give the chance rolls time to succeed. The loop stops in the turn in which
        // the door gives way, so a creature still in column 3 shows that opening it cost the move.
        for (int turn = 0; turn < 40 && !cell_at({1, 2}).is_floor(); ++turn)
            pass_turns(1);
        EXPECT_EQ(object_at({1, 2}).tval, row.door_after);
        EXPECT_EQ(said().find("You hear a door burst open!") != std::string::npos, row.bursts);
        EXPECT_EQ(creature.col, 3);
    }
}

TEST_F(CreatureTurn, ARuneOfProtectionHoldsUntilAMightyCreatureBreaksIt)
{
    player.status.invuln_turns = 100;
    given_object(WARDING_RUNE, player_position());
    given_creature("Balrog", {5, 12});
    // Calling creature_step with a single way makes the roll against the rune the first draw. Of
    // 3000, 100 fails and 99 breaks it, and the same step then goes on to attack.
    const auto attack = [this](int roll) {
        given_luck([roll] { return rand_1_to(3000) == roll; });
        run([] { creature_step(FIRST_CREATURE_SLOT, std::array{direction::left}); });
    };

    attack(100);
    EXPECT_EQ(said(), "");
    attack(99);
    EXPECT_THAT(said(), HasSubstr("The rune of protection is broken!"));
    EXPECT_THAT(said(), HasSubstr("It "));
    EXPECT_FALSE(cell_at(player_position()).holds_object());
}

TEST_F(CreatureTurn, AThiefPicksUpObjectsButNotGoldAndMayStandStill)
{
    given_object(LONGSWORD, {5, 14});
    given_object(COPPER, {5, 13});
    given_creature(ROGUE_NAME, {5, 15});
    const auto step = [](direction way) { return creature_step(FIRST_CREATURE_SLOT, std::array{way}); };

    // The step returns the habits it has shown, which is how the memory learns of them. Gold is
    // left lying and returns 0, as does standing still.
    EXPECT_EQ(step(direction::left), RM_PICKS_UP);
    EXPECT_EQ(step(direction::left), 0);
    EXPECT_EQ(step(direction::here), 0);
    EXPECT_FALSE(cell_at({5, 14}).holds_object());
    EXPECT_EQ(object_at({5, 13}).tval, TV_GOLD);
    EXPECT_EQ(broken_invariant(), std::nullopt);
}

TEST_F(CreatureTurn, ACreatureInRockStepsOutDigsOutOrDies)
{
    given_map("XXXXXXXXXX",
              "X@#.#####X",
              "XXXXXXXXXX");
    // One creature for each outcome: the first has floor beside it and steps out, the second has
    // the hit points to turn its own square into floor, and the third dies, leaving two in the
    // list.
    const monster_rec& beside_floor = given_walker(ROGUE_NAME, {1, 4});
    given_walker(ROGUE_NAME, {1, 6}).hp = 1000;
    given_walker(ROGUE_NAME, {1, 8}).hp = 1;
    pass_turns(1);

    EXPECT_EQ(beside_floor.where(), (position{1, 3}));
    EXPECT_THAT(said(), HasSubstr("A creature digs itself out from the rock!"));
    EXPECT_TRUE(cell_at({1, 6}).is_floor());
    EXPECT_THAT(said(), HasSubstr("You hear a scream muffled by rock!"));
    EXPECT_EQ(monsters_end, FIRST_CREATURE_SLOT + 2);
    EXPECT_EQ(broken_invariant(), std::nullopt);
}

TEST_F(CreatureTurn, AFastCreatureDiesOnlyOnce)
{
    given_map("#####",
              "#@###",
              "#####");
    monster_rec& rogue = given_creature(ROGUE_NAME, {1, 3});
    rogue.hp = 1;
    rogue.speed = 3;
    pass_turns(1);
    // Compared whole and not by substring, so that a second scream from the moves still owed at
    // speed 3 would fail the test.
    EXPECT_EQ(said(), "You hear a scream muffled by rock!");
    EXPECT_EQ(monsters_end, FIRST_CREATURE_SLOT);
}

TEST_F(CreatureTurn, AnEaterKillsTheWeakerInItsWayWhetherItsTurnHasComeOrNot)
{
    const std::string_view eater =
        kind_that([](auto& race) { return is_plain_hunter(race) && race.behaves(RM_EATS_WEAKER); });
    // The order of placing puts the victim before or behind the eater in the list. Either way its
    // slot is removed while the list is being walked, and the eater must neither be skipped nor
    // lost. The stun keeps the victim on its square.
    for (const bool victim_first : {true, false}) {
        start_afresh();
        if (victim_first)
            given_creature(ROGUE_NAME, {5, 14}).stun_turns = 9;
        given_walker(eater, {5, 15});
        if (!victim_first)
            given_creature(ROGUE_NAME, {5, 14}).stun_turns = 9;
        pass_turns(1);

        ASSERT_EQ(monsters_end, FIRST_CREATURE_SLOT + 1);
        EXPECT_EQ(race_of(creature_at({5, 14})).name, eater);
        EXPECT_NE(memory_of(creature_at({5, 14})).move_seen & RM_EATS_WEAKER, 0);
        EXPECT_EQ(broken_invariant(), std::nullopt);
    }
}

TEST_F(CreatureTurn, BreedersMultiplyUpToALimit)
{
    given_room(20, 60, {10, 30});
    player.status.invuln_turns = 1;
    const std::string_view breeder = kind_that(
        [](auto& race) { return race.behaves(RM_BREEDS) && !race.behaves(RM_STAYS | RM_EATS_WEAKER); });
    const monster_memory& memory = memory_of(given_walker(breeder, {10, 34}));
    // Breeding is allowed while the count is at most 75, so it ends at 76, and the 100 further
    // turns must add none. With the parent that makes 77 creatures.
    for (int turn = 0; turn < 3000 && breeder_count <= 75; ++turn)
        pass_turns(1);
    pass_turns(100);

    EXPECT_EQ(breeder_count, 76);
    EXPECT_EQ(monsters_end, FIRST_CREATURE_SLOT + 77);
    EXPECT_NE(memory.move_seen & RM_BREEDS, 0);
}

TEST_F(CreatureTurn, AFullLevelOfBreedersEatersAndSummonersStaysInOrder)
{
    std::vector<int> kinds;
    for (int kind = 0; kind < EVIL_SNURG; ++kind) {
        const monster_race& race = monster_races[kind];
        if (race.behaves(RM_BREEDS | RM_EATS_WEAKER) || (race.spell_flags & ~RS_FREQUENCY) != 0)
            kinds.push_back(kind);
    }
    given_room(20, 40, {10, 20});
    dungeon_level = 30;
    player.status.invuln_turns = 1;

    int compactions = 0;
    for (int turn = 0; turn < 300; ++turn) {
        // Filling each free slot before the turn forces any breeding or summoning to make room by
        // compacting, in the middle of a pass over the list. The loop ends only when the list is
        // full, so the room needs enough vacant squares.
        while (monsters_end < CREATURE_SLOTS) {
            if (const position at = random_square_near({10, 20}, 9, 19); cell_at(at).is_vacant())
                spawn_creature(at, random_entry(kinds), wakefulness::awake);
        }
        pass_turns(1);
        compactions += said().find("Compacting monsters...") != std::string::npos ? 1 : 0;
        ASSERT_EQ(broken_invariant(), std::nullopt) << "turn " << turn;
        ASSERT_EQ(acting_monster, NOBODY_ACTING);
    }
    EXPECT_GT(compactions, 10);
}

} // namespace
} // namespace zovar
