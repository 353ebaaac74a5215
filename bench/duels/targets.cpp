/*
 * Turns measurements of reference characters into pass-or-fail verdicts, each with a text of its
 * figures. Some tests read shares of wins, losses and costs from the Warrior's and the Mage's
 * survey; others run duels or count deaths anew, with a character taken from a survey or built on
 * the spot. Several keep only the worst kind or depth, so a single outlier fails them. Limits
 * stand both in a condition and, in brackets, in its text, so the two must change together.
 */
#include "duels/targets.h"

#include "catalogue/creatures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace zovar::duels {
namespace {

// Bounds both the sudden-death and the paralyser test, so a change here moves two verdicts.
constexpr int LAST_EARLY_LEVEL = 15;

// The end of iota is exclusive, hence the + 1: the levels run from 1 to 40.
const auto every_level = std::views::iota(1, MAX_CREATURE_LEVEL + 1);

verdict novices_win(const survey& warrior, const survey& mage)
{
    const auto kinds = kinds_of_levels(1, 1);
    double warrior_least = 1;
    double mage_mean = 0;
    for (const int kind : kinds) {
        warrior_least = std::min(warrior_least, warrior.against(kind).won);
        mage_mean += mage.against(kind).won / static_cast<double>(kinds.size());
    }
    return {warrior_least >= 0.9 && mage_mean >= 0.75,
            fmt::format("First level: a new Warrior beats each kind {:.0f}% or more (90), a new Mage all "
                        "{:.0f}% (75)",
                        100 * warrior_least, 100 * mage_mean)};
}

/// A newcomer neither shops nor clears a level before taking the stairs.
verdict haste_is_forgiven_at_first()
{
    constexpr int LAST_LEVEL = 4;
    constexpr int DUELS = 200;
    double least = 1;
    for (const int kind : kinds_of_levels(2, LAST_LEVEL)) {
        const int depth = monster_races[kind].level;
        // Level and depth follow the kind, but the outfit stays that of depth 1, so deeper kinds
        // meet a stronger character in the same gear.
        const reference hasty{.level = depth, .depth = depth, .owned = outfit_for_depth(WARRIOR, 1)};
        least = std::min(least, fight_duels(hasty, kind, DUELS).won);
    }
    return {least >= 0.75,
            fmt::format(
                "Depths 2 to {}: a Warrior of that level, in the kit, beats each kind {:.0f}% or more (75)",
                LAST_LEVEL, 100 * least)};
}

// Both figures are minima over the depths, and both must be high enough: one depth whose typical
// kind is too hard fails the test, and so does one whose typical kind costs almost nothing.
verdict typical_kinds_yield_at_a_price(const survey& warrior)
{
    double won = 1;
    double cost = 1;
    for (const int level : every_level) {
        won = std::min(won, warrior.typical(level).won);
        cost = std::min(cost, warrior.typical(level).cost);
    }
    return {
        won >= 0.8 && cost >= 0.02,
        fmt::format("Typical kind: beaten {:.0f}% or more at every depth (80), for {:.0f}% or more of the "
                    "hit points (2)",
                    100 * won, 100 * cost)};
}

// Looks for gaps between dangerous depths. With deadly kinds at levels 5 and 10 and none between,
// the lull reaches 4 and passes; a fifth empty level would fail.
verdict some_are_better_avoided(const survey& warrior)
{
    constexpr int FIRST_LEVEL = 5;
    const auto is_deadly = [&](int kind) { return warrior.against(kind).lost >= 0.2; };
    int longest_lull = 0;
    for (int level = FIRST_LEVEL, lull = 0; level <= MAX_CREATURE_LEVEL; ++level) {
        // One deadly kind is enough to reset the count, however many harmless ones share its
        // level.
        lull = std::ranges::any_of(kinds_of_levels(level, level), is_deadly) ? 0 : lull + 1;
        longest_lull = std::max(longest_lull, lull);
    }
    return {longest_lull < 5,
            fmt::format("Better avoided: {} kinds kill one Warrior in five; at most {} depths in a row have "
                        "none (4)",
                        std::ranges::count_if(kinds_of_levels(FIRST_LEVEL, MAX_CREATURE_LEVEL), is_deadly),
                        longest_lull)};
}

// Each kind meets the Warrior of its own level, and the worst count decides. The limit is 10'000 /
// 1000 = 10, exclusive, so 9 deaths pass and 10 fail.
verdict no_sudden_death(const survey& warrior)
{
    constexpr int TURNS = 10'000;
    int most = 0;
    for (const int kind : kinds_of_levels(1, LAST_EARLY_LEVEL))
        most = std::max(most, count_sudden_deaths(warrior.at_depth(monster_races[kind].level), kind, TURNS));
    return {most < TURNS / 1000,
            fmt::format("Death in one turn, down to level {}: at most {} in {} turns (under {})",
                        LAST_EARLY_LEVEL, most, TURNS, TURNS / 1000)};
}

// Counts a spell as well as a blow. Unused blows are 0 and look up row 0 of the table, so that row
// must not paralyse, or nearly harmless kinds would count too.
bool paralyses(const monster_race& race)
{
    return (race.spell_flags & RS_PARALYSE) != 0 || std::ranges::any_of(race.attacks, [](int blow) {
               return attack_table[blow].effect == blow_effect::paralyse;
           });
}

verdict early_paralysers_need_help(const survey& mage)
{
    constexpr int VICTIMS = 200;
    int kinds = 0;
    int deaths = 0;
    for (const int kind : kinds_of_levels(1, LAST_EARLY_LEVEL)) {
        if (paralyses(monster_races[kind])) {
            ++kinds;
            // The victim is the Mage of depth 1 even for a kind of level 15. Deaths add up over
            // the kinds, so a single one fails the test.
            deaths += count_helpless_deaths(mage.at_depth(1), kind, VICTIMS);
        }
    }
    return {deaths == 0,
            fmt::format("Paralysers down to level {} ({} of them): kill {} of {} idle new Mages (0)",
                        LAST_EARLY_LEVEL, kinds, deaths, kinds * VICTIMS)};
}

verdict breath_can_be_survived(const survey& warrior, const survey& mage)
{
    int dragons = 0;
    double worst = 0;
    int mage_killers = 0;
    for (const int kind : kinds_of_levels(1, MAX_CREATURE_LEVEL)) {
        const monster_race& race = monster_races[kind];
        if (!race.is(RD_DRAGON))
            continue;
        // A separate object, so that stripping it leaves the survey's Warrior dressed.
        reference naked = warrior.at_depth(race.level);
        naked.owned.worn.clear();
        ++dragons;
        worst = std::max(worst, worst_breath(naked, kind));
        // Only reported: the verdict rests on the Warrior alone. A breath is a share of the hit
        // points, so above 1 it exceeds them all.
        mage_killers += worst_breath(mage.at_depth(race.level), kind) > 1 ? 1 : 0;
    }
    return {worst < 1,
            fmt::format("Breath of {} dragons: at most {:.0f}% of a naked Warrior (under 100); {} can "
                        "kill the Mage outright",
                        dragons, 100 * worst, mage_killers)};
}

// The gap counts in both directions, so being ahead of the depth is as bad as lagging. At the last
// depth the Mage is held to the lower bound and the Warrior to the upper.
verdict level_keeps_pace(const survey& warrior, const survey& mage)
{
    constexpr int LAST_PACED_DEPTH = 20;
    double widest_gap = 0;
    for (int depth = 1; depth <= LAST_PACED_DEPTH; ++depth) {
        for (const survey* const who : {&warrior, &mage})
            widest_gap = std::max(widest_gap, std::abs(who->on_reaching(depth).level - depth));
    }
    const double warrior_level = warrior.on_reaching(LAST_DEPTH).level;
    const double mage_level = mage.on_reaching(LAST_DEPTH).level;
    return {widest_gap <= 3 && mage_level >= 33 && warrior_level <= 37,
            fmt::format("Level: within {:.1f} of the depth down to {} (3); at depth {} Warrior {:.0f}, Mage "
                        "{:.0f} (33-37)",
                        widest_gap, LAST_PACED_DEPTH, LAST_DEPTH, warrior_level, mage_level)};
}

/// Whether the hit points that it costs are all the harm that it does.
bool only_hurts(const monster_race& race)
{
    using enum blow_effect;
    // Row 0, which unused blows look up, must have an effect from this list, or a kind with fewer
    // than four blows would never qualify.
    constexpr std::array passing{none, wound, confuse, terrify, blind, poison};
    return (race.spell_flags & RS_FREQUENCY) == 0 && std::ranges::all_of(race.attacks, [&](int blow) {
               return std::ranges::count(passing, attack_table[blow].effect) > 0;
           });
}

/// Of two kinds of a level, one that costs half as much again is seldom worth less.
verdict experience_follows_danger(const survey& warrior)
{
    int pairs = 0;
    int inverted = 0;
    for (const int level : every_level) {
        for (const int harder : kinds_of_levels(level, level)) {
            // Ordered pairs: each two kinds are tried both ways round. If the easier costs 0.10,
            // the harder must cost at least 0.17; the added 0.02 also keeps a kind from pairing
            // with itself at no cost. The easier must only hurt, since other harm may earn
            // experience that its cost does not show.
            for (const int easier : kinds_of_levels(level, level)) {
                // A breeder is cheap, or it would be farmed.
                if (monster_races[harder].behaves(RM_BREEDS) || !only_hurts(monster_races[easier]) ||
                    warrior.against(harder).cost < 1.5 * warrior.against(easier).cost + 0.02)
                    continue;
                ++pairs;
                inverted += monster_races[harder].exp_value < monster_races[easier].exp_value ? 1 : 0;
            }
        }
    }
    // Multiplying avoids a division by zero when there are no pairs, which passes. Of 40 pairs, 2
    // may be inverted.
    return {
        inverted * 20 <= pairs,
        fmt::format("Experience: of {} pairs of one level and unlike danger, the worse is worth less in {} "
                    "(1 in 20)",
                    pairs, inverted)};
}

// The last condition keeps gold scarce: the best of everything must cost more than twice the
// purse.
verdict first_gold_buys_a_choice()
{
    const first_shopping town = go_shopping(WARRIOR);
    return {town.weapons >= 2 && town.armours >= 3 && town.everything > 2 * town.gold,
            fmt::format("Starting gold {:.0f}: supplies ({:.0f}) and one of {:.1f} weapons (2) and of {:.1f} "
                        "armours (3); the best of all costs {:.0f}",
                        town.gold, town.supplies, town.weapons, town.armours, town.everything)};
}

// Chances are percentages here, not shares. The weaker master must reach 50 and the luckier novice
// stay below 1: in 200 duels one win is 0.5 and passes, two are 1 and fail.
verdict only_a_master_wins(int kind)
{
    constexpr int DUELS = 200;
    const auto chance = [kind](class_id profession, int level, const outfit& owned) {
        return 100 * fight_duels({profession, level, FINAL_CREATURE_DEPTH, owned}, kind, DUELS).won;
    };
    const double master_warrior = chance(WARRIOR, MAX_PLAYER_LEVEL, deep_outfit());
    const double master_mage = chance(MAGE, MAX_PLAYER_LEVEL, deep_outfit());
    const double rash_warrior = chance(WARRIOR, 25, shop_outfit(WARRIOR));
    const double rash_mage = chance(MAGE, 25, shop_outfit(MAGE));
    return {std::min(master_warrior, master_mage) >= 50 && std::max(rash_warrior, rash_mage) < 1,
            fmt::format("{}: beaten by Warrior and Mage {:.0f}% and {:.0f}% at level 40 (50), {:.0f}% and "
                        "{:.0f}% at 25 (0)",
                        monster_races[kind].name, master_warrior, master_mage, rash_warrior, rash_mage)};
}

} // namespace

// A braced list is evaluated from top to bottom, and the verdicts keep that order.
std::vector<verdict> judge_fairness(const survey& warrior, const survey& mage)
{
    return {
        novices_win(warrior, mage),
        haste_is_forgiven_at_first(),
        typical_kinds_yield_at_a_price(warrior),
        some_are_better_avoided(warrior),
        no_sudden_death(warrior),
        early_paralysers_need_help(mage),
        breath_can_be_survived(warrior, mage),
        level_keeps_pace(warrior, mage),
        experience_follows_danger(warrior),
        first_gold_buys_a_choice(),
        only_a_master_wins(EVIL_SNURG),
        only_a_master_wins(BALROG),
    };
}

} // namespace zovar::duels
