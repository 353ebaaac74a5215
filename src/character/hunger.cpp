/*
 * Runs the food counter and the recovery of hit points and mana that depends on it. Each turn
 * warns of hunger, uses up food and then restores points, at a rate set by the food there was
 * before digestion. Food below 0 turns into damage, and eating beyond the upper limit into
 * slowness.
 */
#include "character/hunger.h"

#include "base/bands.h"
#include "base/counter.h"
#include "base/random.h"
#include "character/fine_points.h"
#include "character/health.h"
#include "level/activity.h"
#include "terminal/messages.h"
#include "view/sidebar.h"
#include "view/status_line.h"
#include "zovar/player.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr int BLOATED_ABOVE = 15'000;
constexpr int FULL_ABOVE = 10'000;
constexpr int HUNGRY_BELOW = 2'000;
constexpr int WEAK_BELOW = 1'000;
constexpr int FAINT_BELOW = 300;

constexpr int FAINTING_ODDS = 8;
constexpr int LONGEST_FAINT = 5;
constexpr int SURFEIT_PER_SLOW_TURN = 50;
constexpr int HUNGER_PER_WOUND = 16;

// A turn brings back a share of the maximum, by the food left, and a little besides; all in 65536ths.
constexpr bands<int> recovery_by_food{{-1, 0}, {0, 33}, {FAINT_BELOW, 98}, {WEAK_BELOW, 197}};
// By themselves, these two bring back a point in about 45 and 125 turns.
constexpr int BASE_HP_RECOVERY = 1442;
constexpr int BASE_MANA_RECOVERY = 524;

void warn_once(std::uint32_t state, std::string_view warning)
{
    // The state bit doubles as the record that the warning was given.
    if (has_status(state))
        return;
    set_status(state);
    show_message(warning);
    interrupt_activity(interruption::plain);
    status_hunger();
}

void feel_hunger()
{
    player_status& status = player.status;
    // Tested first, since weak is also below the limit for hungry.
    if (status.food < WEAK_BELOW)
        warn_once(ST_WEAK, "You are getting weak from hunger.");
    else if (status.food < HUNGRY_BELOW)
        warn_once(ST_HUNGRY, "You are getting hungry.");

    if (status.food < FAINT_BELOW && one_in(FAINTING_ODDS)) {
        add_capped(status.paralysed_turns, rand_1_to(LONGEST_FAINT));
        show_message("You faint from the lack of food.");
        interrupt_activity();
    }
}

void digest()
{
    player_status& status = player.status;
    // A negative speed is haste, and its cost is squared: -2 uses 4 more food a turn.
    const int cost_of_haste = status.speed < 0 ? status.speed * status.speed : 0;
    add_capped(status.food, -cost_of_haste - status.digestion);
    if (status.food < 0) {
        // Food of -40 costs 2 hit points; down to -15 it costs none.
        hurt_player(-status.food / HUNGER_PER_WOUND, "starvation");
        interrupt_activity();
    }
}

/// Says whether the whole points have changed.
bool recover(fine_points points, std::int16_t maximum, int rate, int base)
{
    const std::int16_t before = points.whole;
    if (before >= maximum)
        return false;
    // With a maximum of 100 and a rate of 197 this adds 21142, about a third of a point. The
    // fraction carries it over to later turns.
    points.set(points.value() + std::int64_t{maximum} * rate + base);
    if (points.whole >= maximum)
        points.set_whole(maximum);
    return points.whole != before;
}

void regenerate(int rate)
{
    // The bonuses build on each other: 197 becomes 295, and 590 at rest.
    if (player.status.regenerates)
        rate = rate * 3 / 2;
    if (has_status(ST_SEARCHING) || is_resting())
        rate *= 2;

    player_misc& misc = player.misc;
    // Poison stops the healing of wounds but not the return of mana.
    const bool poisoned = player.status.poison_turns > 0;
    if (!poisoned && recover({misc.hp, misc.hp_frac}, misc.max_hp, rate, BASE_HP_RECOVERY))
        sidebar_hp();
    if (recover({misc.mana, misc.mana_frac}, misc.max_mana, rate, BASE_MANA_RECOVERY))
        sidebar_mana();
}

} // namespace

void feed_player(int amount)
{
    // A debt of food is forgiven, so a starving player gets the full amount.
    int food = std::max<int>(player.status.food, 0) + amount;
    if (food > BLOATED_ABOVE) {
        show_message("You are bloated from overeating.");
        // Only this meal's part of the excess counts. Eating 3000 at 14000 leaves 2000 too much,
        // which becomes 40 slow turns and food of 15040.
        const int surfeit = std::min(amount, food - BLOATED_ABOVE);
        const int slow_turns = surfeit / SURFEIT_PER_SLOW_TURN;
        add_capped(player.status.slow_turns, slow_turns);
        food += slow_turns - surfeit;
    } else if (food > FULL_ABOVE) {
        show_message("You are full.");
    }
    player.status.food = capped<std::int16_t>(food);
}

void digest_and_regenerate()
{
    const int rate = recovery_by_food(player.status.food);
    feel_hunger();
    digest();
    regenerate(rate);
}

} // namespace zovar
