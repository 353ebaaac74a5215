/*
 * Counts down the effects that last for a number of turns and calls their reactions as they start,
 * go on and end. Each effect is a row in one of three tables, tying a counter in the player's
 * status to a status bit and up to four functions. Other code only has to set a counter;
 * run_effects notices the start by the missing bit. Whatever a start adds, the matching end must
 * take away, since the bonuses are applied to the player's record itself.
 */
#include "character/timed_effects.h"

#include "base/bands.h"
#include "base/counter.h"
#include "character/effect_bonuses.h"
#include "character/equipment.h"
#include "character/health.h"
#include "level/activity.h"
#include "level/visibility.h"
#include "terminal/messages.h"
#include "view/light.h"
#include "view/map_view.h"
#include "view/sidebar.h"
#include "view/status_line.h"
#include "zovar/game.h"
#include "zovar/player.h"

#include <span>

namespace zovar {
namespace {

using reaction = void (*)();

// Stands in for a missing reaction, so that run_effects can call each one without testing for
// null.
void nothing() {}

struct timed_effect {
    // Points to a member rather than an object, which lets the tables be constants while the
    // counter is found in the player's status at run time.
    std::int16_t player_status::* turns = nullptr;
    std::uint32_t state = 0;  ///< its `ST_` bit, set from start to end; one without a bit has no `start`
    reaction first = nothing; ///< at the outset of each of its turns; may cut the effect short
    reaction start = nothing;
    reaction goes_on = nothing; ///< at the close of each turn but the last
    reaction end = nothing;
};

// A counter of 3 gives start and goes_on in the first call, goes_on in the second and end in the
// third. A counter of 1 starts and ends within one call.
void run_effects(std::span<const timed_effect> effects)
{
    for (const timed_effect& effect : effects) {
        // A reference, so that a change made by `first` is seen by the test after it.
        std::int16_t& turns = player.status.*effect.turns;
        if (turns > 0)
            effect.first();
        // Tested after `first`, which may have set the counter to 0. The effect then passes
        // without start or end, and so without a message.
        if (turns <= 0)
            continue;

        // An effect already under way keeps its bit, so a raised counter only prolongs it and its
        // bonus is not added twice.
        if (effect.state != 0 && !has_status(effect.state)) {
            set_status(effect.state);
            effect.start();
        }
        if (--turns > 0) {
            effect.goes_on();
        } else {
            // The bit changes before the reaction is called, here as at the start. That is why
            // change_sight can serve both without being told which it is.
            clear_status(effect.state);
            effect.end();
        }
    }
}

void announce(std::string_view news)
{
    show_message(news);
    interrupt_activity(interruption::plain);
}

/// The sign is +1 where the effect starts, and -1 where it ends.
void change_bonus(const effect_bonus& bonus, int sign)
{
    interrupt_activity(interruption::plain);
    player_misc& misc = player.misc;
    add_capped(misc.max_hp, std::int64_t{sign} * bonus.hit_points);
    misc.fight_skill += sign * bonus.skill;
    misc.shoot_skill += sign * bonus.skill;
    // Both armour figures move together, so that the shown one keeps in step with the one beneath
    // it.
    misc.base_ac += sign * bonus.armour;
    misc.shown_ac += sign * bonus.armour;
}

void start_heroism(const effect_bonus& bonus, std::string_view news)
{
    change_bonus(bonus, +1);
    // The current hit points rise along with the maximum: with a bonus of 10, 20 of 30 becomes 30
    // of 40.
    add_capped(player.misc.hp, bonus.hit_points);
    show_message(news);
    sidebar_max_hp();
    sidebar_hp();
}

void end_heroism(const effect_bonus& bonus, std::string_view news)
{
    change_bonus(bonus, -1);
    // Only what exceeds the lowered maximum is lost. With the maximum back at 30, 35 hit points
    // become 30, while 25 stay 25. The fraction goes too, or it would still stand above the
    // maximum.
    if (player.misc.hp > player.misc.max_hp) {
        player.misc.hp = player.misc.max_hp;
        player.misc.hp_frac = 0;
        sidebar_hp();
    }
    show_message(news);
    sidebar_max_hp();
}

void change_invulnerability(int sign, std::string_view news)
{
    change_bonus(INVULNERABILITY_BONUS, sign);
    sidebar_armour();
    show_message(news);
}

void change_blessing(int sign, std::string_view news)
{
    change_bonus(BLESSING_BONUS, sign);
    show_message(news);
    sidebar_armour();
}

void change_sight()
{
    status_affliction(ST_BLIND);
    draw_map_sector();
    interrupt_activity(interruption::settling_view);
    recheck_creatures();
}

void end_blindness()
{
    change_sight();
    show_message("The veil of darkness lifts.");
}

void end_confusion()
{
    status_affliction(ST_CONFUSED);
    show_message("You feel less confused now.");
    if (is_resting())
        stop_resting();
}

/// A hero never takes fright, and one who was afraid already feels bolder at once.
void let_heroism_quell_fear()
{
    // Without fear showing yet, 0 cancels it unseen. Otherwise 1 makes this its last turn, so
    // run_effects ends it in the same pass, with the usual message.
    if (player.status.hero_turns + player.status.berserk_turns > 0)
        player.status.fear_turns = has_status(ST_AFRAID) ? 1 : 0;
}

void end_affliction(std::uint32_t state, std::string_view news)
{
    status_affliction(state);
    announce(news);
}

void suffer_poison()
{
    // The defaults complete the rows below: one that gives only the damage applies it each turn,
    // and one that gives only the interval does 1 damage. `every` is never 0, so the division is
    // sound.
    struct dose {
        int damage = 1;
        int every = 1; ///< in turns
    };
    static constexpr bands<dose> by_constitution{{3, {.damage = 4}}, {4, {.damage = 3}}, {6, {.damage = 2}},
                                                 {7, {.damage = 1}}, {17, {.every = 2}}, {117, {.every = 3}}};

    const auto [damage, every] = by_constitution(effective_score(CON));
    // On the turns between doses the damage is 0: with `every` at 2, only even game turns hurt.
    hurt_player(game_turn % every == 0 ? damage : 0, "poison");
    interrupt_activity();
}

void change_pace(int slower_by, std::string_view news)
{
    // Speed is changed by steps, so haste (-1) and slowness (+1) can run together and cancel out,
    // and each takes back just its own step when it ends.
    change_player_speed(slower_by);
    announce(news);
}

void start_seeing_invisible()
{
    player.status.sees_invisible = true;
    recheck_creatures();
}

void end_seeing_invisible()
{
    sum_equipment_bonuses(); // something worn may lend the same sight
    recheck_creatures();
}

void change_infravision(int squares)
{
    // The range is a sum, so +1 and a later -1 leave other sources untouched. Seeing invisible is
    // a single flag and has to be worked out again from the equipment instead.
    player.status.infra_range += squares;
    recheck_creatures();
}

// clang-format off
constexpr std::array<timed_effect, 2> heroic_effects{{
    {.turns = &player_status::hero_turns, .state = ST_HERO,
     .start   = [] { start_heroism(HEROISM_BONUS, "You feel like a HERO!"); },
     .end     = [] { end_heroism(HEROISM_BONUS, "The heroism wears off."); }},
    {.turns = &player_status::berserk_turns, .state = ST_BERSERK,
     .start   = [] { start_heroism(SUPER_HEROISM_BONUS, "You feel like a SUPER HERO!"); },
     .end     = [] { end_heroism(SUPER_HEROISM_BONUS, "The super heroism wears off."); }},
}};

// Effects run in the order of the rows. Poison hurts through goes_on, which is skipped on the last
// turn, so a counter of 5 gives 4 chances of damage.
constexpr std::array<timed_effect, 6> bodily_effects{{
    {.turns = &player_status::blind_turns, .state = ST_BLIND,
     .start   = change_sight,
     .end     = end_blindness},
    {.turns = &player_status::confused_turns, .state = ST_CONFUSED,
     .start   = [] { status_affliction(ST_CONFUSED); },
     .end     = end_confusion},
    {.turns = &player_status::fear_turns, .state = ST_AFRAID,
     .first   = let_heroism_quell_fear,
     .start   = [] { status_affliction(ST_AFRAID); },
     .end     = [] { end_affliction(ST_AFRAID, "You feel bolder now."); }},
    {.turns = &player_status::poison_turns, .state = ST_POISONED,
     .start   = [] { status_affliction(ST_POISONED); },
     .goes_on = suffer_poison,
     .end     = [] { end_affliction(ST_POISONED, "You feel better."); }},
    {.turns = &player_status::fast_turns, .state = ST_FAST,
     .start   = [] { change_pace(-1, "You feel yourself moving faster."); },
     .end     = [] { change_pace(+1, "You feel yourself slow down."); }},
    {.turns = &player_status::slow_turns, .state = ST_SLOW,
     .start   = [] { change_pace(+1, "You feel yourself moving slower."); },
     .end     = [] { change_pace(-1, "You feel yourself speed up."); }},
}};

// The rows without a state bit react only while they last or when they end; their beginning must
// be announced by whatever sets the counter, if at all.
constexpr std::array<timed_effect, 9> other_effects{{
    {.turns = &player_status::halluc_turns,
     .first   = stop_running,
     .end     = draw_map_sector},
    {.turns = &player_status::paralysed_turns,
     .goes_on = [] { interrupt_activity(); },
     .end     = [] { interrupt_activity(); }},
    {.turns = &player_status::prot_evil_turns,
     .end     = [] { show_message("You no longer feel safe from evil."); }},
    {.turns = &player_status::invuln_turns, .state = ST_INVULN,
     .start   = [] { change_invulnerability(+1, "Your skin turns into steel!"); },
     .end     = [] { change_invulnerability(-1, "Your skin returns to normal."); }},
    {.turns = &player_status::bless_turns, .state = ST_BLESSED,
     .start   = [] { change_blessing(+1, "You feel righteous!"); },
     .end     = [] { change_blessing(-1, "The prayer has expired."); }},
    {.turns = &player_status::heat_res_turns,
     .end     = [] { show_message("You no longer feel safe from flame."); }},
    {.turns = &player_status::cold_res_turns,
     .end     = [] { show_message("You no longer feel safe from cold."); }},
    {.turns = &player_status::see_inv_turns, .state = ST_SEE_INV_TIMED,
     .start   = start_seeing_invisible,
     .end     = end_seeing_invisible},
    {.turns = &player_status::infra_turns, .state = ST_INFRA_TIMED,
     .start   = [] { change_infravision(+1); },
     .end     = [] { change_infravision(-1); }},
}};
// clang-format on

} // namespace

void run_heroic_effects()
{
    // Fear looks at the two counters lowered here. On the last heroic turn, calling this before
    // run_bodily_effects means they are already 0 and no longer hold fear off.
    run_effects(heroic_effects);
}

void run_bodily_effects()
{
    run_effects(bodily_effects);
}

void run_other_effects()
{
    run_effects(other_effects);
}

} // namespace zovar
