/*
 * Works out one turn of tunnelling. `dig_in_direction` settles which square is meant and turns
 * away what cannot be dug; `dig` then picks the rock by terrain, and a fresh hardness roll is set
 * against the digging power. No progress is stored here between turns, so a failed try simply asks
 * to be repeated.
 */
#include "commands/digging.h"

#include "base/random.h"
#include "commands/movement.h"
#include "commands/searching.h"
#include "items/generation.h"
#include "items/heavy_weapons.h"
#include "level/doors.h"
#include "level/floor_objects.h"
#include "level/squares.h"
#include "terminal/messages.h"
#include "zovar/inventory.h"
#include "zovar/player.h"

#include <algorithm>

namespace zovar {
namespace {

/// A turn's digging must beat `least_hardness` plus a roll of 1 to `hardness_range`.
struct rock {
    int least_hardness = 0;
    int hardness_range = 0;
    std::string_view progress{};
};

// Granite rolls from 81 to 1280, so a power of 91 beats 10 rolls in 1200, while rubble, at 1 to
// 180, yields to it on 90 in 180.
constexpr rock GRANITE{80, 1200, "You tunnel into the granite wall."};
constexpr rock MAGMA{10, 600, "You tunnel into the magma intrusion."};
constexpr rock QUARTZ{10, 400, "You tunnel into the quartz vein."};
constexpr rock LOOSE_STONES{0, 180, "You dig in the rubble."};

int roll_hardness(const rock& stone)
{
    return stone.least_hardness + rand_1_to(stone.hardness_range);
}

int digging_power()
{
    const object_rec& tool = carried_items[SLOT_WEAPON];
    const int strength = effective_score(STR);
    // A digging tool with a `p1` of 1 and a strength of 16 gives 16 + 25 + 50 = 91. Other weapons
    // count half the sum of strength, bonuses and best damage.
    const int power = tool.has(IF_TUNNEL)
                          ? strength + 25 + 50 * tool.p1
                          : (strength + tool.to_hit + tool.to_dam + tool.damage.maximum()) / 2;
    // Weight beyond what the player can handle comes off the power, down to zero.
    return hard_to_wield ? std::max(power + heaviest_weapon() - tool.weight, 0) : power;
}

void dig_wall(position at, const rock& stone)
{
    if (remove_wall(at, digging_power(), roll_hardness(stone)))
        show_message("You have finished the tunnel.");
    else
        show_message_and_repeat(stone.progress);
}

void dig_rubble(position at)
{
    if (digging_power() <= roll_hardness(LOOSE_STONES))
        return show_message_and_repeat(LOOSE_STONES.progress);
    clear_cell_object(at);
    show_message("You have removed the rubble.");
    sift_cleared_rubble(at);
}

/// A secret door passes for granite, but digging at it is as good as a search.
void dig_secret_door()
{
    show_message_and_repeat(GRANITE.progress);
    look_for_hidden();
}

void dig(position at)
{
    switch (cell_at(at).terrain) {
    case TER_GRANITE:   return dig_wall(at, GRANITE);
    case TER_MAGMA:     return dig_wall(at, MAGMA);
    case TER_QUARTZ:    return dig_wall(at, QUARTZ);
    case TER_PERMANENT: return show_message("This seems to be permanent rock.");
    // What is left is taken for rubble or a secret door, which relies on the checks in
    // `dig_in_direction`.
    default:            return object_at(at).tval == TV_RUBBLE ? dig_rubble(at) : dig_secret_door();
    }
}

} // namespace

void dig_in_direction(direction way)
{
    const position at = target_square(goes_astray() ? random_direction() : way);
    const cave_cell cell = cell_at(at);
    // A secret door passes this test along with walls, since a refusal would give it away.
    if (!cell.is_wall() && object_at(at).tval != TV_RUBBLE && object_at(at).tval != TV_SECRET_DOOR) {
        refuse_command(cell.holds_object() ? "You can't tunnel through that."
                                           : "Tunnel through what?  Empty air?!?");
    } else if (cell.holds_creature()) {
        report_in_the_way(at);
        attack_unless_afraid(at);
    } else if (carried_items[SLOT_WEAPON].empty()) {
        // Stopped here, so that `digging_power` has a tool to read.
        show_message("You dig with your hands, making no progress.");
    } else {
        dig(at);
    }
}

} // namespace zovar
