/*
 * Throws an item from the pack, or fires it if the wielded launcher takes it. `throw_or_fire` asks
 * for item and direction, takes one from the pack, and passes it to `launch`, which works out
 * damage, skill, bonus and range before the flight begins. `fly` then moves the missile a square
 * at a time until it meets a creature or a blocked square, or its range runs out. The missile
 * belongs to the `shot` while in the air, so each ending must either use it up or put it on the
 * floor.
 */
#include "commands/throwing.h"

#include "base/random.h"
#include "catalogue/creatures.h"
#include "character/advancement.h"
#include "combat/attack_rolls.h"
#include "combat/creature_damage.h"
#include "commands/aiming.h"
#include "items/item_prompt.h"
#include "items/naming.h"
#include "items/pack.h"
#include "level/floor_objects.h"
#include "level/squares.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "view/map_view.h"
#include "zovar/game.h"

#include <algorithm>

namespace zovar {
namespace {

// Applies to throws by hand; a launcher brings its own range.
constexpr int MAX_THROWING_RANGE = 10;
constexpr int THROWING_SKILL_PERCENT = 75;
constexpr int BREAKING_ODDS = 10;
constexpr int LANDING_TRIES = 10;

struct launcher_class {
    int p1 = 0;
    object_category ammunition = TV_NOTHING;
    int multiplier = 1;
    int range = 0;
};

// clang-format off
constexpr std::array<launcher_class, 6> launchers{{
    {1, TV_SHOT,  2, 20}, // sling
    {2, TV_ARROW, 2, 25}, // short bow
    {3, TV_ARROW, 3, 30}, // long bow
    {4, TV_ARROW, 4, 35}, // composite bow
    {5, TV_BOLT,  3, 25}, // light crossbow
    {6, TV_BOLT,  4, 35}, // heavy crossbow
}};
// clang-format on

/// A missile on its way.
struct shot {
    object_rec missile{};
    int weight = 0;
    // Rolled once, before it is known whether the missile hits.
    int damage = 0;
    int skill = 0;
    int plus = 0;
    int range = 0;
};

/// The character's to-hit includes the weapon's, which is no help with a throw.
shot thrown_by_hand(const object_rec& missile)
{
    // At least 1, because the range is divided by the weight.
    const int weight = std::max<int>(missile.weight, 1);
    // With a strength score of 15, a weight of 50 gives 350 / 50 = 7 squares, a weight of 20 gives
    // 17, cut to 10, and a weight of 400 gives 0.
    return {.missile = missile,
            .weight = weight,
            .damage = dice_total(missile.damage) + missile.to_dam,
            .skill = player.misc.shoot_skill * THROWING_SKILL_PERCENT / 100,
            .plus = player.misc.to_hit + missile.to_hit - carried_items[SLOT_WEAPON].to_hit,
            .range = std::min((effective_score(STR) + 20) * 10 / weight, MAX_THROWING_RANGE)};
}

/// Fired, if the wielded weapon is a launcher for it, and thrown otherwise.
shot launch(const object_rec& missile)
{
    shot flight = thrown_by_hand(missile);
    const object_rec& weapon = carried_items[SLOT_WEAPON];
    for (const auto& [p1, ammunition, multiplier, range] : launchers) {
        if (weapon.tval == TV_LAUNCHER && weapon.p1 == p1 && missile.tval == ammunition) {
            // The launcher's bonus is added before multiplying: 6 damage with a +2 long bow
            // becomes (6 + 2) * 3 = 24.
            flight.damage = (flight.damage + weapon.to_dam) * multiplier;
            flight.skill = player.misc.shoot_skill;
            // The throw took the weapon's bonus off once, so adding it twice leaves it counted
            // once more than in the character's own to-hit. With +5 in all, +3 of it from the bow,
            // and a +1 arrow, a throw has 3 and a shot 9.
            flight.plus += 2 * weapon.to_hit;
            // Replaces the range of a throw, so neither strength, weight nor the cap of 10 matters
            // any more.
            flight.range = range;
        }
    }
    return flight;
}

std::optional<position> find_landing_square(position centre)
{
    // The centre is tried first, then up to nine random squares next to it. Each is drawn around
    // the centre, so the search doesn't wander off.
    position at = centre;
    for (int tries = 0; tries < LANDING_TRIES; ++tries) {
        // The edge test must come first, as it keeps `cell_at` from being asked about a square
        // outside the level.
        if (inside_edge(at) && cell_at(at).is_floor() && !cell_at(at).holds_object())
            return at;
        at = random_square_near(centre, 1, 1);
    }
    return std::nullopt;
}

void land_thrown_object(position near, const object_rec& missile)
{
    // One missile in ten breaks. The player sees the same message as when no free square is found.
    const std::optional<position> at = one_in(BREAKING_ODDS) ? std::nullopt : find_landing_square(near);
    if (!at) {
        show_message("The %s disappears.", objdes(missile, name_form::brief));
        return;
    }
    new_floor_object(*at) = missile;
    redraw_cell(*at);
}

void strike_with_missile(const shot& flight, int slot)
{
    const monster_rec target = monster_list[slot]; // a copy, since a kill frees the slot
    const std::string_view name = race_of(target).name;
    const std::string missile_name = objdes(flight.missile, name_form::brief);
    if (target.visible)
        show_message("The %s hits the %s.", missile_name, name);
    else
        show_message("You hear a cry as the %s finds a mark.", missile_name);

    const int damage = slay_damage(flight.missile, flight.damage, target.race);
    // Penalties can push the damage below zero, and the floor of 0 keeps a hit from healing its
    // target.
    if (!hurt_creature(slot, std::max(roll_critical(flight.weight, flight.plus, damage, GAIN_MISSILES), 0)))
        return;

    if (target.visible)
        show_message("You have killed the %s.", name);
    else
        show_message("You have killed something!");
    // Comes after the kill is announced, so news of a gained level follows its cause.
    advance_levels();
}

void show_in_flight(const object_rec& missile, position at)
{
    if (!in_view(at) || is_blind() || !cell_at(at).is_lit())
        return;
    draw_on_map(at, {.symbol = missile.tchar});
    // Refreshed at each square, or the steps would not be seen one by one.
    refresh_screen();
}

/// A missile that hits is gone. Any other falls on the last square that it has passed.
void fly(const shot& flight, direction way)
{
    position last = player_position();
    for (int distance = 1;; ++distance) {
        const position next = step_or_stay(last, way);
        // Wipes the missile from the square it is leaving. Being before the range test, it also
        // clears the last square of the flight.
        redraw_cell(last);
        // A range of 7 lets the missile pass seven squares and stops it at distance 8. With a
        // range of 0 it drops where the player stands.
        if (distance > flight.range || !cell_at(next).is_floor())
            break;
        if (cell_at(next).holds_creature()) {
            if (roll_to_hit_creature(creature_at(next), flight.skill, flight.plus, GAIN_MISSILES, distance))
                return strike_with_missile(flight, cell_at(next).creature);
            // A miss ends the flight too: the missile falls around the square in front of the
            // creature, not behind it.
            break;
        }
        show_in_flight(flight.missile, next);
        last = next;
    }
    land_thrown_object(last, flight.missile);
}

object_rec take_one(int slot)
{
    // Copied before the removal, which may empty the slot.
    object_rec missile = carried_items[slot];
    missile.number = 1;
    pack_remove(slot, 1);
    return missile;
}

} // namespace

void throw_or_fire()
{
    if (pack_count == 0)
        return refuse_command("But you are not carrying anything.");
    // The range needs at least one item, which the check above ensures.
    const std::optional<int> slot = ask_item_letter("Fire/Throw which one?", {0, pack_count - 1});
    if (!slot)
        return;
    const std::optional<direction> aim = ask_direction();
    if (!aim)
        return;

    report_items_left(*slot);
    // Confusion is applied only after both questions, so cancelling either of them costs no item.
    const direction way = unless_confused(*aim);
    fly(launch(take_one(*slot)), way);
}

} // namespace zovar
