/*
 * Turns experience into levels and keeps the hit point and mana maxima in step with them. Gains,
 * losses and restorations all pass through advance_levels, which raises the level one at a time
 * while the experience allows it; only drain_experience lowers it. The two rescale functions work
 * out a maximum from the present level, scores and state, do nothing if it is unchanged, and
 * otherwise scale the current points with it.
 */
#include "character/advancement.h"

#include "base/bands.h"
#include "base/counter.h"
#include "catalogue/characters.h"
#include "character/abilities.h"
#include "character/effect_bonuses.h"
#include "character/fine_points.h"
#include "character/spellcraft.h"
#include "terminal/messages.h"
#include "view/sidebar.h"

#include <algorithm>

namespace zovar {
namespace {

/// Mana for each casting level, in halves, by the casting ability.
constexpr ability_bands half_mana_per_level{{3, 0}, {8, 2}, {18, 3}, {68, 4}, {88, 5}, {108, 6}, {118, 8}};

/// A level's row in the tables. A retired winner is beyond their end.
int level_row(int level)
{
    return std::clamp(level, 1, MAX_PLAYER_LEVEL) - 1;
}

bool may_leave(int level)
{
    return level < MAX_PLAYER_LEVEL && player.misc.exp >= experience_to_leave(level);
}

// Halves whatever exceeds the new level's threshold: with a threshold of 100, 300 experience
// becomes 200. That still meets the threshold, so the loop in advance_levels comes back and halves
// again at the next level.
void gain_level()
{
    player_misc& misc = player.misc;
    ++misc.level;
    show_message("Welcome to level %d.", misc.level);
    rescale_hit_points();

    // So that one great kill does not carry a novice through many levels.
    if (const std::int32_t next = experience_to_leave(misc.level); misc.exp > next)
        misc.exp = next + (misc.exp - next) / 2;

    sidebar_level();
    sidebar_title();
    update_spells_and_mana();
}

int full_hit_points()
{
    const int level = player.misc.level;
    // The table holds running totals, while the constitution bonus counts once for each level. At
    // level 10, a total of 40 and a bonus of -4 give 0, which the floor below lifts to 11 before
    // any heroism is added.
    const int rolled = hp_per_level[level_row(level)] + hit_point_bonus_from_constitution() * level;
    return std::max(rolled, level + 1) + (has_status(ST_HERO) ? HEROISM_BONUS.hit_points : 0) +
           (has_status(ST_BERSERK) ? SUPER_HEROISM_BONUS.hit_points : 0);
}

int full_mana()
{
    // Halved only after multiplying: a rate of 3 at casting level 5 gives 15 / 2 = 7, and the
    // extra point makes 8.
    const int mana = half_mana_per_level(effective_score(casting_ability())) * casting_level() / 2;
    return mana > 0 ? mana + 1 : mana;
}

/// Changes a maximum, which must not be 0, and keeps the same share of it.
void scale(fine_points points, std::int16_t& maximum, int new_maximum)
{
    // Must come before the maximum is overwritten, since it divides by the old one. 10 points of
    // 20 become 15 of 30.
    points.set(points.value() / maximum * new_maximum);
    maximum = capped<std::int16_t>(new_maximum);
}

} // namespace

std::int32_t experience_to_leave(int level)
{
    return static_cast<std::int32_t>(std::int64_t{level_exp_table[level_row(level)]} *
                                     player.misc.exp_factor / 100);
}

void advance_levels()
{
    player_misc& misc = player.misc;
    misc.exp = std::min(misc.exp, MAX_EXPERIENCE);
    while (may_leave(misc.level))
        gain_level();
    // Taken after the halving in gain_level, so the peak never holds experience that was cut away.
    misc.peak_exp = std::max(misc.peak_exp, misc.exp);
    sidebar_experience();
}

void gain_experience(std::int32_t amount)
{
    add_capped(player.misc.exp, amount);
    advance_levels();
}

void drain_experience(std::int32_t amount)
{
    player_misc& misc = player.misc;
    add_capped(misc.exp, -std::int64_t{amount});
    misc.exp = std::max(misc.exp, 0);
    advance_levels();

    // advance_levels only goes up, so the level that the remaining experience supports is counted
    // afresh from 1.
    int level = 1;
    while (may_leave(level))
        ++level;
    if (level == misc.level)
        return;

    misc.level = level;
    rescale_hit_points();
    update_spells_and_mana();
    sidebar_level();
    sidebar_title();
}

bool restore_experience()
{
    player_misc& misc = player.misc;
    // Capped as in advance_levels; a higher peak could never be reached and the loop below would
    // not end.
    const std::int32_t peak = std::min(misc.peak_exp, MAX_EXPERIENCE);
    if (misc.exp >= peak)
        return false;

    show_message("You feel your life energies returning.");
    // Each level regained halves the excess again.
    while (misc.exp < peak) {
        misc.exp = peak;
        advance_levels();
    }
    return true;
}

void rescale_hit_points()
{
    player_misc& misc = player.misc;
    const int full = full_hit_points();
    // A maximum of 0 would also be a division by 0 in scale.
    const bool still_being_made = misc.max_hp == 0;
    if (full == misc.max_hp || still_being_made)
        return;
    scale({misc.hp, misc.hp_frac}, misc.max_hp, full);
    set_status(ST_REDRAW_HP);
}

void rescale_mana()
{
    player_misc& misc = player.misc;
    const int full = known_spells == 0 ? 0 : full_mana();
    if (full == misc.max_mana)
        return;

    const fine_points mana{misc.mana, misc.mana_frac};
    if (known_spells == 0) {
        misc.mana = misc.max_mana = 0;
    } else if (misc.max_mana == 0) {
        // There is no share of 0 to keep, so new mana starts full.
        misc.max_mana = capped<std::int16_t>(full);
        mana.set_whole(misc.max_mana);
    } else {
        scale(mana, misc.max_mana, full);
    }
    set_status(ST_REDRAW_MANA);
}

} // namespace zovar
