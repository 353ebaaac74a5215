/*
 * Lets a creature strike the player and checks the harm, the message and what is remembered of it.
 * Blows are tried in two ways: suffer applies a single effect of 9 points through suffer_blow,
 * while attack runs the creature's round through creature_melee. Both act on global state, so
 * table rows that need a clean start call start_afresh, directly or through given_victim. The luck
 * is settled just before the blow, because a draw made in between would spend it.
 */
#include "catalogue/objects.h"
#include "character/equipment.h"
#include "dungeon/blow_effects.h"
#include "dungeon/creature_blows.h"
#include "support/fixture.h"
#include "support/invariants.h"

namespace zovar {
namespace {

constexpr int SLOT = FIRST_CREATURE_SLOT;
constexpr position FOE{5, 12};
// Ten for each of the 10 levels that given_victim asks for; the losses expected below are counted
// from this number.
constexpr int FULL_HP = 100;

class CreatureBlows : public Game {
protected:
    /// A character with something to lose to every blow, beside a creature of level 50.
    void given_victim()
    {
        start_afresh();
        given_character(WARRIOR, FULL_HP / 10);
        player.misc.gold = 1000;
        player.misc.exp = player.misc.peak_exp = 200;
        // The speed is set to a known 1 so that aggravate can be seen to raise it to 2.
        given_creature("Evil Snurg", FOE).speed = 1;
    }

    blow_outcome suffer(blow_effect effect)
    {
        blow_outcome outcome{};
        run([&] { outcome = suffer_blow(SLOT, effect, 9); });
        return outcome;
    }

    void attack()
    {
        run([] { creature_melee(SLOT); });
    }
};

void nothing() {}

bool hurt()
{
    // Asks for the exact loss, so a blow that was softened or counted twice is caught as well.
    return player.misc.hp == FULL_HP - 9;
}

bool drained(ability which)
{
    return player.stats.current[which] == 11;
}

/// The first draw is even and high: it fails any saving throw and wins any toss for the creature.
void given_bad_luck()
{
    // Binds just the first draw. Later ones fall as they may, which is why durations are checked
    // against a lower bound such as 10 and not against an exact number.
    given_luck([] {
        const int draw = rng_step();
        return draw % 2 == 0 && draw % 100 > 90 && draw % 124 > 90 && draw % 7 == 0;
    });
}

TEST_F(CreatureBlows, EveryEffectActs)
{
    using enum blow_effect;
    // Of the 9 points a resistance lets a third through, which leaves 97, and armour of 100 lets 5
    // of a wound through. The thief takes 101 to 125 of the 1000 gold. Drained charges feed the
    // creature its level of 50 for each one: 2400 + 50 * 3 = 2550.
    const struct {
        blow_effect effect;
        std::string_view message;
        bool (*happened)();
        void (*prepare)() = nothing;
    } cases[] = {
        {wound, "", [] { return player.misc.hp == FULL_HP - 5; }, [] { player.misc.base_ac = 100; }},
        {weaken, "You feel weaker.", [] { return hurt() && drained(STR); }},
        {confuse, "You feel confused.", [] { return hurt() && is_confused(); }},
        {terrify, "You are suddenly afraid!", [] { return hurt() && is_afraid(); }},
        {fire, "You are enveloped in flames!", [] { return player.misc.hp == FULL_HP - 3; },
         [] { player.status.res_fire = true; }},
        {acid, "You are covered in acid!", [] { return player.misc.hp == FULL_HP - 3; },
         [] { player.status.res_acid = true; }},
        {frost, "You are covered with frost!", [] { return player.misc.hp == FULL_HP - 3; },
         [] { player.status.res_cold = true; }},
        {lightning, "Lightning strikes you!", [] { return player.misc.hp == FULL_HP - 3; },
         [] { player.status.res_lightning = true; }},
        {corrode, "A stinging red gas swirls about you.", [] { return player.misc.hp < FULL_HP - 9; }},
        {blind, "Your eyes begin to sting.", [] { return hurt() && player.status.blind_turns > 10; }},
        {paralyse, "You are paralyzed.", [] { return hurt() && is_paralysed(); }},
        {steal_gold, "Your purse feels lighter.",
         [] { return player.misc.gold >= 875 && player.misc.gold < 900; }},
        {steal_item, "Your backpack feels lighter.", [] { return pack_count == 0; },
         [] { carry(LONGSWORD); }},
        {poison, "You feel very sick.", [] { return hurt() && player.status.poison_turns > 5; }},
        {lose_dexterity, "You feel more clumsy.", [] { return hurt() && drained(DEX); }},
        {lose_constitution, "Your health is damaged!", [] { return drained(CON); }},
        {lose_intelligence, "You have trouble thinking clearly.", [] { return hurt() && drained(INT); }},
        {lose_wisdom, "Your wisdom is drained.", [] { return hurt() && drained(WIS); }},
        {lose_experience, "You feel your life draining away!", [] { return player.misc.exp == 200 - 9 - 4; }},
        {aggravate, "You hear a sudden stirring in the distance!",
         [] { return monster_list[SLOT].speed == 2; }},
        {disenchant, "There is a static feeling in the air.",
         [] { return carried_items[SLOT_WEAPON].to_dam == 0; },
         [] { wear(LONGSWORD, SLOT_WEAPON).to_dam = 1; }},
        {eat_food, "It got at your rations!", [] { return carried_items[0].number == 2; },
         [] { carry(RATION_OF_FOOD, 3); }},
        {absorb_light, "Your light dims.", [] { return carried_items[SLOT_LIGHT].p1 == 1; },
         [] { wear(WOODEN_TORCH, SLOT_LIGHT).p1 = 200; }},
        {absorb_charges, "Energy drains from your pack!",
         [] { return carried_items[0].p1 == 0 && monster_list[SLOT].hp == 2400 + 50 * 3; },
         [] { carry(WAND_OF_LIGHT).p1 = 3; }},
    };
    // Holds the number of rows against the value of absorb_charges, so an effect inserted before
    // it without a row stops the build. An effect added after it needs the assertion moved to the
    // new last name.
    static_assert(std::size(cases) == static_cast<std::size_t>(absorb_charges));

    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << static_cast<int>(row.effect));
        // given_victim starts the world anew and has to come first. The luck comes last, so that
        // prepare cannot use up the draw it fixes.
        given_victim();
        row.prepare();
        given_bad_luck();
        EXPECT_EQ(suffer(row.effect), blow_outcome::noticed);
        EXPECT_THAT(said(), HasSubstr(row.message));
        EXPECT_TRUE(row.happened());
        EXPECT_EQ(broken_invariant(), std::nullopt);
    }
}

