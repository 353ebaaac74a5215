/*
 * Takes the player up or down a staircase, if one of the right kind is underfoot; otherwise the
 * command is refused and nothing changes.
 */
#include "commands/stairs.h"

#include "base/counter.h"
#include "terminal/messages.h"
#include "zovar/game.h"
#include "zovar/level.h"
#include "zovar/player.h"

namespace zovar {
namespace {

void take_stairs(int levels_down, std::string_view message)
{
    // Only the depth and the flag change here. A negative count goes up, and the cap limits the
    // sum.
    add_capped(dungeon_level, levels_down);
    leave_level = true;
    show_message(message);
    show_message("You pass through a one-way door.");
}

} // namespace

void go_up()
{
    if (object_at(player_position()).tval != TV_UP_STAIRS)
        return refuse_command("I see no up staircase here.");
    take_stairs(-1, "You enter a maze of up staircases.");
}

void go_down()
{
    if (object_at(player_position()).tval != TV_DOWN_STAIRS)
        return refuse_command("I see no down staircase here.");
    take_stairs(+1, "You enter a maze of down staircases.");
}

} // namespace zovar
