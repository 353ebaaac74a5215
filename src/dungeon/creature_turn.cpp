#include "dungeon/creature_turn.h"

#include "base/counter.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "dungeon/creature_behaviour.h"
#include "level/creature_list.h"
#include "level/visibility.h"
#include "terminal/messages.h"
#include "zovar/game.h"
#include "zovar/player.h"

#include <algorithm>

namespace zovar {
namespace {

/// What became of a creature's sleep in one move.
enum class stirring : std::uint8_t { none, slept_on, woke };

/// A player who rests or cannot move makes a noise only once in so many moves.
constexpr int STILLNESS_ODDS = 50;

/// The sleep that a noise costs a creature next to the player.
constexpr int NOISE_AT_ONE_SQUARE = 100;

constexpr int STUN_RECOVERY_ODDS = 5000;

int moves_this_turn(const monster_rec& creature)
{
    if (creature.speed > 0)
        return is_resting() ? 1 : creature.speed;
    return game_turn % (2 - creature.speed) == 0 ? 1 : 0;
}

/// Far from the player the level stands still, but for whatever is being crushed by rock.
bool is_active(const monster_rec& creature)
{
    return creature.visible || creature.player_range <= race_of(creature).notice_range ||
           is_caught_in_rock(creature);
}

/// Each point of stealth halves the bound.
bool noise_reaches_sleeper()
{
    if ((is_resting() || is_paralysed()) && !one_in(STILLNESS_ODDS))
        return false;
    const int noise = rand_1_to(1024);
    return noise * noise * noise <= 1 << std::clamp(29 - player.misc.stealth, 0, 30);
}

stirring disturb_sleep(monster_rec& creature)
{
    if (player.status.aggravates) {
        creature.sleep = 0;
        return stirring::none;
    }
    if (!noise_reaches_sleeper())
        return stirring::none;

    const int loudness = NOISE_AT_ONE_SQUARE / std::max<int>(creature.player_range, 1);
    creature.sleep = static_cast<std::int16_t>(std::max(creature.sleep - loudness, 0));
    return creature.sleep == 0 ? stirring::woke : stirring::slept_on;
}

/// The deeper its kind, the likelier a creature is to shake off its stun all at once.
void recover_from_stun(monster_rec& creature)
{
    const monster_race& race = race_of(creature);
    if (rand_1_to(STUN_RECOVERY_ODDS) < race.level * race.level)
        creature.stun_turns = 0;
    else
        --creature.stun_turns;

    if (creature.stun_turns == 0 && creature.visible)
        show_message("The %s recovers and glares at you.", race.name);
}

void remember_move(monster_memory& memory, stirring stirred, std::uint32_t seen)
{
    if (stirred == stirring::woke)
        count_up(memory.wake_seen);
    else if (stirred == stirring::slept_on)
        count_up(memory.ignore_seen);
    memory.move_seen |= seen;
}

void make_move(int slot)
{
    monster_rec& creature = monster_list[slot];
    stirring stirred = stirring::none;
    std::uint32_t seen = 0;

    if (is_active(creature)) {
        if (creature.sleep > 0)
            stirred = disturb_sleep(creature);
        if (creature.stun_turns > 0)
            recover_from_stun(creature);
        if (creature.sleep == 0 && creature.stun_turns == 0)
            seen = creature_acts(slot);
    }

    update_creature_visibility(slot);
    if (creature.visible)
        remember_move(memory_of(creature), stirred, seen);
}

void take_turn(int slot)
{
    const monster_rec& creature = monster_list[slot];
    update_creature_range(slot);

    const int moves = moves_this_turn(creature);
    if (moves == 0)
        update_creature_visibility(slot);
    for (int move = 0; move < moves && !creature.is_dead(); ++move)
        make_move(slot);
}

} // namespace

void move_all_creatures()
{
    for (const int slot : creature_slots()) {
        if (death_flag)
            return;
        if (!monster_list[slot].is_dead())
            take_turn(slot);
        if (monster_list[slot].is_dead())
            squeeze_creature_slot(slot);
    }
}

} // namespace zovar
