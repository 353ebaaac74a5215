/*
 * Turns ability scores into the bonuses and percentages that the rest of the game uses, and
 * changes those scores. A current score plus the steps from equipment gives the effective score,
 * which the band tables translate. Boosting, draining and restoring all write the current score
 * through one helper, which refreshes the effective score and whatever depends on it. Code that
 * alters a current score or an equipment modifier directly must call update_stat itself, or the
 * bonuses go stale.
 */
#include "character/abilities.h"

#include "base/bands.h"
#include "base/random.h"
#include "character/advancement.h"
#include "character/equipment.h"
#include "character/spellcraft.h"
#include "view/sidebar.h"

#include <algorithm>

namespace zovar {
namespace {

// clang-format off
constexpr ability_bands hit_from_dexterity{
    {3, -3}, {4, -2}, {6, -1}, {8, 0}, {16, +1}, {17, +2}, {18, +3}, {69, +4}, {118, +5}};

// Strength helps damage sooner than accuracy: a score of 18 gives +1 here but +3 in the damage
// table.
constexpr ability_bands hit_from_strength{
    {3, -3}, {4, -2}, {5, -1}, {7, 0}, {18, +1}, {94, +2}, {109, +3}, {117, +4}};

constexpr ability_bands damage_from_strength{
    {3, -2}, {4, -1}, {5, 0}, {16, +1}, {17, +2}, {18, +3}, {94, +4}, {109, +5}, {117, +6}};

constexpr ability_bands armour_from_dexterity{
    {3, -4}, {4, -3}, {5, -2}, {6, -1}, {7, 0}, {15, +1}, {18, +2}, {59, +3}, {94, +4}, {117, +5}};

constexpr ability_bands hit_points_from_constitution{
    {3, -4}, {4, -3}, {5, -2}, {6, -1}, {7, 0}, {17, +1}, {18, +2}, {94, +3}, {117, +4}};

constexpr ability_bands skill_from_mind{
    {3, 0}, {8, +1}, {15, +2}, {18, +3}, {68, +4}, {88, +5}, {108, +6}, {118, +7}};

// A percentage, not an addition, so it falls as charisma rises: 130 at 3, 100 at 18, 90 at 118.
constexpr ability_bands price_from_charisma{
    { 3, 130}, { 4, 125}, { 5, 122}, { 6, 120}, { 7, 118}, {  8, 116}, {  9, 114},
    {10, 112}, {11, 110}, {12, 108}, {13, 106}, {14, 104}, { 15, 103}, { 16, 102},
    {17, 101}, {18, 100}, {19,  98}, {68,  96}, {88,  94}, {108,  92}, {118,  90}};
// clang-format on

/// Beyond 18, a step that an item gives or takes is so many hundredths.
constexpr int HUNDREDTHS_PER_STEP = 10;

int one_step_up(int score)
{
    return score < PLAIN_SCORE_LIMIT ? score + 1 : std::min(score + HUNDREDTHS_PER_STEP, MAX_SCORE);
}

int one_step_down(int score)
{
    // A step down stops at 18 before single points are lost: 25 goes to 18, and only the next step
    // gives 17.
    return score > PLAIN_SCORE_LIMIT ? std::max(score - HUNDREDTHS_PER_STEP, PLAIN_SCORE_LIMIT)
                                     : std::max(score - 1, MIN_SCORE);
}

int score_with_equipment(ability which)
{
    // Steps are applied one by one because their size changes at 18: 17 with +2 becomes 18, then
    // 28.
    int score = player.stats.current[which];
    for (int steps = player.stats.equip_mod[which]; steps > 0; --steps)
        score = one_step_up(score);
    for (int steps = player.stats.equip_mod[which]; steps < 0; ++steps)
        score = one_step_down(score);
    return score;
}

/// How far magic moves a score beyond 18: from half to all of one `share`th of what it lacks to 18/100.
int magical_leap(int score, int share)
{
    // With a score of 58 and a share of 3, a third of the missing 60 is 20, half comes to 10, and
    // the result is 11 to 20. Close to the maximum half can be 0, hence the minimum of 1.
    const int half = ((MAX_SCORE - score) / share + 1) / 2;
    return half <= 0 ? 1 : half + rand_1_to(half);
}

void set_current_score(ability which, int score)
{
    // Must be stored first, since update_stat derives the effective score from it.
    player.stats.current[which] = score;
    update_stat(which);
    sidebar_stat(which);
}

} // namespace

void update_stat(ability which)
{
    player.stats.effective[which] = score_with_equipment(which);

    if (which == STR)
        set_status(ST_RECHECK_WEIGHT);
    if (which == STR || which == DEX)
        sum_equipment_bonuses();
    else if (which == CON)
        rescale_hit_points();
    else if (which == casting_ability())
        update_spells_and_mana();
}

bool boost_stat(ability which)
{
    int score = player.stats.current[which];
    if (score >= MAX_SCORE)
        return false;
    score += score < PLAIN_SCORE_LIMIT ? 1 : magical_leap(score, 3);
    // The maximum only ever rises: boosting a score drained from 16 to 12 gives 13 and leaves 16
    // to be restored.
    player.stats.maximum[which] = std::max<int>(player.stats.maximum[which], score);
    set_current_score(which, score);
    return true;
}

bool drain_stat(ability which)
{
    const int score = player.stats.current[which];
    if (score <= MIN_SCORE)
        return false;
    // The maximum is left alone so that restore_stat can undo the loss. Sustaining items are not
    // consulted here; that is for the caller.
    if (score <= PLAIN_SCORE_LIMIT)
        set_current_score(which, score - 1);
    else
        set_current_score(which, std::max(score - magical_leap(score, 2), PLAIN_SCORE_LIMIT));
    return true;
}

bool restore_stat(ability which)
{
    if (player.stats.current[which] >= player.stats.maximum[which])
        return false;
    set_current_score(which, player.stats.maximum[which]);
    return true;
}

bool is_sustained(ability which)
{
    // The sustain flags hold the fourth and fifth abilities in swapped order, so indexing them
    // directly would protect the wrong one.
    constexpr per_ability<int> place{0, 1, 2, 4, 3, 5};
    return player.status.sustain[place[which]];
}

int hit_bonus_from_stats()
{
    return hit_from_dexterity(effective_score(DEX)) + hit_from_strength(effective_score(STR));
}

int damage_bonus_from_strength()
{
    return damage_from_strength(effective_score(STR));
}

int armour_bonus_from_dexterity()
{
    return armour_from_dexterity(effective_score(DEX));
}

int hit_point_bonus_from_constitution()
{
    return hit_points_from_constitution(effective_score(CON));
}

int price_factor_for_charisma()
{
    return price_from_charisma(effective_score(CHR));
}

int mental_bonus(ability which)
{
    return skill_from_mind(effective_score(which));
}

} // namespace zovar
