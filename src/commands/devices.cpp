/*
 * Lets the player use a carried staff or wand. Both commands choose an item and go through
 * `discharge`, which rolls against the device skill, takes one charge and has `work_effects` call
 * the matching release function. That function turns an effect into a spell and answers with a
 * `notice`, and what was noticed goes on to `learn_from_use`. A wand needs a direction too, so
 * `wands` settles that first and binds it into the callback, which lets `discharge` treat both
 * kinds alike.
 */
#include "commands/devices.h"

#include "base/random.h"
#include "character/health.h"
#include "character/skills.h"
#include "commands/aiming.h"
#include "commands/item_use.h"
#include "level/teleport.h"
#include "magic/aimed_effects.h"
#include "magic/area_effects.h"
#include "magic/attack_spells.h"
#include "magic/conditions.h"
#include "magic/conjuring.h"
#include "magic/detection.h"
#include "magic/enchanting.h"
#include "magic/lighting.h"
#include "magic/projectiles.h"
#include "magic/rock.h"
#include "magic/traps_and_doors.h"
#include "terminal/messages.h"
#include "zovar/effects.h"

#include <algorithm>

namespace zovar {

namespace {

struct device_sort {
    std::string_view name{};
    int difficulty = 0; ///< taken off the character's skill, besides the device's own level
    item_request request{};
};

// At equal level a staff is harder to use than a wand: one of level 10 takes 15 off the skill, a
// wand of level 10 just 10.
constexpr device_sort STAFF{.name = "staff",
                            .difficulty = 5,
                            .request = {.lowest = TV_STAFF,
                                        .prompt = "Use which staff?",
                                        .if_none = "You are not carrying any staffs."}};
constexpr device_sort WAND{.name = "wand",
                           .request = {.lowest = TV_WAND,
                                       .prompt = "Aim which wand?",
                                       .if_none = "You are not carrying any wands."}};

/// A roll of 1 to the skill must reach the mark. Whoever has less skill than that still gets a slim chance.
bool gets_it_to_work(int difficulty)
{
    constexpr int MARK = 3;

    int skill = device_skill() - difficulty;
    if (is_confused())
        skill /= 2;
    // Without this, a skill of 1 or 2 could not roll a 3. A skill of 0 has one chance in 4 of
    // being lifted to 3, and then one in 3 of rolling the mark, so 1 in 12 in all. Lower skills
    // shrink the first chance further.
    if (skill < MARK && one_in(MARK + 1 - skill))
        skill = MARK;
    // With a skill of 20 the rolls 3 to 20 succeed, 18 in 20. The `max` keeps the range of the
    // roll from falling below 1 when the skill is zero or negative.
    return rand_1_to(std::max(skill, 1)) >= MARK;
}

/// Tries to release one charge, and hands its effects to `work`.
template <typename Effect, typename Work>
void discharge(const device_sort& sort, int slot, Work work)
{
    object_rec& device = carried_items[slot];
    // A fumble returns before the charges are touched, so it costs none.
    if (!gets_it_to_work(sort.difficulty + device.level))
        return show_message("You failed to use the %s properly.", sort.name);
    if (device.p1 < 1) {
        show_message("The %s has no charges left.", sort.name);
        if (!device.is_identified())
            device.known_bits |= KN_NO_CHARGES;
        return;
    }

    // The charge goes before the effects run, so it is spent whether or not they are noticed.
    --device.p1;
    const bool noticed = work_effects<Effect>(device, work);
    // `learn_from_use` returns the slot to go on with, which need not be the old one, so `device`
    // is not read after this call.
    const object_rec& afterwards = carried_items[learn_from_use(slot, noticed)];
    if (afterwards.is_identified())
        show_message("You have %d charges remaining.", afterwards.p1);
}

void starlight()
{
    if (!is_blind())
        show_message("The end of the staff bursts into a blue shimmering light.");
    for (const direction way : COMPASS)
        shine_along(way);
}

bool glow_against_curses()
{
    const bool lifted = remove_curses();
    if (lifted && !is_blind())
        show_message("The staff glows blue for a moment..");
    // Blindness hides the glow but not the result: a curse lifted still counts as noticed.
    return lifted;
}

bool cure_one_ailment()
{
    player_status& status = player.status;
    // The `||` stops at the first counter for which `cut_short` returns true, so one use treats
    // one ailment. A player both blind and poisoned loses the blindness and needs another use for
    // the poison.
    return cut_short(status.blind_turns) || cut_short(status.poison_turns) ||
           cut_short(status.confused_turns);
}

bool change_own_speed(std::int16_t& counter)
{
    // Between 16 and 45 turns, for haste and slowness alike.
    return prolong(counter, rand_1_to(30) + 15);
}

// An effect that can pass unnoticed returns its own notice at once; one that breaks out of the
// switch counts as noticed. A new effect belongs in the group that fits it.
notice release_from_staff(staff_effect effect)
{
    switch (effect) {
    case staff_effect::detect_doors_stairs: return noticed_only_if(sense_doors_stairs());
    case staff_effect::detect_traps:        return noticed_only_if(sense_traps());
    case staff_effect::detect_gold:         return noticed_only_if(sense_gold());
    case staff_effect::detect_objects:      return noticed_only_if(sense_objects());
    case staff_effect::detect_invisible:    return noticed_only_if(sense_invisible());
    case staff_effect::detect_evil:         return noticed_only_if(sense_evil());
    case staff_effect::summon_creatures:    return noticed_only_if(summon_creatures(4));
    case staff_effect::haste_creatures:     return noticed_only_if(change_speed_in_sight(pace::faster));
    case staff_effect::slow_creatures:      return noticed_only_if(change_speed_in_sight(pace::slower));
    case staff_effect::sleep_creatures:     return noticed_only_if(sleep_in_sight());
    case staff_effect::mass_polymorph:      return noticed_only_if(polymorph_nearby());
    case staff_effect::dispel_evil:         return noticed_only_if(dispel_in_sight(RD_EVIL, 60));
    case staff_effect::darkness:            return noticed_only_if(surround_with_darkness());
    case staff_effect::cure_light_wounds:   return noticed_only_if(heal_wounds(rand_1_to(8)));
    case staff_effect::curing:              return noticed_if(cure_one_ailment());
    case staff_effect::haste:               return noticed_if(change_own_speed(player.status.fast_turns));
    case staff_effect::slowness:            return noticed_if(change_own_speed(player.status.slow_turns));
    case staff_effect::remove_curse:        return noticed_if(glow_against_curses());
    case staff_effect::nothing:             return notice::unchanged;

    // The rest are always noticed.
    case staff_effect::light:       surround_with_light(); break;
    case staff_effect::starlight:   starlight(); break;
    case staff_effect::teleport:    relocate_player(TELEPORT_DISTANCE); break;
    case staff_effect::earthquake:  shake_level(); break;
    case staff_effect::destruction: wreck_area(); break;
    default:                        return unknown_effect("staffs");
    }
    return notice::yes;
}

void line_of_light(direction way)
{
    show_message("A line of blue shimmering light appears.");
    shine_along(way);
}

// Draws from the values below `wonder`, which requires that the other effects stand before it in
// the enumeration. One placed after it would not be drawn.
wand_effect any_effect_but_wonder()
{
    return static_cast<wand_effect>(rand_below(static_cast<int>(wand_effect::wonder)));
}

notice release_from_wand(wand_effect effect, direction way)
{
    switch (effect) {
    case wand_effect::stone_to_mud:        return noticed_only_if(stone_to_mud_along(way));
    case wand_effect::build_wall:          return noticed_only_if(raise_wall_along(way));
    case wand_effect::destroy_traps_doors: return noticed_only_if(smash_traps_doors_along(way));
    case wand_effect::disarm:              return noticed_only_if(defuse_along(way));
    case wand_effect::polymorph:           return noticed_only_if(polymorph_along(way));
    case wand_effect::heal_creature:       return noticed_only_if(heal_along(way));
    case wand_effect::haste_creature:      return noticed_only_if(change_speed_along(way, pace::faster));
    case wand_effect::slow_creature:       return noticed_only_if(change_speed_along(way, pace::slower));
    case wand_effect::confuse_creature:    return noticed_only_if(confuse_along(way));
    case wand_effect::sleep_creature:      return noticed_only_if(sleep_along(way));
    case wand_effect::drain_life:          return noticed_only_if(drain_life_along(way));
    case wand_effect::clone_creature:      return noticed_only_if(clone_along(way));
    case wand_effect::teleport_away:       return noticed_only_if(teleport_other_along(way));
    // The drawn effect is below `wonder`, so this calls itself once at most, and the notice is
    // that of the effect drawn.
    case wand_effect::wonder:              return release_from_wand(any_effect_but_wonder(), way);

    // The rest are always noticed.
    case wand_effect::light:          line_of_light(way); break;
    case wand_effect::magic_missile:  magic_missile(way); break;
    case wand_effect::lightning_bolt: lightning_bolt(way); break;
    case wand_effect::frost_bolt:     frost_bolt(way); break;
    case wand_effect::fire_bolt:      fire_bolt(way); break;
    case wand_effect::stinking_cloud: stinking_cloud(way); break;
    case wand_effect::lightning_ball: launch_ball(EL_LIGHTNING, way, 32, "Lightning Ball"); break;
    case wand_effect::cold_ball:      launch_ball(EL_FROST, way, 48, "Cold Ball"); break;
    case wand_effect::acid_ball:      launch_ball(EL_ACID, way, 60, "Acid Ball"); break;
    case wand_effect::fire_ball:      fire_ball(way); break;
    default:                          return unknown_effect("wands");
    }
    return notice::yes;
}

} // namespace

void staffs()
{
    if (const std::optional<int> slot = choose_item(STAFF.request))
        discharge<staff_effect>(STAFF, *slot, release_from_staff);
}

void wands()
{
    const std::optional<int> slot = choose_item(WAND.request);
    if (!slot)
        return;
    // `discharge` runs inside the callback, so no charge is at stake until there is a direction.
    // The callback holds `slot` by reference and must therefore run before `wands` returns.
    aim([&](direction way) {
        // Settled once per use, so that all effects of one wand go the same way.
        way = unless_confused(way);
        discharge<wand_effect>(WAND, *slot,
                               [way](wand_effect effect) { return release_from_wand(effect, way); });
    });
}

} // namespace zovar
