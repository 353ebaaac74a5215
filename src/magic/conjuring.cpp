#include "magic/conjuring.h"

#include "base/random.h"
#include "catalogue/objects.h"
#include "items/generation.h"
#include "level/floor_objects.h"
#include "level/spawning.h"
#include "terminal/messages.h"
#include "zovar/game.h"
#include "zovar/player.h"

namespace zovar {

namespace {

/// The number is rolled anew before each call, so that few are far likelier than many.
bool summon(int most, std::optional<position> (*call_up)(position))
{
    bool any = false;
    for (int called = 0; called < rand_1_to(most); ++called)
        any |= call_up(player_position()).has_value();
    return any;
}

} // namespace

void conjure_food()
{
    const position here = player_position();
    if (cell_at(here).holds_object())
        return refuse_command("There is already an object under you.");
    // It arrives as any find does, rolling beneath the player's feet.
    new_depth_object(here);
    object_at(here) = copy_object_kind(FINE_GRADE_MUSH);
}

void new_warding_rune()
{
    if (!cell_at(player_position()).holds_object())
        place_object(player_position(), WARDING_RUNE);
}

bool summon_creatures(int most)
{
    return summon(most, [](position near) { return call_up_creature(near, wakefulness::awake); });
}

bool summon_undead(int most)
{
    return summon(most, call_up_undead);
}

} // namespace zovar
