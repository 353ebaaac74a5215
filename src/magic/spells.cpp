/*
 * Carries out an arcane spell by mapping it to its effect. Most cases call a shared magic routine
 * directly; small helpers here join two effects or fix the extra arguments of a routine, so that
 * aim() gets a function that takes only a direction. Strengths are either constants or grow with
 * the player's level. The results of the routines are not used, so a spell that finds nothing to
 * work on simply ends.
 */
#include "magic/spells.h"

#include "base/random.h"
#include "character/health.h"
#include "level/teleport.h"
#include "magic/aimed_effects.h"
#include "magic/area_effects.h"
#include "magic/attack_spells.h"
#include "magic/conditions.h"
#include "magic/conjuring.h"
#include "magic/detection.h"
#include "magic/item_magic.h"
#include "magic/lighting.h"
#include "magic/projectiles.h"
#include "magic/rock.h"
#include "magic/traps_and_doors.h"
#include "zovar/inventory.h"

namespace zovar {

namespace {

void find_traps_and_doors()
{
    sense_doors_stairs();
    sense_traps();
}

/// Unlike the scroll, the spell also frees the light and the spare weapon.
void uncurse_equipment()
{
    // Only equipment in use is visited; the pack stays cursed, unlike with the prayer, which goes
    // through all carried items.
    for (object_rec& item : equipment())
        item.flags &= ~IF_CURSED;
}

bool slow_along(direction way)
{
    // Fixes the pace, which aim() has no way to pass on.
    return change_speed_along(way, pace::slower);
}

void frost_ball(direction way)
{
    // The 48 is divided by distance from the burst: 48 at the centre, 24 one square away, 16 at
    // two. Creatures hurt by frost take double that, those that breathe it a quarter.
    launch_ball(EL_FROST, way, 48, "Frost Ball");
}

} // namespace

void work_spell(arcane_spell spell)
{
    const int level = player.misc.level;
    // There is no default, so a value that is not listed does nothing.
    switch (spell) {
    case arcane_spell::magic_missile:       aim(magic_missile); break;
    case arcane_spell::detect_monsters:     sense_creatures(); break;
    case arcane_spell::phase_door:          relocate_player(PHASE_DOOR_DISTANCE); break;
    case arcane_spell::light_area:          surround_with_light(); break;
    case arcane_spell::cure_light_wounds:   heal_wounds(dice_total({4, 4})); break;
    case arcane_spell::find_traps_doors:    find_traps_and_doors(); break;
    case arcane_spell::stinking_cloud:      aim(stinking_cloud); break;
    case arcane_spell::confusion:           aim(confuse_along); break;
    case arcane_spell::lightning_bolt:      aim(lightning_bolt); break;
    case arcane_spell::destroy_traps_doors: clear_adjacent_traps_doors(); break;
    case arcane_spell::sleep_one:           aim(sleep_along); break;
    case arcane_spell::cure_poison:         cut_short(player.status.poison_turns); break;
    // The distance grows with level, 50 at level 10, while phase door keeps a fixed one.
    case arcane_spell::teleport_self:       relocate_player(5 * level); break;
    case arcane_spell::remove_curse:        uncurse_equipment(); break;
    case arcane_spell::frost_bolt:          aim(frost_bolt); break;
    case arcane_spell::stone_to_mud:        aim(stone_to_mud_along); break;
    case arcane_spell::create_food:         conjure_food(); break;
    // Strength counts twice in add_charges(): it lowers the risk of losing the device and raises
    // the charges gained. A device of level 8 gains 3 to 5 charges here, and 3 to 9 from the
    // greater recharge at 60.
    case arcane_spell::lesser_recharge:     add_charges(20); break;
    case arcane_spell::sleep_adjacent:      sleep_adjacent_creatures(); break;
    case arcane_spell::polymorph_other:     aim(polymorph_along); break;
    case arcane_spell::identify:            identify_prompt(); break;
    case arcane_spell::sleep_all:           sleep_in_sight(); break;
    case arcane_spell::fire_bolt:           aim(fire_bolt); break;
    case arcane_spell::slow_monster:        aim(slow_along); break;
    case arcane_spell::frost_ball:          aim(frost_ball); break;
    case arcane_spell::greater_recharge:    add_charges(60); break;
    case arcane_spell::teleport_other:      aim(teleport_other_along); break;
    // At level 15 the roll gives 16 to 35 turns.
    case arcane_spell::haste_self:          prolong(player.status.fast_turns, rand_1_to(20) + level); break;
    case arcane_spell::fire_ball:           aim(fire_ball); break;
    case arcane_spell::word_of_destruction: wreck_area(); break;
    case arcane_spell::genocide:            exterminate_symbol(); break;
    }
}

} // namespace zovar
