#include "catalogue/spells.h"

namespace zovar {
namespace {

using spell_list = std::array<spell_rec, SPELLS_PER_REALM>;

constexpr spell_rec NEVER{};

// clang-format off
constexpr spell_list mage_spells{{
    {.level =  1, .mana =  1, .fail_pct = 22, .first_cast_exp =   1}, // Magic Missile
    {.level =  1, .mana =  1, .fail_pct = 23, .first_cast_exp =   1}, // Detect Monsters
    {.level =  1, .mana =  2, .fail_pct = 24, .first_cast_exp =   1}, // Phase Door
    {.level =  1, .mana =  2, .fail_pct = 26, .first_cast_exp =   1}, // Light Area
    {.level =  3, .mana =  3, .fail_pct = 25, .first_cast_exp =   2}, // Cure Light Wounds
    {.level =  3, .mana =  3, .fail_pct = 25, .first_cast_exp =   1}, // Find Hidden Traps/Doors
    {.level =  3, .mana =  3, .fail_pct = 27, .first_cast_exp =   2}, // Stinking Cloud
    {.level =  3, .mana =  4, .fail_pct = 30, .first_cast_exp =   1}, // Confusion
    {.level =  5, .mana =  4, .fail_pct = 30, .first_cast_exp =   6}, // Lightning Bolt
    {.level =  5, .mana =  5, .fail_pct = 30, .first_cast_exp =   8}, // Trap/Door Destruction
    {.level =  5, .mana =  5, .fail_pct = 30, .first_cast_exp =   5}, // Sleep I
    {.level =  5, .mana =  5, .fail_pct = 35, .first_cast_exp =   6}, // Cure Poison
    {.level =  7, .mana =  6, .fail_pct = 35, .first_cast_exp =   9}, // Teleport Self
    {.level =  7, .mana =  6, .fail_pct = 50, .first_cast_exp =  10}, // Remove Curse
    {.level =  7, .mana =  6, .fail_pct = 40, .first_cast_exp =  12}, // Frost Bolt
    {.level =  9, .mana =  7, .fail_pct = 44, .first_cast_exp =  19}, // Turn Stone to Mud
    {.level =  9, .mana =  7, .fail_pct = 45, .first_cast_exp =  19}, // Create Food
    {.level =  9, .mana =  7, .fail_pct = 75, .first_cast_exp =  22}, // Recharge Item I
    {.level =  9, .mana =  7, .fail_pct = 45, .first_cast_exp =  19}, // Sleep II
    {.level = 11, .mana =  7, .fail_pct = 45, .first_cast_exp =  25}, // Polymorph Other
    {.level = 11, .mana =  7, .fail_pct = 99, .first_cast_exp =  19}, // Identify
    {.level = 13, .mana =  7, .fail_pct = 50, .first_cast_exp =  22}, // Sleep III
    {.level = 15, .mana =  9, .fail_pct = 50, .first_cast_exp =  25}, // Fire Bolt
    {.level = 17, .mana =  9, .fail_pct = 50, .first_cast_exp =  31}, // Slow Monster
    {.level = 19, .mana = 12, .fail_pct = 55, .first_cast_exp =  38}, // Frost Ball
    {.level = 21, .mana = 12, .fail_pct = 90, .first_cast_exp =  44}, // Recharge Item II
    {.level = 23, .mana = 12, .fail_pct = 60, .first_cast_exp =  50}, // Teleport Other
    {.level = 25, .mana = 12, .fail_pct = 65, .first_cast_exp =  63}, // Haste Self
    {.level = 29, .mana = 18, .fail_pct = 65, .first_cast_exp =  88}, // Fire Ball
    {.level = 33, .mana = 21, .fail_pct = 80, .first_cast_exp = 125}, // Word of Destruction
    {.level = 37, .mana = 25, .fail_pct = 95, .first_cast_exp = 200}, // Genocide
}};

constexpr spell_list priest_prayers{{
    {.level =  1, .mana =  1, .fail_pct = 10, .first_cast_exp =   1}, // Detect Evil
    {.level =  1, .mana =  2, .fail_pct = 15, .first_cast_exp =   1}, // Cure Light Wounds
    {.level =  1, .mana =  2, .fail_pct = 20, .first_cast_exp =   1}, // Bless
    {.level =  1, .mana =  2, .fail_pct = 25, .first_cast_exp =   1}, // Remove Fear
    {.level =  3, .mana =  2, .fail_pct = 25, .first_cast_exp =   1}, // Call Light
    {.level =  3, .mana =  3, .fail_pct = 27, .first_cast_exp =   2}, // Find Traps
    {.level =  3, .mana =  3, .fail_pct = 27, .first_cast_exp =   2}, // Detect Doors/Stairs
    {.level =  3, .mana =  3, .fail_pct = 28, .first_cast_exp =   3}, // Slow Poison
    {.level =  5, .mana =  4, .fail_pct = 29, .first_cast_exp =   4}, // Blind Creature
    {.level =  5, .mana =  4, .fail_pct = 30, .first_cast_exp =   5}, // Portal
    {.level =  5, .mana =  4, .fail_pct = 32, .first_cast_exp =   5}, // Cure Medium Wounds
    {.level =  5, .mana =  5, .fail_pct = 34, .first_cast_exp =   5}, // Chant
    {.level =  7, .mana =  5, .fail_pct = 36, .first_cast_exp =   6}, // Sanctuary
    {.level =  7, .mana =  5, .fail_pct = 38, .first_cast_exp =   7}, // Create Food
    {.level =  7, .mana =  6, .fail_pct = 38, .first_cast_exp =   9}, // Remove Curse
    {.level =  7, .mana =  7, .fail_pct = 38, .first_cast_exp =   9}, // Resist Heat and Cold
    {.level =  9, .mana =  6, .fail_pct = 38, .first_cast_exp =  10}, // Neutralize Poison
    {.level =  9, .mana =  7, .fail_pct = 38, .first_cast_exp =  10}, // Orb of Draining
    {.level =  9, .mana =  7, .fail_pct = 40, .first_cast_exp =  10}, // Cure Serious Wounds
    {.level = 11, .mana =  8, .fail_pct = 42, .first_cast_exp =  10}, // Sense Invisible
    {.level = 11, .mana =  8, .fail_pct = 42, .first_cast_exp =  12}, // Protection from Evil
    {.level = 11, .mana =  9, .fail_pct = 55, .first_cast_exp =  15}, // Earthquake
    {.level = 13, .mana = 10, .fail_pct = 45, .first_cast_exp =  15}, // Sense Surroundings
    {.level = 13, .mana = 11, .fail_pct = 45, .first_cast_exp =  16}, // Cure Critical Wounds
    {.level = 15, .mana = 12, .fail_pct = 50, .first_cast_exp =  20}, // Turn Undead
    {.level = 15, .mana = 14, .fail_pct = 50, .first_cast_exp =  22}, // Prayer
    {.level = 17, .mana = 14, .fail_pct = 55, .first_cast_exp =  32}, // Dispel Undead
    {.level = 21, .mana = 16, .fail_pct = 60, .first_cast_exp =  38}, // Heal
    {.level = 25, .mana = 20, .fail_pct = 70, .first_cast_exp =  75}, // Dispel Evil
    {.level = 33, .mana = 24, .fail_pct = 90, .first_cast_exp = 125}, // Glyph of Warding
    {.level = 39, .mana = 32, .fail_pct = 80, .first_cast_exp = 200}, // Holy Word
}};

constexpr spell_list rogue_spells{{
    NEVER,                                                            // Magic Missile
    {.level =  5, .mana =  1, .fail_pct = 50, .first_cast_exp =   1}, // Detect Monsters
    {.level =  7, .mana =  2, .fail_pct = 55, .first_cast_exp =   1}, // Phase Door
    {.level =  9, .mana =  3, .fail_pct = 60, .first_cast_exp =   2}, // Light Area
    {.level = 11, .mana =  4, .fail_pct = 65, .first_cast_exp =   2}, // Cure Light Wounds
    {.level = 13, .mana =  5, .fail_pct = 70, .first_cast_exp =   3}, // Find Hidden Traps/Doors
    NEVER,                                                            // Stinking Cloud
    {.level = 15, .mana =  6, .fail_pct = 75, .first_cast_exp =   3}, // Confusion
    NEVER,                                                            // Lightning Bolt
    {.level = 17, .mana =  7, .fail_pct = 80, .first_cast_exp =   4}, // Trap/Door Destruction
    {.level = 19, .mana =  8, .fail_pct = 85, .first_cast_exp =   5}, // Sleep I
    {.level = 21, .mana =  9, .fail_pct = 90, .first_cast_exp =   6}, // Cure Poison
    NEVER,                                                            // Teleport Self
    {.level = 23, .mana = 10, .fail_pct = 95, .first_cast_exp =   7}, // Remove Curse
    NEVER,                                                            // Frost Bolt
    NEVER,                                                            // Turn Stone to Mud
    {.level = 25, .mana = 12, .fail_pct = 95, .first_cast_exp =   9}, // Create Food
    {.level = 27, .mana = 15, .fail_pct = 99, .first_cast_exp =  11}, // Recharge Item I
    NEVER,                                                            // Sleep II
    NEVER,                                                            // Polymorph Other
    {.level = 29, .mana = 18, .fail_pct = 99, .first_cast_exp =  19}, // Identify
    NEVER,                                                            // Sleep III
    NEVER,                                                            // Fire Bolt
    NEVER,                                                            // Slow Monster
    NEVER,                                                            // Frost Ball
    NEVER,                                                            // Recharge Item II
    NEVER,                                                            // Teleport Other
    NEVER,                                                            // Haste Self
    NEVER,                                                            // Fire Ball
    NEVER,                                                            // Word of Destruction
    NEVER,                                                            // Genocide
}};

constexpr spell_list ranger_spells{{
    {.level =  3, .mana =  1, .fail_pct = 30, .first_cast_exp =   1}, // Magic Missile
    {.level =  3, .mana =  2, .fail_pct = 35, .first_cast_exp =   2}, // Detect Monsters
    {.level =  3, .mana =  2, .fail_pct = 35, .first_cast_exp =   2}, // Phase Door
    {.level =  5, .mana =  3, .fail_pct = 35, .first_cast_exp =   2}, // Light Area
    {.level =  5, .mana =  3, .fail_pct = 40, .first_cast_exp =   2}, // Cure Light Wounds
    {.level =  5, .mana =  4, .fail_pct = 45, .first_cast_exp =   3}, // Find Hidden Traps/Doors
    {.level =  7, .mana =  5, .fail_pct = 40, .first_cast_exp =   6}, // Stinking Cloud
    {.level =  7, .mana =  6, .fail_pct = 40, .first_cast_exp =   5}, // Confusion
    {.level =  9, .mana =  7, .fail_pct = 40, .first_cast_exp =   7}, // Lightning Bolt
    {.level =  9, .mana =  8, .fail_pct = 45, .first_cast_exp =   8}, // Trap/Door Destruction
    {.level = 11, .mana =  8, .fail_pct = 40, .first_cast_exp =  10}, // Sleep I
    {.level = 11, .mana =  9, .fail_pct = 45, .first_cast_exp =  10}, // Cure Poison
    {.level = 13, .mana = 10, .fail_pct = 45, .first_cast_exp =  12}, // Teleport Self
    {.level = 13, .mana = 11, .fail_pct = 55, .first_cast_exp =  13}, // Remove Curse
    {.level = 15, .mana = 12, .fail_pct = 50, .first_cast_exp =  15}, // Frost Bolt
    {.level = 15, .mana = 13, .fail_pct = 50, .first_cast_exp =  15}, // Turn Stone to Mud
    {.level = 17, .mana = 17, .fail_pct = 55, .first_cast_exp =  15}, // Create Food
    {.level = 17, .mana = 17, .fail_pct = 90, .first_cast_exp =  17}, // Recharge Item I
    {.level = 21, .mana = 17, .fail_pct = 55, .first_cast_exp =  17}, // Sleep II
    {.level = 21, .mana = 19, .fail_pct = 60, .first_cast_exp =  18}, // Polymorph Other
    {.level = 23, .mana = 25, .fail_pct = 95, .first_cast_exp =  20}, // Identify
    {.level = 23, .mana = 20, .fail_pct = 60, .first_cast_exp =  20}, // Sleep III
    {.level = 25, .mana = 20, .fail_pct = 60, .first_cast_exp =  20}, // Fire Bolt
    {.level = 25, .mana = 21, .fail_pct = 65, .first_cast_exp =  20}, // Slow Monster
    {.level = 27, .mana = 21, .fail_pct = 65, .first_cast_exp =  22}, // Frost Ball
    {.level = 29, .mana = 23, .fail_pct = 95, .first_cast_exp =  23}, // Recharge Item II
    {.level = 31, .mana = 25, .fail_pct = 70, .first_cast_exp =  25}, // Teleport Other
    {.level = 33, .mana = 25, .fail_pct = 75, .first_cast_exp =  38}, // Haste Self
    {.level = 35, .mana = 25, .fail_pct = 80, .first_cast_exp =  50}, // Fire Ball
    {.level = 37, .mana = 30, .fail_pct = 95, .first_cast_exp = 100}, // Word of Destruction
    NEVER,                                                            // Genocide
}};

constexpr spell_list paladin_prayers{{
    {.level =  1, .mana =  1, .fail_pct = 30, .first_cast_exp =   1}, // Detect Evil
    {.level =  2, .mana =  2, .fail_pct = 35, .first_cast_exp =   2}, // Cure Light Wounds
    {.level =  3, .mana =  3, .fail_pct = 35, .first_cast_exp =   3}, // Bless
    {.level =  5, .mana =  3, .fail_pct = 35, .first_cast_exp =   5}, // Remove Fear
    {.level =  5, .mana =  4, .fail_pct = 35, .first_cast_exp =   5}, // Call Light
    {.level =  7, .mana =  5, .fail_pct = 40, .first_cast_exp =   6}, // Find Traps
    {.level =  7, .mana =  5, .fail_pct = 40, .first_cast_exp =   6}, // Detect Doors/Stairs
    {.level =  9, .mana =  7, .fail_pct = 40, .first_cast_exp =   7}, // Slow Poison
    {.level =  9, .mana =  7, .fail_pct = 40, .first_cast_exp =   8}, // Blind Creature
    {.level =  9, .mana =  8, .fail_pct = 40, .first_cast_exp =   8}, // Portal
    {.level = 11, .mana =  9, .fail_pct = 40, .first_cast_exp =  10}, // Cure Medium Wounds
    {.level = 11, .mana = 10, .fail_pct = 45, .first_cast_exp =  10}, // Chant
    {.level = 11, .mana = 10, .fail_pct = 45, .first_cast_exp =  10}, // Sanctuary
    {.level = 13, .mana = 10, .fail_pct = 45, .first_cast_exp =  12}, // Create Food
    {.level = 13, .mana = 11, .fail_pct = 45, .first_cast_exp =  13}, // Remove Curse
    {.level = 15, .mana = 13, .fail_pct = 45, .first_cast_exp =  15}, // Resist Heat and Cold
    {.level = 15, .mana = 15, .fail_pct = 50, .first_cast_exp =  15}, // Neutralize Poison
    {.level = 17, .mana = 15, .fail_pct = 50, .first_cast_exp =  17}, // Orb of Draining
    {.level = 17, .mana = 15, .fail_pct = 50, .first_cast_exp =  18}, // Cure Serious Wounds
    {.level = 19, .mana = 15, .fail_pct = 50, .first_cast_exp =  19}, // Sense Invisible
    {.level = 19, .mana = 15, .fail_pct = 50, .first_cast_exp =  19}, // Protection from Evil
    {.level = 21, .mana = 17, .fail_pct = 50, .first_cast_exp =  20}, // Earthquake
    {.level = 23, .mana = 17, .fail_pct = 50, .first_cast_exp =  20}, // Sense Surroundings
    {.level = 25, .mana = 20, .fail_pct = 50, .first_cast_exp =  20}, // Cure Critical Wounds
    {.level = 27, .mana = 21, .fail_pct = 50, .first_cast_exp =  22}, // Turn Undead
    {.level = 29, .mana = 22, .fail_pct = 50, .first_cast_exp =  24}, // Prayer
    {.level = 31, .mana = 24, .fail_pct = 60, .first_cast_exp =  25}, // Dispel Undead
    {.level = 33, .mana = 28, .fail_pct = 60, .first_cast_exp =  31}, // Heal
    {.level = 35, .mana = 32, .fail_pct = 70, .first_cast_exp =  38}, // Dispel Evil
    {.level = 37, .mana = 36, .fail_pct = 90, .first_cast_exp =  50}, // Glyph of Warding
    {.level = 39, .mana = 38, .fail_pct = 90, .first_cast_exp = 100}, // Holy Word
}};
// clang-format on

} // namespace

constexpr std::array<spell_list, CLASS_COUNT - 1> class_spells{mage_spells, priest_prayers, rogue_spells,
                                                               ranger_spells, paladin_prayers};

// clang-format off
constexpr std::array<std::string_view, std::size_t{2} * SPELLS_PER_REALM> spell_name_table{
    // Beginners-Magick
    "Magic Missile", "Detect Monsters", "Phase Door", "Light Area", "Cure Light Wounds",
    "Find Hidden Traps/Doors", "Stinking Cloud",
    // Magick I
    "Confusion", "Lightning Bolt", "Trap/Door Destruction", "Sleep I", "Cure Poison", "Teleport Self",
    "Remove Curse", "Frost Bolt", "Turn Stone to Mud",
    // Magick II
    "Create Food", "Recharge Item I", "Sleep II", "Polymorph Other", "Identify", "Sleep III", "Fire Bolt",
    "Slow Monster",
    // The Mages' Guide to Power
    "Frost Ball", "Recharge Item II", "Teleport Other", "Haste Self", "Fire Ball", "Word of Destruction",
    "Genocide",

    // Beginners Handbook
    "Detect Evil", "Cure Light Wounds", "Bless", "Remove Fear", "Call Light", "Find Traps",
    "Detect Doors/Stairs", "Slow Poison",
    // Words of Wisdom
    "Blind Creature", "Portal", "Cure Medium Wounds", "Chant", "Sanctuary", "Create Food", "Remove Curse",
    "Resist Heat and Cold",
    // Chants and Blessings
    "Neutralize Poison", "Orb of Draining", "Cure Serious Wounds", "Sense Invisible",
    "Protection from Evil", "Earthquake", "Sense Surroundings", "Cure Critical Wounds", "Turn Undead",
    // Exorcisms and Dispellings
    "Prayer", "Dispel Undead", "Heal", "Dispel Evil", "Glyph of Warding", "Holy Word",
};
// clang-format on

} // namespace zovar
