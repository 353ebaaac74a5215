/*
 * Shared steps for commands that use an item: one picks the slot and settles whether a turn
 * passes, others turn an effect's outcome into a message and a verdict, and the last turns the
 * final verdict into knowledge of the flavour.
 */
#include "commands/item_use.h"

#include "character/advancement.h"
#include "items/flavours.h"
#include "items/item_prompt.h"
#include "items/pack.h"
#include "terminal/messages.h"
#include "zovar/game.h"
#include "zovar/player.h"

namespace zovar {

std::optional<int> choose_item(const item_request& request)
{
    // Set before the early return, so that finding nothing to use costs no turn; only a chosen
    // slot clears it below.
    command_free = true;
    const slot_range run = pack_run(request.lowest, request.highest);
    if (run.empty()) {
        show_message(pack_count == 0 ? request.if_pack_empty : request.if_none);
        return std::nullopt;
    }
    const std::optional<int> slot = ask_item_letter(request.prompt, run);
    command_free = !slot;
    return slot;
}

notice announced_if(bool worked, std::string_view message)
{
    if (worked)
        show_message(message);
    return noticed_if(worked);
}

notice unknown_effect(std::string_view command)
{
    show_message("Internal error in %s()", command);
    return notice::unchanged;
}

int learn_from_use(int slot, bool noticed)
{
    const object_rec& item = carried_items[slot];
    if (flavour_is_known(item))
        return slot;
    if (!noticed) {
        mark_flavour_tried(item);
        return slot;
    }
    const int level = player.misc.level;
    // Adding half the divisor rounds to the nearest whole: an item of level 10 gives a level 4
    // player (10 + 2) / 4 = 3 points.
    gain_experience((item.level + level / 2) / level);
    return learn_flavour(slot);
}

} // namespace zovar
