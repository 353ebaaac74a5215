/*
 * Checks what follows when a creature takes damage: death, experience, the creature's memory,
 * reports, drops and the winning of the game. Most tests place a creature on a fresh level, hurt
 * it through its slot number and read the shared game state, with hurt_creature returning true for
 * a death. The last two call the drop functions directly.
 */
#include "catalogue/creatures.h"
#include "combat/creature_damage.h"
#include "combat/drops.h"
#include "level/creature_list.h"
#include "support/fixture.h"
#include "support/invariants.h"

namespace zovar {
namespace {

using CreatureDamage = Game;

constexpr position FOE{5, 12};
// The first creature a test places takes this slot, so the one to be hurt has to be placed before
// any other.
constexpr int SLOT = FIRST_CREATURE_SLOT;

TEST_F(CreatureDamage, ACreatureLivesAtNoHitPointsAndDiesBelow)
{
    monster_rec& beggar = given_creature("Pitiful-Looking Beggar", FOE);
    // Fetched while the creature is alive, because its own record is given up when it dies.
    const monster_memory& memory = memory_of(beggar);
    EXPECT_FALSE(hurt_creature(SLOT, beggar.hp));
    EXPECT_TRUE(hurt_creature(SLOT, 1));
    EXPECT_EQ(memory.kills, 1);
    EXPECT_EQ(monsters_end, FIRST_CREATURE_SLOT);
}

TEST_F(CreatureDamage, HitPointsDoNotWrap)
{
    const monster_rec& beggar = given_creature("Pitiful-Looking Beggar", FOE);
    EXPECT_FALSE(hurt_creature(SLOT, -40'000));
    EXPECT_EQ(beggar.hp, 32'767);
    // 32767 - 70000 is -37233, which in 16 bits would wrap to 28303 and leave the creature alive.
    EXPECT_TRUE(hurt_creature(SLOT, 70'000));
}

TEST_F(CreatureDamage, AnUnseenKillGivesExperienceToTheFractionButTeachesNothing)
{
    player.misc.level = 7;
    player.misc.exp_frac = 60'000;
    given_creature("Evil Snurg", FOE);
    hurt_creature(SLOT, 3000);

    // 18000 * 50 / 7 is 128571 and 28086 / 65536.
    EXPECT_EQ(player.misc.exp, 128'572);
    // The fractions add up to 88086, so 65536 of them carry one point into exp and 22550 stay.
    EXPECT_EQ(player.misc.exp_frac, 60'000 + 28'086 - 65'536);
    EXPECT_FALSE(creature_memory[EVIL_SNURG].holds_anything());
    EXPECT_FALSE(has_won);
}

TEST_F(CreatureDamage, AReportNamesTheCreatureAsItWasBeforeItsSlotWasTaken)
{
    given_creature("Pitiful-Looking Beggar", FOE);
    // This creature can take over SLOT when the first one dies, so a name looked up after the
    // death would be the wrong one.
    given_creature("Blubbering Idiot", {2, 2});
    constexpr hurt_report REPORT{.if_it_lives = "%s winces.", .if_it_dies = "%s dissolves!"};
    run([&] {
        hurt_and_report(SLOT, 1, REPORT);
        hurt_and_report(SLOT, 100, REPORT);
    });
    EXPECT_THAT(said(), HasSubstr("The Pitiful-Looking Beggar winces."));
    EXPECT_THAT(said(), HasSubstr("The Pitiful-Looking Beggar dissolves!"));
}

TEST_F(CreatureDamage, KillingTheBalrogWinsTheGame)
{
    given_creature("Balrog", FOE);
    run([] { hurt_creature(SLOT, 3001); });

    EXPECT_TRUE(has_won);
    EXPECT_THAT(said(), HasSubstr("*** CONGRATULATIONS *** You have won the game."));
    EXPECT_THAT(said(), HasSubstr("You cannot save this game, but you may retire when ready."));
    EXPECT_THAT(screen_line(22), HasSubstr("*Winner*"));
    EXPECT_EQ(creature_memory[BALROG].kills, 1) << "although it was not seen";
    EXPECT_EQ(broken_invariant(), std::nullopt);
}

TEST_F(CreatureDamage, TheDeadWinNothing)
{
    given_creature("Balrog", FOE);
    death_flag = true;
    run([] { hurt_creature(SLOT, 3001); });
    EXPECT_FALSE(has_won);
}

TEST_F(CreatureDamage, DropsFallOnFreeFloorInSightAndAreReported)
{
    given_map("######",
              "#@.#.#",
              "#.:#.#",
              "######");
    std::uint32_t report = 0;
    // Three squares are free and in sight; the column on the right lies behind a wall. Masking
    // keeps only the count field, so the counts can be added up in place.
    for (int death = 0; death < 3; ++death)
        report += creature_death_drops({1, 2}, RM_DROPS_GOLD | RM_DROP_4D2) & RM_DROP_COUNT;

    EXPECT_EQ(report >> DROP_COUNT_SHIFT, 3);
    EXPECT_EQ(level_objects_end, FIRST_OBJECT_SLOT + 1 + 3) << "the rubble and three heaps";
    for (const position at : {position{1, 1}, {1, 2}, {2, 1}})
        EXPECT_EQ(object_at(at).tval, TV_GOLD);
}

TEST_F(CreatureDamage, TheMemoryKeepsEveryKindOfDropAndTheLargestNumber)
{
    monster_memory memory{.move_seen = RM_MOVES};
    remember_drops(memory, RM_DROPS_GOLD | 4 << DROP_COUNT_SHIFT);
    // One or two new drops do not lower the 4 already remembered, while the new kinds are added to
    // the old.
    remember_drops(memory, creature_death_drops(FOE, RM_DROPS_OBJ | RM_SMALL_DROPS | RM_DROP_1D2));
    EXPECT_EQ(memory.move_seen,
              RM_MOVES | RM_DROPS_GOLD | RM_DROPS_OBJ | RM_SMALL_DROPS | 4 << DROP_COUNT_SHIFT);
}

} // namespace
} // namespace zovar
