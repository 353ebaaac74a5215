/*
 * Moves the oil of one flask into the lamp in the light slot, then reports the new level and uses
 * up the flask.
 */
#include "commands/lamp.h"

#include "base/bands.h"
#include "catalogue/objects.h"
#include "items/pack.h"
#include "terminal/messages.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr int LAMP_CAPACITY = 15000;

constexpr bands<std::string_view> oil_levels{{0, "Your lamp is less than half full."},
                                             {LAMP_CAPACITY / 2, "Your lamp is half full."},
                                             {LAMP_CAPACITY / 2 + 1, "Your lamp is more than half full."},
                                             {LAMP_CAPACITY + 1, "Your lamp is full."}};

} // namespace

void refill_lamp()
{
    object_rec& lamp = carried_items[SLOT_LIGHT];
    if (lamp.subval != LAMP_SUBVAL)
        return refuse_command("But you are not using a lamp.");
    const slot_range flasks = pack_run(TV_FLASK);
    if (flasks.empty())
        return refuse_command("You have no oil.");

    // The sum is kept apart from the capped store: 12000 in the lamp and 5000 in the flask make
    // 17000, of which 15000 stay and the rest is spilt.
    const int oil = lamp.p1 + carried_items[flasks.first].p1;
    lamp.p1 = std::min(oil, LAMP_CAPACITY);
    if (oil > LAMP_CAPACITY)
        show_message("Your lamp overflows, spilling oil on the ground.");
    // Takes the uncapped sum, since the band for a full lamp starts at 15001, which the stored oil
    // cannot reach here.
    show_message(oil_levels(oil));
    use_up_item(flasks.first);
}

} // namespace zovar
