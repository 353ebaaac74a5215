/*
 * Checks what roll_object_magic makes of a fresh catalogue copy at a given level. Tests of exact
 * results fix the draws with given_luck, whose predicate must make the same calls in the same
 * order as the code it steers. Tests of ranges roll a kind hundreds or thousands of times and
 * compare the names, curses and prices that turn up. cost_added and several checks measure against
 * the catalogue record.
 */
#include "catalogue/objects.h"
#include "items/magic_odds.h"
#include "items/magic_roll.h"
#include "support/fixture.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

namespace zovar {
namespace {

using MagicRoll = Terminal;

object_rec rolled(object_id kind, int level)
{
    object_rec item = copy_object_kind(kind);
    roll_object_magic(item, level);
    return item;
}

int cost_added(const object_rec& item)
{
    return item.cost - object_kinds[item.kind].cost;
}

TEST_F(MagicRoll, TheOddsGrowWithDepthUpToALimit)
{
    const auto odds_at = [](int level) {
        const magic_odds odds(level);
        return std::tuple(odds.good, odds.special, odds.cursed);
    };
    EXPECT_EQ(odds_at(0), std::tuple(15, 2, 11));
    EXPECT_EQ(odds_at(99), std::tuple(70, 11, 53));
}

TEST_F(MagicRoll, AHolyAvengerDrawsItsBonusesInOrder)
{
    int to_hit = 0;
    int to_dam = 0;
    // The predicate records the bonuses as it draws, so once it succeeds both variables hold what
    // the roll should add. Requiring to_hit > to_dam makes a swap of the two visible, since both
    // get the same 5 on top. The last two draws become to_ac 1 and p1 3.
    given_luck([&] {
        if (rand_1_to(100) > 65)
            return false;
        to_hit = std::abs(gauss_roll(0, 40)) / 10;
        to_dam = std::abs(gauss_roll(0, 16)) / 10;
        return to_hit > to_dam && rand_1_to(100) == 15 && rand_below(16) == 0 && rand_1_to(4) == 1 &&
               rand_1_to(4) == 3;
    });
    const object_rec blade = rolled(STILETTO, 50);
    EXPECT_EQ(blade.suffix, SFX_HOLY_AVENGER);
    EXPECT_EQ(std::tuple(blade.to_hit, blade.to_dam, blade.to_ac, blade.p1),
              std::tuple(to_hit + 5, to_dam + 5, 1, 3));
    EXPECT_EQ(cost_added(blade), 11'500);
}

TEST_F(MagicRoll, ACrownIsLikelierToBeMagicalButNotToBeCursed)
{
    // Level 0 has odds of 15 for good and 2 for special, yet a crown passes with 35 and 4. The
    // gauss_roll falls between those draws and has to be made here too, or the 4 would be matched
    // against the wrong draw.
    given_luck([] { return rand_1_to(100) == 35 && gauss_roll(0, 7) != 0 && rand_1_to(100) == 4; });
    EXPECT_NE(rolled(JEWEL_ENCRUSTED_CROWN, 0).suffix, SFX_NONE);

    // A first draw of 36 just misses. The 12 is one above the ordinary cursed odds of 11, so the
    // crown is left as the catalogue has it.
    given_luck([] { return rand_1_to(100) == 36 && rand_1_to(100) == 12; });
    EXPECT_EQ(rolled(JEWEL_ENCRUSTED_CROWN, 0), copy_object_kind(JEWEL_ENCRUSTED_CROWN));
}

TEST_F(MagicRoll, EachSortOfGearGetsItsOwnNamesAndACurseMakesItWorseAndWorthless)
{
    const std::set<suffix_id> helm_curses{SFX_NONE,         SFX_OF_STUPIDITY,    SFX_OF_DULLNESS,
                                          SFX_OF_BLINDNESS, SFX_OF_TIMIDNESS,    SFX_OF_WEAKNESS,
                                          SFX_OF_UGLINESS,  SFX_OF_TELEPORTATION};
    // SFX_NONE is dropped from the good names, since a find may be plain, so an empty good set
    // means that no name is given. In the cursed set it stays and means a curse without a name; an
    // empty cursed set means the kind is not cursed at all.
    const struct {
        object_id kind;
        std::set<suffix_id> good, cursed;
    } cases[] = {
        {BOLT,
         {SFX_OF_SLAYING, SFX_OF_FIRE, SFX_OF_SLAY_EVIL, SFX_OF_SLAY_ANIMAL, SFX_OF_DRAGON_SLAYING},
         {SFX_NONE}},
        {IRON_SPIKE, {}, {}},
        {SLING, {}, {SFX_NONE}},
        {SHOVEL, {}, {SFX_NONE}},
        {MACE,
         {SFX_HOLY_AVENGER, SFX_DEFENDER, SFX_SLAY_ANIMAL, SFX_SLAY_DRAGON, SFX_SLAY_EVIL, SFX_SLAY_UNDEAD,
          SFX_FIRE_BRAND, SFX_FROST_BRAND},
         {SFX_NONE}},
        {ROBE,
         {SFX_RESIST_ALL, SFX_RESIST_ACID, SFX_RESIST_FIRE, SFX_RESIST_COLD, SFX_RESIST_LIGHTNING},
         {SFX_NONE}},
        {SOFT_LEATHER_SHOES,
         {SFX_OF_SPEED, SFX_OF_STEALTH, SFX_OF_SLOW_DESCENT},
         {SFX_OF_SLOWNESS, SFX_OF_NOISE, SFX_OF_GREAT_MASS}},
        {GAUNTLETS, {SFX_OF_FREE_ACTION, SFX_OF_SLAYING}, {SFX_NONE, SFX_OF_CLUMSINESS, SFX_OF_WEAKNESS}},
        {CLOAK,
         {SFX_OF_PROTECTION, SFX_OF_STEALTH},
         {SFX_OF_IRRITATION, SFX_OF_VULNERABILITY, SFX_OF_ENVELOPING}},
        {STEEL_HELM, {SFX_OF_INTELLIGENCE, SFX_OF_WISDOM, SFX_OF_INFRA_VISION}, helm_curses},
        {SILVER_CROWN,
         {SFX_OF_MIGHT, SFX_OF_LORDLINESS, SFX_OF_THE_MAGI, SFX_OF_BEAUTY, SFX_OF_SEEING,
          SFX_OF_REGENERATION},
         helm_curses},
    };
    for (const auto& [kind, good, cursed] : cases) {
        SCOPED_TRACE(object_kinds[kind].name);
        std::set<suffix_id> good_seen;
        std::set<suffix_id> cursed_seen;
        for (int find = 0; find < 10'000; ++find) {
            const object_rec item = rolled(kind, 50);
            // A missile's p1 is its bundle number, not a bonus, so it is left out.
            const int bonuses = item.to_hit + item.to_dam + item.to_ac + (item.is_missile() ? 0 : item.p1);
            // Cursed gear must be exactly the gear whose bonuses sum below zero and whose cost is
            // zero.
            ASSERT_EQ(bonuses < 0, item.has(IF_CURSED));
            ASSERT_EQ(item.cost == 0, item.has(IF_CURSED));
            (item.has(IF_CURSED) ? cursed_seen : good_seen).insert(item.suffix);
        }
        good_seen.erase(SFX_NONE);
        EXPECT_EQ(good_seen, good);
        EXPECT_EQ(cursed_seen, cursed);
    }
}

TEST_F(MagicRoll, ACurseReversesAJewelsBonusAndPrice)
{
    const struct {
        object_id kind;
        int gold_per_point, gold_per_cursed_point;
    } cases[] = {
        {RING_OF_DEXTERITY, 100, 0}, {AMULET_OF_CHARISMA, 100, 0}, {RING_OF_SPEED, 0, 0},
        {RING_OF_SEARCHING, 50, 50}, {AMULET_OF_SEARCHING, 50, 0}, {RING_OF_PROTECTION, 100, 100},
        {RING_OF_SLAYING, 100, 100},
    };
    for (const auto& [kind, gold_per_point, gold_per_cursed_point] : cases) {
        SCOPED_TRACE(object_kinds[kind].name);
        const int price = object_kinds[kind].cost;
        int curses = 0;
        for (int find = 0; find < 200; ++find) {
            const object_rec jewel = rolled(kind, 30);
            const int points = jewel.p1 + jewel.to_hit + jewel.to_dam + jewel.to_ac;
            ASSERT_EQ(points <= 0, jewel.has(IF_CURSED));
            // points is negative on most cursed jewels, so a ring of searching at -2 costs -price
            // - 100, and at +2 price + 100.
            ASSERT_EQ(jewel.cost,
                      points > 0 ? price + points * gold_per_point : -price + points * gold_per_cursed_point);
            curses += jewel.has(IF_CURSED) ? 1 : 0;
        }
        // Without a curse among the 200 finds, the cursed side of the price would have gone
        // untested.
        EXPECT_GT(curses, 0);
    }
}

TEST_F(MagicRoll, AChestKeepsItsContentsUnlessItIsEmpty)
{
    const std::uint32_t locked = object_kinds[LARGE_IRON_CHEST].flags | CHEST_LOCKED;
    // The draw picks the trap: 0 clears the catalogue flags too, and the others add to them.
    // SFX_MULTIPLE_TRAPS covers different mixtures, so the flags must be compared as well as the
    // suffix.
    const std::tuple<int, suffix_id, std::uint32_t> cases[] = {
        {0, SFX_EMPTY, 0},
        {1, SFX_LOCKED, locked},
        {3, SFX_POISON_NEEDLE, locked | CHEST_NEEDLE_STR},
        {16, SFX_MULTIPLE_TRAPS, locked | CHEST_NEEDLE_STR | CHEST_NEEDLE_POISON | CHEST_GAS},
        {23, SFX_MULTIPLE_TRAPS, locked | CHEST_EXPLODE | CHEST_SUMMON},
    };
    for (const auto& [draw, suffix, flags] : cases) {
        given_luck([wanted = draw] { return rand_below(24) == wanted; });
        const object_rec chest = rolled(LARGE_IRON_CHEST, 20);
        EXPECT_EQ(std::pair(chest.suffix, chest.flags), std::pair(suffix, flags)) << draw;
    }
}

TEST_F(MagicRoll, EveryBundleOfMissilesHasTheNextNumber)
{
    // p1 behaves as a 16-bit number: 32767 is followed by -32768.
    missile_serial = 32766;
    EXPECT_EQ(rolled(ARROW, 1).p1, 32767);
    EXPECT_EQ(rolled(ROUNDED_PEBBLE, 1).p1, -32768);
    EXPECT_EQ(draws_made_by([] { EXPECT_GE(rolled(IRON_SPIKE, 1).number, 7); }), 7);
}

TEST_F(MagicRoll, OnlyAFoundLightIsPartlyBurnt)
{
    given_luck([] { return rand_1_to(4000) == 123; });
    EXPECT_EQ(rolled(STORE_WOODEN_TORCH, 1), copy_object_kind(STORE_WOODEN_TORCH));
    // A found torch takes its remaining turns from the draw, and the subval of the shop's torch.
    const object_rec torch = rolled(WOODEN_TORCH, 1);
    EXPECT_EQ(torch.p1, 123);
    EXPECT_EQ(torch.subval, object_kinds[STORE_WOODEN_TORCH].subval);
}

TEST_F(MagicRoll, EveryDeviceIsChargedAndEveryRepeatTakesItsLowestLevel)
{
    for (const object_id kind : kinds_by_level) {
        const object_rec item = rolled(kind, 50);
        if (item.tval == TV_WAND || item.tval == TV_STAFF) {
            EXPECT_GE(item.p1, 2) << kind;
        }
        // Relies on kinds_by_level running from shallow to deep, so that the first match is the
        // shallowest. There is always a match, because kind itself is in the list.
        const object_id shallowest = *std::ranges::find_if(kinds_by_level, [kind](object_id other) {
            return object_kinds[other].tval == object_kinds[kind].tval &&
                   object_kinds[other].subval == object_kinds[kind].subval;
        });
        EXPECT_EQ(item.level, object_kinds[item.is_missile() ? kind : shallowest].level) << kind;
    }
}

} // namespace
} // namespace zovar