TEST_F(CreatureBlows, ProtectionsTurnTheirEffectsAside)
{
    using enum blow_effect;
    const std::pair<blow_effect, std::string_view> cases[] = {
        {weaken, "You feel weaker for a moment, but it passes."},
        {lose_dexterity, "You feel clumsy for a moment, but it passes."},
        {lose_constitution, "Your body resists the effects of the disease."},
        {lose_intelligence, "But your mind quickly clears."},
        {lose_wisdom, "Your wisdom is sustained."},
        {paralyse, "You are unaffected."},
        {steal_gold, "You quickly protect your money pouch!"},
        {steal_item, "You grab hold of your backpack!"},
    };
    for (const auto& [effect, message] : cases) {
        given_victim();
        given_score(DEX, MAX_SCORE);
        carry(LONGSWORD);
        player.status.sustain.fill(true);
        player.status.free_action = true;
        // The remainder by 100 is as high as in given_bad_luck, so a sustained score or free
        // action has to turn the effect aside, not a lucky saving throw.
        given_luck([] {
            const int draw = rng_step();
            return draw % 100 > 90 && draw % 124 < 100;
        });
        suffer(effect);
        EXPECT_THAT(said(), HasSubstr(message));
        EXPECT_EQ(player.stats.current, player.stats.maximum);
        EXPECT_TRUE(!is_paralysed() && player.misc.gold == 1000 && pack_count == 1);
    }
}

