/*
 * Lets the player bash whatever lies in a chosen direction. bash_in_direction picks the target and
 * hands over to a routine for creatures, doors or chests. Creatures go through the same hit roll
 * and land_blow as melee, with strength, body weight and the shield in place of a weapon. Bashing
 * a creature, or failing against a door, can cost the player their balance for a few turns.
 */
#include "commands/bashing.h"

#include "base/random.h"
#include "base/text.h"
#include "catalogue/creatures.h"
#include "combat/attack_rolls.h"
#include "combat/creature_names.h"
#include "combat/melee.h"
#include "commands/aiming.h"
#include "commands/movement.h"
#include "level/doors.h"
#include "level/squares.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "view/map_view.h"
#include "zovar/game.h"
#include "zovar/inventory.h"

#include <algorithm>
#include <cstdlib>

namespace zovar {
namespace {

/// A roll of 1 to this above the player's dexterity leaves them off balance.
constexpr int BALANCE_DIFFICULTY = 150;

constexpr int MAX_STUN = 24;
constexpr int CHEST_BREAKING_ODDS = 10;
constexpr int LOCK_BREAKING_ODDS = 10;

/// Rolls whether the bash leaves the player helpless for a moment, and if so says it in these words.
bool loses_balance(std::string_view message)
{
    // With dexterity 18, 132 rolls in 150 lead to a fall. A score of 150 or more would rule it
    // out.
    if (rand_1_to(BALANCE_DIFFICULTY) <= effective_score(DEX))
        return false;
    show_message(message);
    // Sets 2 or 3 turns outright instead of adding to the counter.
    player.status.paralysed_turns = static_cast<std::int16_t>(2 + rand_below(2));
    return true;
}

// The maximum for kinds that always have it, otherwise the average rounded down: 3 dice of 8 sides
// give 27 / 2 = 13.
int usual_hit_points(const monster_race& race)
{
    const dice roll = race.hit_dice;
    return race.is(RD_MAX_HP) ? roll.maximum() : (roll.sides + 1) * roll.count / 2;
}

void try_to_stun(monster_rec& creature, std::string_view subject)
{
    const int first_roll = rand_1_to(400);
    // Force runs from 102 to 900, so a creature whose current and usual hit points total less than
    // 102 is always stunned, and one at 900 or more never is.
    const int force = 100 + first_roll + rand_1_to(400);
    if (force <= creature.hp + usual_hit_points(race_of(creature))) {
        show_message("%s ignores your bash!", subject);
        return;
    }
    // Repeated bashes add 2 to 4 turns each, but the total stops at 24.
    creature.stun_turns = std::min(creature.stun_turns + 2 + rand_below(3), MAX_STUN);
    show_message("%s appears stunned!", subject);
}

int roll_bash_damage(const object_rec& shield)
{
    // This stands in for the weapon's weight in the critical roll. The part from body weight stays
    // outside it: a weight of 180 adds 3 + 3 = 6 to any result.
    const int heft = shield.weight / 4 + effective_score(STR);
    return roll_critical(heft, 0, dice_total(shield.damage), GAIN_MELEE) + player.misc.body_weight / 60 + 3;
}

void shield_bash(position at)
{
    monster_rec& creature = creature_at(at);
    creature.sleep = 0;
    const std::string name = creature_name(creature);

    const object_rec& shield = carried_items[SLOT_ARM];
    const int skill = shield.weight / 2 + player.misc.body_weight / 10 + effective_score(STR);
    // Dexterity is passed as the plus to hit, so it counts SKILL_PER_PLUS times over.
    if (roll_to_hit_creature(creature, skill, effective_score(DEX), GAIN_MELEE)) {
        show_message("You hit %s.", name);
        // The reference may be used again only because a false result means that the creature is
        // still alive in its slot.
        if (!land_blow(cell_at(at).creature, roll_bash_damage(shield), name))
            try_to_stun(creature, capitalised(name));
    } else {
        show_message("You miss %s.", name);
    }
    loses_balance("You are off balance.");
}

bool door_gives_way(const object_rec& door)
{
    const int force = player.misc.body_weight / 2 + effective_score(STR);
    const int hold = std::abs(door.p1);
    // Only the size of p1 matters, not its sign. Force 100 against hold 0 needs a roll of 1 to
    // 2000 below 1000, nearly half; against hold 20 it is below 800 out of 4000. Once hold reaches
    // force the door cannot give way.
    return rand_1_to(force * (20 + hold)) < 10 * (force - hold);
}

void bash_door(position at, direction way)
{
    show_message_and_repeat("You smash into the door!");
    if (!door_gives_way(object_at(at))) {
        // The firm door is mentioned only when no repeats are left and the player kept their
        // balance, so a long series does not fill the screen.
        if (!loses_balance("You are off-balance.") && repeat_count == 0)
            show_message("The door holds firm.");
        return;
    }

    show_message("The door crashes open!");
    burst_door(at);
    // A confused player does not follow through the doorway, so the square is redrawn here
    // instead.
    if (is_confused())
        redraw_cell(at);
    else
        step_player(way, pickup::off);
}

void bash_chest(object_rec& chest)
{
    // A locked chest is ruined in 10 bashes of 100 and its lock broken in 9, as the second roll is
    // made only after the first fails.
    if (one_in(CHEST_BREAKING_ODDS)) {
        show_message("You have destroyed the chest.");
        show_message("and its contents!");
        chest.kind = RUINED_CHEST;
        chest.flags = 0;
    } else if (chest.has(CHEST_LOCKED) && one_in(LOCK_BREAKING_ODDS)) {
        show_message("The lock breaks open!");
        chest.flags &= ~CHEST_LOCKED;
    } else {
        show_message_and_repeat("The chest holds firm.");
    }
}

} // namespace

void bash_in_direction()
{
    const std::optional<direction> aim = ask_direction();
    if (!aim)
        return;
    // Confusion is applied after the prompt, so backing out of it brings no message and no bash.
    const direction way = unless_confused(*aim);
    const position at = target_square(way);
    const cave_cell& cell = cell_at(at);

    // A creature is dealt with before any object on its square, and fear holds the player back
    // from creatures only.
    if (cell.holds_creature() && is_afraid())
        show_message("You are afraid!");
    else if (cell.holds_creature())
        shield_bash(at);
    else if (object_at(at).tval == TV_CLOSED_DOOR)
        bash_door(at, way);
    else if (object_at(at).tval == TV_CHEST)
        bash_chest(object_at(at));
    else if (cell.holds_object() || cell.is_wall())
        show_message("You bash it, but nothing interesting happens.");
    else
        show_message("You bash at empty space.");
}

} // namespace zovar
