/*
 * Opens, closes and jams doors, and opens chests, on the square next to the player in a direction
 * asked for. Each command first checks that the square holds the right kind of object, then that
 * no creature is in the way, and only then acts. Doors keep their whole state in `p1`, so the sign
 * and size of that one number link all three commands.
 */
#include "commands/opening.h"

#include "base/counter.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "character/advancement.h"
#include "character/skills.h"
#include "combat/drops.h"
#include "commands/movement.h"
#include "commands/traps.h"
#include "items/flavours.h"
#include "items/pack.h"
#include "level/doors.h"
#include "level/squares.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "zovar/game.h"
#include "zovar/player.h"

#include <cstdlib>
#include <utility>

namespace zovar {
namespace {

// A closed door's `p1` is the strength of its lock, or negated how firmly it is stuck; an open door with any
// `p1` is broken.

constexpr int EXPERIENCE_FOR_A_DOOR = 1;

bool pick_lock(int difficulty, int experience)
{
    if (is_confused()) {
        show_message("You are too confused to pick the lock.");
        return false;
    }
    // The skill left after the difficulty must beat the roll: skill 60 against a lock of 20 leaves
    // 40, which succeeds on rolls of 1 to 39. A remainder of 1 or less can never succeed.
    if (disarming_skill() - difficulty <= rand_1_to(100)) {
        show_message_and_repeat("You failed to pick the lock.");
        return false;
    }
    show_message("You have picked the lock.");
    gain_experience(experience);
    return true;
}

void try_door(position at)
{
    const int lock = object_at(at).p1;
    if (lock < 0)
        return show_message("It appears to be stuck.");
    if (lock > 0 && !pick_lock(lock, EXPERIENCE_FOR_A_DOOR))
        return;
    open_door(at);
    // Picking may have taken several tries under a repeat count; what is left of it is dropped
    // once the door is open.
    repeat_count = 0;
}

void try_chest(position at)
{
    object_rec& chest = object_at(at);
    // The chest's level serves both as the difficulty of its lock and as the experience for
    // picking it.
    if (chest.has(CHEST_LOCKED) && !pick_lock(chest.level, chest.level))
        return;
    chest.flags &= ~CHEST_LOCKED;
    chest.suffix = SFX_EMPTY;
    chest.cost = 0;
    make_fully_known(chest);

    // May destroy the chest, so from here on the square is looked up again instead of going
    // through `chest`.
    set_off_chest(at);
    if (object_at(at).tval != TV_CHEST) // it has blown up
        return;
    // Emptied first: making room for the contents may renumber the chest, or even delete it.
    const std::uint32_t contents = std::exchange(object_at(at).flags, 0);
    // The chest's flags are passed on as a creature's drop flags, so the bit that would mark the
    // winning creature is masked out.
    creature_death_drops(at, contents & ~RM_WINNER);
}

/// Each spike adds less than the one before.
void jam(object_rec& door)
{
    // The sign is dropped, so a lock's strength carries over as firmness and the door ends up
    // stuck instead of locked.
    const int firmness = std::abs(door.p1);
    // An unlocked door goes from 0 to -20 (0 + 19 + 1), then to -27 (20 + 6 + 1), then to -33. The
    // cap keeps the result within 16 bits.
    door.p1 = capped<std::int16_t>(-(firmness + 190 / (10 + firmness) + 1));
}

} // namespace

void open_door_or_chest()
{
    const auto way = ask_direction();
    if (!way)
        return;
    const position at = target_square(*way);
    const object_category category = object_at(at).tval;
    if (category != TV_CLOSED_DOOR && category != TV_CHEST)
        refuse_command("I do not see anything you can open there.");
    else if (cell_at(at).holds_creature())
        report_in_the_way(at);
    else if (category == TV_CLOSED_DOOR)
        try_door(at);
    else
        try_chest(at);
}

void close_adjacent_door()
{
    const auto way = ask_direction();
    if (!way)
        return;
    const position at = target_square(*way);
    if (object_at(at).tval != TV_OPEN_DOOR)
        refuse_command("I do not see anything you can close there.");
    else if (cell_at(at).creature != NO_CREATURE)
        report_in_the_way(at);
    else if (object_at(at).p1 != 0)
        show_message("The door appears to be broken.");
    else
        close_door(at);
}

void drive_spike()
{
    const auto way = ask_direction();
    if (!way)
        return;
    const position at = target_square(*way);
    if (object_at(at).tval == TV_OPEN_DOOR)
        return refuse_command("The door must be closed first.");
    if (object_at(at).tval != TV_CLOSED_DOOR)
        return refuse_command("That isn't a door!");
    if (cell_at(at).holds_creature())
        return show_message("The %s is in your way!", race_of(creature_at(at)).name);

    // Looked for last, so the spikes matter only once there is a closed door with nothing in the
    // way.
    const slot_range spikes = pack_run(TV_SPIKE);
    if (spikes.empty())
        return refuse_command("But you have no spikes.");
    show_message_and_repeat("You jam the door with a spike.");
    jam(object_at(at));
    pack_remove(spikes.first, 1);
}

} // namespace zovar
