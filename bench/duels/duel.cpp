/*
 * Fights duels and trials between a rolled character and one kind of creature, and boils them down
 * to shares and counts. They work on the game's global state: become() replaces the character,
 * face() empties the level and sets up a single foe, and then the turns run. In a duel, tactics
 * choose the player's action and pass_turn() lets the world answer. Death is read from death_flag,
 * so it has to be counted before the next become() or reset clears it.
 */
#include "duels/duel.h"

#include "catalogue/creatures.h"
#include "duels/tactics.h"
#include "dungeon/creature_spells.h"
#include "dungeon/creature_turn.h"
#include "level/creature_list.h"
#include "level/spawning.h"
#include "level/visibility.h"
#include "shell/turn.h"
#include "terminal/messages.h"
#include "zovar/game.h"
#include "zovar/inventory.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zovar::duels {
namespace {

constexpr int OPENING_RANGE = 6;
// A fight that reaches this many turns with both sides alive counts as neither won nor lost.
constexpr int LONGEST_FIGHT = 500;

/// Leaves the player alone with one of a kind, awake, and says in which slot it is.
int face(int kind, int range)
{
    for (const int slot : creature_slots())
        purge_creature(slot);
    // The foe goes to the right of the player if that is inside the room, and otherwise to the
    // left. With a range of 6, column 5 gives column 11, but from column 12 the right side would
    // be 18, beyond 17, so it gets column 6.
    const position right = player_position() + position{0, range};
    const position at = ARENA.contains(right) ? right : player_position() - position{0, range};
    spawn_creature(at, kind, wakefulness::awake);
    update_creature_visibility(cell_at(at).creature);
    return cell_at(at).creature;
}

/// The nearest of a kind. What wanders in elsewhere on the level is walled off, and does not count.
const monster_rec* nearest_of(int kind)
{
    const monster_rec* nearest = nullptr;
    for (const int slot : creature_slots()) {
        const monster_rec& creature = monster_list[slot];
        if (creature.race == kind && !creature.is_dead() && ARENA.contains(creature.where()) &&
            (nearest == nullptr || creature.player_range < nearest->player_range))
            nearest = &creature;
    }
    return nearest;
}

// The world moves on only if the player is still alive after finish_turn().
void pass_turn()
{
    finish_turn();
    if (!death_flag)
        advance_world();
    message_pending = command_free = false;
}

/// Returns the fewest hit points that the player had.
int fight(int kind)
{
    face(kind, OPENING_RANGE);
    int fewest = player.misc.hp;
    for (int turn = 0; turn < LONGEST_FIGHT && !death_flag; ++turn) {
        const monster_rec* const foe = nearest_of(kind);
        // With the foe gone the fight still runs on while poison is in the blood, so that a death
        // by it counts as lost.
        if (foe == nullptr && player.status.poison_turns == 0)
            break;
        // Paralysis costs the player the action, but the turn passes all the same.
        if (!is_paralysed())
            foe != nullptr ? act_against(*foe) : tend_poison();
        pass_turn();
        fewest = std::min<int>(fewest, player.misc.hp);
    }
    // A killing blow can leave hit points below zero; clamped, the cost never exceeds the whole.
    // With 40 at the start, a low of 10 costs 0.75 and a low of -3 costs 1.
    return std::max(fewest, 0);
}

/// Has a fresh creature do something, time and again, to a character who is made whole after each.
template <typename Trial>
void try_on_unhurt(int kind, int range, int times, Trial trial)
{
    // The pack's count and weight are kept beside its items, as they are variables of their own. A
    // trial has to take its measure before it returns, since its wounds, losses and death are
    // undone right after.
    const player_rec unhurt = player;
    const auto undamaged = carried_items;
    const auto load = std::pair(pack_count, pack_weight);
    for (int time = 0; time < times; ++time) {
        trial(face(kind, range));
        player = unhurt;
        carried_items = undamaged;
        std::tie(pack_count, pack_weight) = load;
        death_flag = leave_level = message_pending = false;
    }
}

} // namespace

duel_record fight_duels(const reference& who, int kind, int count)
{
    duel_record sum;
    for (int duel = 0; duel < count; ++duel) {
        become(who);
        const double full = player.misc.hp;
        sum.cost += 1 - fight(kind) / full;
        sum.lost += death_flag ? 1 : 0;
        // A win needs all of the kind in the room dead, with what it bred. The count must be above
        // zero, as it divides the sums.
        sum.won += !death_flag && nearest_of(kind) == nullptr ? 1 : 0;
    }
    return {.won = sum.won / count, .lost = sum.lost / count, .cost = sum.cost / count};
}

int count_sudden_deaths(const reference& who, int kind, int turns)
{
    constexpr int TURNS_PER_CHARACTER = 20;
    int deaths = 0;
    // The turns are rounded up to whole characters: 50 turns take three characters and make 60
    // trials.
    for (int turn = 0; turn < turns; turn += TURNS_PER_CHARACTER) {
        become(who);
        try_on_unhurt(kind, 1, TURNS_PER_CHARACTER, [&](int /*slot*/) {
            ++game_turn; // or a slow one might never move
            move_all_creatures();
            deaths += death_flag ? 1 : 0;
        });
    }
    return deaths;
}

int count_helpless_deaths(const reference& who, int kind, int count)
{
    int deaths = 0;
    for (int victim = 0; victim < count; ++victim) {
        become(who);
        face(kind, 1);
        // No action is taken for the player here, not even against poison; only the world acts.
        for (int turn = 0; turn < LONGEST_FIGHT && !death_flag; ++turn)
            pass_turn();
        deaths += death_flag ? 1 : 0;
    }
    return deaths;
}

double worst_breath(const reference& who, int kind)
{
    constexpr int CHARACTERS = 20;
    constexpr int MOVES = 300;
    int damage = 0;
    int hit_points = 0;
    for (int character = 0; character < CHARACTERS; ++character) {
        become(who);
        const int full = player.misc.hp;
        hit_points += full;
        try_on_unhurt(kind, OPENING_RANGE, MOVES, [&](int slot) {
            creature_casts(slot);
            damage = std::max(damage, full - player.misc.hp);
        });
    }
    // The worst damage is set against the mean of the full hit points. If the characters have 1000
    // in total, the mean is 50, and a worst of 30 gives 30 * 20 / 1000 = 0.6.
    return static_cast<double>(damage) * CHARACTERS / hit_points;
}

} // namespace zovar::duels
