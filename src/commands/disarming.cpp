/*
 * Takes the trap off a floor square or a chest that the player points at. One roll of 1 to 100
 * against skill and level decides success; on failure `fails_safely` rolls again to tell a
 * harmless miss from a sprung trap. A floor trap is sprung by walking onto it, a chest through
 * `set_off_chest`.
 */
#include "commands/disarming.h"

#include "base/counter.h"
#include "base/random.h"
#include "character/advancement.h"
#include "character/skills.h"
#include "commands/movement.h"
#include "commands/searching.h"
#include "commands/traps.h"
#include "items/flavours.h"
#include "level/floor_objects.h"
#include "level/squares.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "zovar/player.h"

#include <utility>

namespace zovar {
namespace {

/// A floor trap's `level` is reckoned against this much more than the skill.
constexpr int FLOOR_TRAP_ALLOWANCE = 100;

/// After a failure: whether the hand was at least steady enough to leave the trap alone.
bool fails_safely(int skill)
{
    constexpr int FUMBLE = 5;
    // A skill of 5 or less sets the trap off without a roll; a skill of 20 stays safe on 6 to 20,
    // 15 times in 20.
    return skill > FUMBLE && rand_1_to(skill) > FUMBLE;
}

/// Steps onto the trap's square. Even the confused do not miss it.
void step_surely(direction way)
{
    const int confusion = std::exchange(player.status.confused_turns, 0);
    step_player(way, pickup::off);
    // Added rather than assigned, so confusion brought on by the step itself is kept.
    add_capped(player.status.confused_turns, confusion);
}

void disarm_floor_trap(direction way, int skill)
{
    const position at = target_square(way);
    // A copy, because `p1` is read after the square has been cleared.
    const object_rec trap = object_at(at);
    // Skill 30 against level 40 gives 90, which beats 89 rolls in 100.
    if (skill + FLOOR_TRAP_ALLOWANCE - trap.level > rand_1_to(100)) {
        show_message("You have disarmed the trap.");
        // Cleared before the step, or the player would walk into the trap just disarmed.
        clear_cell_object(at);
        step_surely(way);
        gain_experience(trap.p1);
    } else if (fails_safely(skill)) {
        show_message_and_repeat("You failed to disarm the trap.");
    } else {
        show_message("You set the trap off!");
        step_surely(way);
    }
}

void disarm_chest(position at, int skill)
{
    object_rec& chest = object_at(at);
    if (!chest.is_identified()) {
        refuse_command("I don't see a trap.");
    } else if (!chest.has(CHEST_TRAPS)) {
        refuse_command("The chest was not trapped.");
    } else if (skill - chest.level > rand_1_to(100)) {
        chest.flags &= ~CHEST_TRAPS;
        // Chosen after the trap flags are gone: a disarmed chest can still be locked.
        chest.suffix = chest.has(CHEST_LOCKED) ? SFX_LOCKED : SFX_DISARMED;
        show_message("You have disarmed the chest.");
        make_fully_known(chest);
        gain_experience(chest.level);
    } else if (fails_safely(skill)) {
        show_message_and_repeat("You failed to disarm the chest.");
    } else {
        show_message("You set a trap off!");
        make_fully_known(chest);
        set_off_chest(at);
    }
}

} // namespace

void disarm_in_direction()
{
    const auto way = ask_direction();
    if (!way)
        return;
    const position at = target_square(*way);
    const object_category category = object_at(at).tval;
    const int skill = hampered(disarming_skill());
    if (category != TV_VISIBLE_TRAP && category != TV_CHEST)
        refuse_command("I do not see anything to disarm there.");
    else if (cell_at(at).holds_creature())
        report_in_the_way(at);
    else if (category == TV_VISIBLE_TRAP)
        disarm_floor_trap(*way, skill);
    else
        disarm_chest(at, skill);
}

} // namespace zovar
