/*
 * Springs traps on a character and checks the message and the effect on body, map or level. The
 * first two tests call spring_trap directly through spring, while the player stands beside the
 * trap. The last two play real moves, so that stepping, disarming and the passing of a turn take
 * part too.
 */
#include "catalogue/objects.h"
#include "commands/traps.h"
#include "level/floor_objects.h"
#include "support/fixture.h"

namespace zovar {
namespace {

class Traps : public Game {
protected:
    static constexpr position TRAP{5, 12};

    Traps() { given_character(WARRIOR, 20); }

    /// Springs a trap whose arrow or dart, if it has one, hits.
    void spring(object_id kind)
    {
        // The dice are read before the trap is sprung because the condition has to draw as the
        // trap does: first the damage, then the roll to hit. A total cannot be below 0, so that
        // half is there to use up the draws, and the 20 makes the missile hit.
        const dice damage = given_object(kind, TRAP).damage;
        given_luck([&] { return dice_total(damage) >= 0 && rand_1_to(20) == 20; });
        run([] { spring_trap(TRAP); });
    }
};

bool is_hurt()
{
    return player.misc.hp < player.misc.max_hp;
}

TEST_F(Traps, EachDoesItsWork)
{
    const struct {
        object_id kind;
        const char* message;
        bool (*worked)();
    } cases[] = {
        {OPEN_PIT, "You fell into a pit!", is_hurt},
        {ARROW_TRAP, "An arrow hits you.", is_hurt},
        {COVERED_PIT, "a covered pit.", [] { return object_at(TRAP).kind == OPEN_PIT; }},
        {TRAP_DOOR, "a trap door!", [] { return leave_level && dungeon_level == 2; }},
        {SLEEPING_GAS_TRAP, "You fall asleep.", is_paralysed},
        {LOOSE_ROCK, "under this rock.", [] { return object_at(TRAP).kind < DUNGEON_KIND_COUNT; }},
        {STRENGTH_DART_TRAP, "weakens you!", [] { return effective_score(STR) == 11; }},
        {TELEPORT_RUNE, "a teleport trap!", [] { return teleport_pending; }},
        {FALLING_ROCK_TRAP, "falling rock.", [] { return cell_at(TRAP).terrain == TER_BLOCKED; }},
        {CORROSION_GAS_TRAP, "red gas", is_hurt},
        {SUMMONING_RUNE, "", [] { return monsters_end >= 5 && !cell_at(TRAP).holds_object(); }},
        {FIRE_TRAP, "in flames!", is_hurt},
        {ACID_TRAP, "with acid!", is_hurt},
        {POISON_GAS_TRAP, "green gas", [] { return player.status.poison_turns >= 13; }},
        {BLINDNESS_GAS_TRAP, "black gas", [] { return player.status.blind_turns > 50; }},
        {CONFUSION_GAS_TRAP, "scintillating", [] { return player.status.confused_turns > 15; }},
        {SLOWING_DART_TRAP, "A small dart hits you!", [] { return player.status.slow_turns > 10; }},
        {CONSTITUTION_DART_TRAP, "saps your health!", [] { return effective_score(CON) == 11; }},
        {WARDING_RUNE, "", [] { return !is_hurt(); }},
    };
    for (const auto& test : cases) {
        start_afresh();
        given_character(WARRIOR, 20);
        spring(test.kind);
        // An empty message matches any text, so the summoning and warding runes rest on their
        // worked check alone.
        EXPECT_THAT(said(), HasSubstr(test.message));
        EXPECT_TRUE(test.worked()) << test.kind;
    }
}

TEST_F(Traps, TheRightPowersMakeThemHarmless)
{
    player.status.feather_fall = player.status.free_action = true;
    player.status.sustain.fill(true);
    for (const object_id kind : {OPEN_PIT, TRAP_DOOR, SLEEPING_GAS_TRAP, STRENGTH_DART_TRAP}) {
        // From the second round on, the square may still hold the trap of the round before, which
        // has to go before the next is placed.
        clear_cell_object(TRAP);
        spring(kind);
    }
    EXPECT_FALSE(is_hurt() || is_paralysed());
    // Feather fall spares the player the damage of the trap door, not the drop to the next level.
    EXPECT_EQ(dungeon_level, 2);
}

TEST_F(Traps, FallingRockPushesThePlayerBackOntoWhatWasThere)
{
    // The pit lies under the player's own square and does nothing until the rock pushes the player
    // back onto it.
    given_object(OPEN_PIT, player_position());
    given_object(FALLING_ROCK_TRAP, TRAP);
    play("6");
    EXPECT_EQ(player_position(), (position{5, 11}));
    EXPECT_THAT(said(), HasSubstr("You fell into a pit!"));
}

TEST_F(Traps, DisarmingEndsOnTheTrapsSquareEitherWay)
{
    given_object(OPEN_PIT, TRAP);
    player.misc.disarm_skill = 5000;
    player.status.confused_turns = 10;
    play("D6");
    EXPECT_EQ(player_position(), TRAP);
    EXPECT_FALSE(is_hurt());
    EXPECT_EQ(player.misc.exp, 1);
    // Disarming and the step onto the square take one turn together: 10 becomes 9.
    EXPECT_EQ(player.status.confused_turns, 9);

    // The player now stands on TRAP, at {5, 12}, so the second pit goes one column further right.
    given_object(OPEN_PIT, {5, 13});
    player.misc.disarm_skill = -1000;
    play("D6");
    EXPECT_THAT(said(), HasSubstr("You set the trap off!"));
    EXPECT_TRUE(is_hurt());
}

} // namespace
} // namespace zovar
