#pragma once

#include <cstdint>

namespace zovar {

/// The prayers of the divine classes, numbered as in their books.
enum class prayer : std::uint8_t {
    detect_evil,
    cure_light_wounds,
    bless,
    remove_fear,
    call_light,
    find_traps,
    detect_doors_stairs,
    slow_poison,
    blind_creature,
    portal,
    cure_medium_wounds,
    chant,
    sanctuary,
    create_food,
    remove_curse,
    resist_heat_and_cold,
    neutralize_poison,
    orb_of_draining,
    cure_serious_wounds,
    sense_invisible,
    protection_from_evil,
    earthquake,
    sense_surroundings,
    cure_critical_wounds,
    turn_undead,
    long_blessing,
    dispel_undead,
    heal,
    dispel_evil,
    glyph_of_warding,
    holy_word,
};

/// What a prayer does once it has been heard. Backing out of one of its prompts makes the command free.
void grant_prayer(prayer asked);

} // namespace zovar
