/*
 * Carries the reading of a scroll from the check that the player can read to the scroll's removal.
 * Effects go through one switch, which reports what was noticed and, for the two scrolls that ask
 * for an item, whether the scroll is spent. Effects can rearrange the pack, so the scroll is
 * looked up again before the learning step, and only then used up. Learning goes ahead even when
 * the scroll is kept.
 */
#include "commands/read.h"

#include "base/counter.h"
#include "base/random.h"
#include "character/reading.h"
#include "commands/item_use.h"
#include "items/pack.h"
#include "level/creature_list.h"
#include "level/teleport.h"
#include "magic/area_effects.h"
#include "magic/conditions.h"
#include "magic/conjuring.h"
#include "magic/detection.h"
#include "magic/enchanting.h"
#include "magic/item_magic.h"
#include "magic/lighting.h"
#include "magic/rock.h"
#include "magic/traps_and_doors.h"
#include "terminal/messages.h"
#include "zovar/effects.h"
#include "zovar/game.h"

#include <algorithm>
#include <utility>

namespace zovar {

namespace {

constexpr reading_excuses EXCUSES{.blind = "You can't see to read the scroll.",
                                  .confused = "You are too confused to read a scroll."};
constexpr item_request SCROLLS{.lowest = TV_SCROLL_1,
                               .highest = TV_SCROLL_2,
                               .prompt = "Read which scroll?",
                               .if_none = "You are not carrying any scrolls!",
                               .if_pack_empty = "You are not carrying anything!"};

constexpr int MOST_SUMMONED = 3;

// The kind is announced before the prompt, so the player is told what the scroll is even if the
// choice is then given up. The result decides whether the scroll is kept.
bool read_identify()
{
    show_message("This is an identify scroll.");
    return identify_prompt();
}

bool read_recharge()
{
    show_message("This is a Recharge-Item scroll.");
    return add_charges(60);
}

// Returns nothing, so the scroll is spent whatever comes of it.
void read_genocide()
{
    show_message("This is a genocide scroll.");
    exterminate_symbol();
}

void read_mass_genocide()
{
    show_message("This is a mass genocide scroll.");
    exterminate_nearby();
}

void read_aggravation()
{
    show_message("There is a high pitched humming noise.");
    aggravate_creatures();
}

/// One level up or down, but never into the town.
void change_level()
{
    // Even odds of up or down. Level 5 leads to 4 or 6; from level 1 a step up would give 0, which
    // is raised back to 1, and the level is left all the same.
    const int step = one_in(2) ? -1 : +1;
    dungeon_level = capped<std::int16_t>(std::max(dungeon_level + step, 1));
    leave_level = true;
}

notice set_hands_glowing()
{
    // The exchange sets the flag and yields its old state in one step, so the message appears only
    // if the hands were not glowing already.
    return announced_if(!std::exchange(player.status.glowing_hands, true), "Your hands begin to glow.");
}

void bless(int spread)
{
    // Blessing, chant and prayer pass 12, 24 and 48, which give 7 to 18, 13 to 36 and 25 to 72
    // turns.
    prolong(player.status.bless_turns, rand_1_to(spread) + spread / 2);
}

void start_recall()
{
    // A recall under way is neither lengthened nor called off by another scroll, though the
    // message still appears. A fresh one is set to 26 to 55 turns.
    if (player.status.recall_turns == 0)
        prolong(player.status.recall_turns, rand_1_to(30) + 25);
    show_message("The air about you becomes charged.");
}

/// A scroll that works on an item is not `spent` unless the player chooses one.
notice recite(scroll_effect effect, bool& spent)
{
    // Cases that return decide their own notice; those that break share the plain yes at the end.
    // Only identify and recharge write to `spent`, so for the others the caller's starting value
    // stands.
    switch (effect) {
    case scroll_effect::enchant_to_hit:       return noticed_if(enchant_weapon_to_hit());
    case scroll_effect::enchant_to_damage:    return noticed_if(enchant_weapon_to_damage());
    case scroll_effect::great_enchant_weapon: return noticed_if(greatly_enchant_weapon());
    // The enumerators stay qualified because several, like this one, share a name with the
    // function called beside them.
    case scroll_effect::curse_weapon:         return noticed_if(curse_weapon());
    case scroll_effect::enchant_armour:       return noticed_if(enchant_armour());
    case scroll_effect::great_enchant_armour: return noticed_if(greatly_enchant_armour());
    case scroll_effect::curse_armour:         return noticed_if(curse_armour());
    case scroll_effect::remove_curse:
        return announced_if(remove_curses(), "You feel as if someone is watching over you.");
    case scroll_effect::confusing_touch:      return set_hands_glowing();
    case scroll_effect::summon_creatures:     return noticed_if(summon_creatures(MOST_SUMMONED));
    case scroll_effect::summon_undead:        return noticed_only_if(summon_undead(MOST_SUMMONED));
    case scroll_effect::sleep_adjacent:       return noticed_only_if(sleep_adjacent_creatures());
    case scroll_effect::dispel_undead:        return noticed_only_if(dispel_in_sight(RD_UNDEAD, 60));
    case scroll_effect::detect_gold:          return noticed_only_if(sense_gold());
    case scroll_effect::detect_objects:       return noticed_only_if(sense_objects());
    case scroll_effect::detect_traps:         return noticed_only_if(sense_traps());
    case scroll_effect::detect_doors_stairs:  return noticed_only_if(sense_doors_stairs());
    case scroll_effect::detect_invisible:     return noticed_only_if(sense_invisible());
    case scroll_effect::destroy_traps_doors:  return noticed_only_if(clear_adjacent_traps_doors());
    case scroll_effect::create_doors:         return noticed_only_if(ring_with_doors());
    case scroll_effect::darkness:             return noticed_only_if(surround_with_darkness());
    case scroll_effect::protection_from_evil: return noticed_only_if(ward_against_evil());

    // The rest are always noticed.
    case scroll_effect::identify:       spent = read_identify(); break;
    case scroll_effect::recharge:       spent = read_recharge(); break;
    case scroll_effect::genocide:       read_genocide(); break;
    case scroll_effect::mass_genocide:  read_mass_genocide(); break;
    case scroll_effect::aggravate:      read_aggravation(); break;
    case scroll_effect::light:          surround_with_light(); break;
    case scroll_effect::magic_mapping:  reveal_map_nearby(); break;
    case scroll_effect::phase_door:     relocate_player(PHASE_DOOR_DISTANCE); break;
    case scroll_effect::teleport:       relocate_player(TELEPORT_DISTANCE); break;
    case scroll_effect::teleport_level: change_level(); break;
    case scroll_effect::word_of_recall: start_recall(); break;
    case scroll_effect::warding_rune:   new_warding_rune(); break;
    case scroll_effect::create_traps:   ring_with_traps(); break;
    case scroll_effect::create_food:    conjure_food(); break;
    case scroll_effect::blessing:       bless(12); break;
    case scroll_effect::holy_chant:     bless(24); break;
    case scroll_effect::holy_prayer:    bless(48); break;
    case scroll_effect::destruction:    wreck_area(); break;
    default:                            return unknown_effect("scroll");
    }
    return notice::yes;
}

/// Where a scroll is now. Identifying may have merged stacks, which moves it forward.
int find_again(const object_rec& sought, int old_slot)
{
    // Goes from the old slot towards the front: if two stacks ahead of slot 5 have become one, the
    // scroll turns up in slot 4.
    for (int slot = old_slot; slot >= 0; --slot)
        if (carried_items[slot].kind == sought.kind)
            return slot;

    // Its own stack has joined one of another kind that reads the same, as those from a store do.
    int slot = old_slot;
    // The kind no longer matches, so `tval` and `subval` decide. The loop has no bound of its own
    // and relies on a match at or below the old slot.
    while (carried_items[slot].tval != sought.tval || carried_items[slot].subval != sought.subval)
        --slot;
    return slot;
}

} // namespace

void scroll()
{
    // Set first, so that it already holds when can_read refuses.
    command_free = true;
    if (!can_read(EXCUSES))
        return;
    const std::optional<int> chosen = choose_item(SCROLLS);
    if (!chosen)
        return;

    // A copy from before the effects, for find_again to compare with the pack once slots may have
    // shifted.
    const object_rec text = carried_items[*chosen];
    bool spent = true;
    const bool noticed =
        work_effects<scroll_effect>(text, [&](scroll_effect effect) { return recite(effect, spent); });
    // Learning may yield yet another slot, so the returned one is used up.
    const int slot = learn_from_use(find_again(text, *chosen), noticed);
    if (spent)
        use_up_item(slot);
}

} // namespace zovar
