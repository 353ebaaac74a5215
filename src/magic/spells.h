#pragma once

#include <cstdint>

namespace zovar {

/// The spells of the arcane classes, numbered as in their books.
enum class arcane_spell : std::uint8_t {
    magic_missile,
    detect_monsters,
    phase_door,
    light_area,
    cure_light_wounds,
    find_traps_doors,
    stinking_cloud,
    confusion,
    lightning_bolt,
    destroy_traps_doors,
    sleep_one,
    cure_poison,
    teleport_self,
    remove_curse,
    frost_bolt,
    stone_to_mud,
    create_food,
    lesser_recharge,
    sleep_adjacent,
    polymorph_other,
    identify,
    sleep_all,
    fire_bolt,
    slow_monster,
    frost_ball,
    greater_recharge,
    teleport_other,
    haste_self,
    fire_ball,
    word_of_destruction,
    genocide,
};

/// What a spell does once it has been got off. Backing out of one of its prompts makes the command free.
void work_spell(arcane_spell spell);

} // namespace zovar
