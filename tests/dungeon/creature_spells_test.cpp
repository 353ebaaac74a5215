/*
 * Makes one creature cast one chosen spell at the player, then checks the harm done, the message
 * and what the creature memory keeps. given_caster resets the game and stages the duel, cast fixes
 * the luck and lets creature_casts act, and the tests read the results from the global player,
 * creature list and memory. given_caster has to come first, because cast looks for its creature in
 * the first slot.
 */
#include "base/bits.h"
#include "base/geometry.h"
#include "catalogue/creatures.h"
#include "dungeon/creature_spells.h"
#include "support/fixture.h"
#include "support/invariants.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr int SLOT = FIRST_CREATURE_SLOT;
constexpr position CASTER{5, 17};
// Far above the heaviest loss tested, 64, so the player outlives each spell. The caster's 120
// divides evenly by 3 and 4, which makes the breath checks exact: 40 and 30 points.
constexpr int FULL_HP = 400;
constexpr int CASTER_HP = 120;

class CreatureSpells : public Game {
protected:
    void given_caster(std::uint32_t spell)
    {
        start_afresh();
        player.misc.hp = player.misc.max_hp = FULL_HP;
        player.misc.mana = 1;
        player.status.sees_invisible = true;
        // Takes the first race with the spell and a nonzero frequency, since cast hands that
        // frequency to one_in. If there is none, the ASSERT leaves only this function and the test
        // body runs on.
        const auto* const caster = std::ranges::find_if(monster_races, [spell](const monster_race& race) {
            return (race.spell_flags & spell) != 0 && (race.spell_flags & RS_FREQUENCY) != 0;
        });
        ASSERT_NE(caster, monster_races.end());
        given_creature(caster->name, CASTER).hp = CASTER_HP;
    }

    /// The creature chooses this spell, and the saving throw against it is a high roll.
    bool cast(std::uint32_t spell)
    {
        const std::uint32_t flags = race_of(monster_list[SLOT]).spell_flags;
        const set_bits spells(flags & ~RS_FREQUENCY);
        // The draws stand in the order in which the cast makes them: whether to cast, which spell,
        // then the saving throw. A new draw among them in creature_casts has to be added here too.
        given_luck([&] {
            return one_in(static_cast<int>(flags & RS_FREQUENCY)) &&
                   bit(spells[rand_below(spells.size())]) == spell && rand_1_to(100) > 90;
        });
        bool did_cast = false;
        run([&] { did_cast = creature_casts(SLOT); });
        return did_cast;
    }
};

bool caster_moved()
{
    return monster_list[SLOT].where() != CASTER;
}

bool lost(int least, int most)
{
    return FULL_HP - player.misc.hp >= least && FULL_HP - player.misc.hp <= most;
}

bool lost_a_third()
{
    return lost(CASTER_HP / 3, CASTER_HP / 3);
}