TEST_F(CreatureBlows, AnEffectThatChangesNothingNewGoesUnnoticed)
{
    using enum blow_effect;
    given_victim();
    // The sword is carried and not worn, and nothing else is in the pack, so there is no weapon in
    // hand to disenchant and no food, light or charge to take.
    carry(LONGSWORD);
    // One below the ceiling: however long the new blindness would last, the counter stops at 32767
    // and does not overflow.
    player.status.blind_turns = 32'766;
    player.status.fear_turns = player.status.confused_turns = player.status.paralysed_turns = 1;
    for (const blow_effect effect :
         {blind, terrify, confuse, paralyse, disenchant, eat_food, absorb_light, absorb_charges}) {
        given_bad_luck();
        EXPECT_EQ(suffer(effect), blow_outcome::unnoticed);
        EXPECT_EQ(said(), "");
    }
    EXPECT_EQ(player.status.blind_turns, 32'767);
    // Fear and confusion that are already running grow by 3, from 1 to 4, while paralysis is not
    // prolonged and stays at 1.
    EXPECT_EQ(player.status.fear_turns, 4);
    EXPECT_EQ(player.status.confused_turns, 4);
    EXPECT_EQ(player.status.paralysed_turns, 1);
}

TEST_F(CreatureBlows, AThiefTakesNoMoreThanThereIsAndMayVanish)
{
    given_victim();
    player.misc.gold = 1;
    // A paralysed victim gets no chance to guard the purse, so the first draw goes into the sum
    // taken. Above 1 it is more than the single coin there is, and the loss stops at 0. The toss
    // that follows lets the thief vanish.
    player.status.paralysed_turns = 5;
    given_luck([] { return rand_1_to(25) > 1 && one_in(2); });
    suffer(blow_effect::steal_gold);
    EXPECT_EQ(player.misc.gold, 0);
    EXPECT_THAT(said(), HasSubstr("There is a puff of smoke!"));
    EXPECT_NE(monster_list[SLOT].where(), FOE);
}

TEST_F(CreatureBlows, OnlyBlowsThatAreSeenToLandAreRemembered)
{
    monster_rec& veteran = given_creature("Battle-Scarred Veteran", FOE);
    player.status.invuln_turns = 1;
    const auto attack_with = [this](int roll) {
        given_luck([roll] { return rand_1_to(20) == roll; });
        attack();
        return said();
    };

    EXPECT_EQ(attack_with(1), "The Battle-Scarred Veteran misses you.");
    EXPECT_EQ(attack_with(20), "The Battle-Scarred Veteran hits you.");
    veteran.visible = false;
    EXPECT_EQ(attack_with(20), "It hits you.");
    // Of the three blows the first missed and the last came from an unseen creature, so one is
    // remembered.
    EXPECT_EQ(memory_of(veteran).attack_seen[0], 1);
}

TEST_F(CreatureBlows, AKillingBlowEndsTheAttackAndNamesTheKiller)
{
    for (const auto& [name, cause] : {std::pair{"Balrog", "The Balrog"},
                                      {"Evil Snurg", "an Evil Snurg"},
                                      {"Squint-Eyed Rogue", "a Squint-Eyed Rogue"}}) {
        start_afresh();
        const monster_rec& killer = given_creature(name, FOE);
        // At 0 points the player still lives, but the next damage kills.
        player.misc.hp = 0;
        given_luck([] { return rand_1_to(20) == 20; });
        attack();
        EXPECT_EQ(death_cause, cause);
        EXPECT_EQ(memory_of(killer).deaths, 1);
        // Against a dead player the round ends before a single die is rolled.
        EXPECT_EQ(draws_made_by([this] { attack(); }), 0);
    }
}

TEST_F(CreatureBlows, ProtectionFromEvilRepelsWhatIsNoStrongerThanThePlayer)
{
    const monster_rec& rogue = given_creature("Squint-Eyed Rogue", FOE);
    player.status.prot_evil_turns = 10;
    // A creature that is repelled has not been touched, so the glowing hands must still be there
    // afterwards.
    player.status.glowing_hands = true;
    EXPECT_EQ(draws_made_by([this] { attack(); }), 1) << "its one die";
    EXPECT_THAT(said(), HasSubstr("The Squint-Eyed Rogue is repelled."));
    EXPECT_EQ(memory_of(rogue).defence_seen, RD_EVIL);
    EXPECT_TRUE(player.status.glowing_hands);

    // Sets a creature of level 50 against a character of level 10, too strong to be repelled. The
    // world is rebuilt here, so rogue must not be used past this point.
    given_victim();
    player.status.prot_evil_turns = 10;
    attack();
    EXPECT_THAT(said(), Not(HasSubstr("repelled")));
}

} // namespace
} // namespace zovar
