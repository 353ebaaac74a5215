/*
 * Carries out a prayer by mapping it to its effect. Most cases call a shared magic routine
 * directly with their own dice, turns or multiple of the player's level; the few that need several
 * steps have a helper here. Prayers that need a direction go through aim(), which is handed a
 * function taking only that direction. Lasting effects work on the turn counters in player.status.
 */
#include "magic/prayers.h"

#include "base/counter.h"
#include "base/random.h"
#include "character/abilities.h"
#include "character/health.h"
#include "level/teleport.h"
#include "magic/aimed_effects.h"
#include "magic/area_effects.h"
#include "magic/conditions.h"
#include "magic/conjuring.h"
#include "magic/detection.h"
#include "magic/lighting.h"
#include "magic/projectiles.h"
#include "magic/rock.h"
#include "zovar/inventory.h"

#include <algorithm>

namespace zovar {

namespace {

/// For so many turns, and up to as many again.
void bestow(std::int16_t& counter, int turns)
{
    // A roll of 1 to turns on top of turns: bestow(counter, 12) gives 13 to 24 turns.
    prolong(counter, rand_1_to(turns) + turns);
}

/// Frees whatever can be worn or wielded, even in the pack. In other objects the curse's bit means something
/// else.
void uncurse_belongings()
{
    for (object_rec& item : carried_items)
        if (item.tval >= TV_SHOT && item.tval <= TV_RING)
            item.flags &= ~IF_CURSED;
}

void resist_heat_and_cold()
{
    bestow(player.status.heat_res_turns, 10);
    bestow(player.status.cold_res_turns, 10);
}

void orb_of_draining(direction way)
{
    // At level 20 this is 3 to 18 plus 20, so 23 to 38 before the burst weakens it with distance.
    launch_ball(EL_HOLY_ORB, way, dice_total({3, 6}) + player.misc.level, "Black Sphere");
}

void holy_word()
{
    constexpr int LEAST_INVULNERABILITY = 3;

    player_status& status = player.status;
    cut_short(status.fear_turns);
    cut_short(status.poison_turns);
    heal_wounds(1000);
    for (const ability which : ABILITIES)
        restore_stat(which);
    dispel_in_sight(RD_EVIL, 4 * player.misc.level);
    rout_undead_in_sight();
    // Adds one turn to a ward that is running, but never leaves fewer than three: 0 becomes 3, and
    // 10 becomes 11. The sum is an int, so it is capped to fit the counter.
    status.invuln_turns = capped<std::int16_t>(std::max(status.invuln_turns + 1, LEAST_INVULNERABILITY));
}

} // namespace

void grant_prayer(prayer asked)
{
    player_status& status = player.status;
    const int level = player.misc.level;
    // There is no default, so a value that is not listed does nothing.
    switch (asked) {
    case prayer::detect_evil:          sense_evil(); break;
    case prayer::cure_light_wounds:    heal_wounds(dice_total({3, 3})); break;
    // Bless, chant and long blessing share one counter and differ only in length: 13 to 24, 25 to
    // 48 and 49 to 96 turns.
    case prayer::bless:                bestow(status.bless_turns, 12); break;
    case prayer::remove_fear:          cut_short(status.fear_turns); break;
    case prayer::call_light:           surround_with_light(); break;
    case prayer::find_traps:           sense_traps(); break;
    case prayer::detect_doors_stairs:  sense_doors_stairs(); break;
    case prayer::slow_poison:          slow_poison(); break;
    case prayer::blind_creature:       aim(confuse_along); break;
    case prayer::portal:               relocate_player(3 * level); break;
    // The stronger cures keep four-sided dice and double their number: 4 to 16 here, then 8 to 32
    // and 16 to 64.
    case prayer::cure_medium_wounds:   heal_wounds(dice_total({4, 4})); break;
    case prayer::chant:                bestow(status.bless_turns, 24); break;
    case prayer::sanctuary:            sleep_adjacent_creatures(); break;
    case prayer::create_food:          conjure_food(); break;
    case prayer::remove_curse:         uncurse_belongings(); break;
    case prayer::resist_heat_and_cold: resist_heat_and_cold(); break;
    case prayer::neutralize_poison:    cut_short(status.poison_turns); break;
    case prayer::orb_of_draining:      aim(orb_of_draining); break;
    case prayer::cure_serious_wounds:  heal_wounds(dice_total({8, 4})); break;
    case prayer::sense_invisible:      bestow(status.see_inv_turns, 24); break;
    case prayer::protection_from_evil: ward_against_evil(); break;
    case prayer::earthquake:           shake_level(); break;
    case prayer::sense_surroundings:   reveal_map_nearby(); break;
    case prayer::cure_critical_wounds: heal_wounds(dice_total({16, 4})); break;
    case prayer::turn_undead:          rout_undead_in_sight(); break;
    case prayer::long_blessing:        bestow(status.bless_turns, 48); break;
    case prayer::dispel_undead:        dispel_in_sight(RD_UNDEAD, 3 * level); break;
    case prayer::heal:                 heal_wounds(200); break;
    case prayer::dispel_evil:          dispel_in_sight(RD_EVIL, 3 * level); break;
    case prayer::glyph_of_warding:     new_warding_rune(); break;
    case prayer::holy_word:            holy_word(); break;
    }
}

} // namespace zovar