TEST_F(CreatureSpells, EverySpellActsAndIsRemembered)
{
    const struct {
        std::uint32_t spell;
        std::string_view message;
        bool (*happened)();
    } cases[] = {
        {RS_TELEPORT_SHORT, "", caster_moved},
        {RS_TELEPORT_LONG, "", caster_moved},
        {RS_TELEPORT_PREY, "casts a spell.", [] { return range_between(player_position(), CASTER) < 3; }},
        {RS_CAUSE_LIGHT, "casts a spell.", [] { return lost(3, 24); }},
        {RS_CAUSE_SERIOUS, "casts a spell.", [] { return lost(8, 64); }},
        {RS_PARALYSE, "casts a spell.", [] { return player.status.paralysed_turns > 4; }},
        {RS_BLIND, "casts a spell.", [] { return player.status.blind_turns > 12; }},
        {RS_CONFUSE, "casts a spell.", [] { return player.status.confused_turns > 3; }},
        {RS_TERRIFY, "casts a spell.", [] { return player.status.fear_turns > 3; }},
        {RS_SLOW, "casts a spell.", [] { return player.status.slow_turns > 3; }},
        {RS_SUMMON_MONSTER, "magically summons a monster!", [] { return monster_list[SLOT + 1].visible; }},
        {RS_SUMMON_UNDEAD, "magically summons an undead!",
         [] { return race_of(monster_list[SLOT + 1]).is(RD_UNDEAD); }},
        {RS_DRAIN_MANA, "draws psychic energy from you!",
         [] { return player.misc.mana == 0 && monster_list[SLOT].hp == CASTER_HP + 6; }},
        {RS_BREATH_LIGHTNING, "breathes lightning.", [] { return lost(CASTER_HP / 4, CASTER_HP / 4); }},
        {RS_BREATH_GAS, "breathes gas.", [] { return lost_a_third() && player.status.poison_turns > 0; }},
        {RS_BREATH_ACID, "breathes acid.", lost_a_third},
        {RS_BREATH_FROST, "breathes frost.", lost_a_third},
        {RS_BREATH_FIRE, "breathes fire.", lost_a_third},
    };
    for (const auto& [spell, message, happened] : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << *set_bits(spell));
        given_caster(spell);
        EXPECT_TRUE(cast(spell));
        EXPECT_THAT(said(), HasSubstr(message));
        EXPECT_TRUE(happened());
        // The low frequency bits of the memory count the casts seen, so one seen cast gives the
        // spell bit plus 1. A caster that is out of sight afterwards leaves 0.
        EXPECT_EQ(memory_of(monster_list[SLOT]).spells_seen, monster_list[SLOT].visible ? spell + 1 : 0);
        EXPECT_EQ(broken_invariant(), std::nullopt);
    }
}

TEST_F(CreatureSpells, AHexIsProlongedResistedOrStoppedByFreeAction)
{
    given_caster(RS_PARALYSE);
    // A player who is already held gets 2 more turns, 1 + 2 = 3, and not a full new spell. The two
    // casts below must leave that 3 alone.
    player.status.paralysed_turns = 1;
    cast(RS_PARALYSE);
    EXPECT_EQ(player.status.paralysed_turns, 3);

    player.misc.save_skill = 100;
    cast(RS_PARALYSE);
    EXPECT_THAT(said(), HasSubstr("You resist the effects of the spell."));
    player.status.free_action = true;
    cast(RS_PARALYSE);
    EXPECT_THAT(said(), HasSubstr("You are unaffected."));
    EXPECT_EQ(player.status.paralysed_turns, 3);
}

TEST_F(CreatureSpells, TheCountOfCastsSeenStopsShortOfTheSpellBits)
{
    given_caster(RS_DRAIN_MANA);
    for (int casts = 0; casts < 20; ++casts)
        cast(RS_DRAIN_MANA);
    EXPECT_EQ(said(), "") << "there is no mana left to draw";
    // The count stays at the top of the frequency bits; a further carry would reach the spell bits
    // and record a spell that was never seen.
    EXPECT_EQ(memory_of(monster_list[SLOT]).spells_seen, RS_DRAIN_MANA | RS_FREQUENCY);
}

TEST_F(CreatureSpells, NothingIsCastThroughAWallOrAtTheDead)
{
    given_caster(RS_CAUSE_LIGHT);
    cell_at({5, 14}).terrain = TER_GRANITE;
    EXPECT_FALSE(cast(RS_CAUSE_LIGHT));

    // Staging the duel again removes the wall. At 0 hit points the player is still alive, so the
    // first cast, which takes at least 3, kills, and the next one is refused.
    given_caster(RS_CAUSE_LIGHT);
    player.misc.hp = 0;
    EXPECT_TRUE(cast(RS_CAUSE_LIGHT));
    EXPECT_EQ(memory_of(monster_list[SLOT]).deaths, 1);
    EXPECT_FALSE(cast(RS_CAUSE_LIGHT));
}

} // namespace
} // namespace zovar
