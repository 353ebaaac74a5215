/*
 * Supplies the fixed numbers from which a character is built: what its race and its class bring,
 * what each level adds and costs, and what lies in the first pack. The tables are joined only by
 * index. `player_race()`, `player_class()` and `skill_gain()` look rows up by the race and class
 * numbers kept in `player.misc`, so rows must stand in the order of those numbers. The header has
 * to come first, because its `extern` declarations give these `constexpr` arrays external linkage;
 * without them each would be private to this translation unit. The assertions at the end check the
 * tables during compilation.
 */
#include "catalogue/characters.h"

#include "base/bits.h"

#include <algorithm>

namespace zovar {
namespace {

// Builds a `class_mask` by or-ing one bit for each class named, so the order of the arguments does
// not matter and a class named twice changes nothing. The Dwarf's `open_to(WARRIOR, PRIEST)` sets
// two bits and leaves the other four classes closed. The result has eight bits, which the six
// classes fit into.
template <typename... Classes>
constexpr std::uint8_t open_to(Classes... classes)
{
    // A fold over `|` has no value for an empty pack, so `open_to()` without a class does not
    // compile.
    return (bit(classes) | ...);
}

} // namespace

// clang-format off
constexpr std::array<race_rec, RACE_COUNT> race_table{{
    {.name = "Human", .stat_mods = {0, 0, 0, 0, 0, 0}, .base_age = 14, .age_range = 6,
     .male_height = 72, .male_height_dev = 6, .male_weight = 180, .male_weight_dev = 25,
     .female_height = 66, .female_height_dev = 4, .female_weight = 150, .female_weight_dev = 20,
     .hit_die = 10, .infravision = 0, .exp_factor = 100,
     .class_mask = open_to(WARRIOR, MAGE, PRIEST, ROGUE, RANGER, PALADIN)},

    {.name = "Half-Elf", .stat_mods = {-1, +1, 0, +1, -1, +1}, .base_age = 24, .age_range = 16,
     .male_height = 66, .male_height_dev = 6, .male_weight = 130, .male_weight_dev = 15,
     .female_height = 62, .female_height_dev = 6, .female_weight = 100, .female_weight_dev = 10,
     .skills = {.disarm_skill = 2, .search_skill = 6, .stealth = 1, .search_freq = -1,
                .fight_skill = -1, .shoot_skill = 5, .save_skill = 3},
     .hit_die = 9, .infravision = 2, .exp_factor = 110,
     .class_mask = open_to(WARRIOR, MAGE, PRIEST, ROGUE, RANGER, PALADIN)},

    {.name = "Elf", .stat_mods = {-1, +2, +1, +1, -2, +1}, .base_age = 75, .age_range = 75,
     .male_height = 60, .male_height_dev = 4, .male_weight = 100, .male_weight_dev = 6,
     .female_height = 54, .female_height_dev = 4, .female_weight = 80, .female_weight_dev = 6,
     .skills = {.disarm_skill = 5, .search_skill = 8, .stealth = 1, .search_freq = -2,
                .fight_skill = -5, .shoot_skill = 15, .save_skill = 6},
     .hit_die = 8, .infravision = 3, .exp_factor = 120,
     .class_mask = open_to(WARRIOR, MAGE, PRIEST, ROGUE, RANGER)},

    {.name = "Halfling", .stat_mods = {-2, +2, +1, +3, +1, +1}, .base_age = 21, .age_range = 12,
     .male_height = 36, .male_height_dev = 3, .male_weight = 60, .male_weight_dev = 3,
     .female_height = 33, .female_height_dev = 3, .female_weight = 50, .female_weight_dev = 3,
     .skills = {.disarm_skill = 15, .search_skill = 12, .stealth = 4, .search_freq = -5,
                .fight_skill = -10, .shoot_skill = 20, .save_skill = 18},
     .hit_die = 6, .infravision = 4, .exp_factor = 110,
     .class_mask = open_to(WARRIOR, MAGE, ROGUE)},

    {.name = "Gnome", .stat_mods = {-1, +2, 0, +2, +1, -2}, .base_age = 50, .age_range = 40,
     .male_height = 42, .male_height_dev = 3, .male_weight = 90, .male_weight_dev = 6,
     .female_height = 39, .female_height_dev = 3, .female_weight = 75, .female_weight_dev = 3,
     .skills = {.disarm_skill = 10, .search_skill = 6, .stealth = 3, .search_freq = -3,
                .fight_skill = -8, .shoot_skill = 12, .save_skill = 12},
     .hit_die = 7, .infravision = 4, .exp_factor = 125,
     .class_mask = open_to(WARRIOR, MAGE, PRIEST, ROGUE)},

    {.name = "Dwarf", .stat_mods = {+2, -3, +1, -2, +2, -3}, .base_age = 35, .age_range = 15,
     .male_height = 48, .male_height_dev = 3, .male_weight = 150, .male_weight_dev = 10,
     .female_height = 46, .female_height_dev = 3, .female_weight = 120, .female_weight_dev = 10,
     .skills = {.disarm_skill = 2, .search_skill = 7, .stealth = -1, .search_freq = 0,
                .fight_skill = 15, .shoot_skill = 0, .save_skill = 9},
     .hit_die = 9, .infravision = 5, .exp_factor = 120,
     .class_mask = open_to(WARRIOR, PRIEST)},

    {.name = "Half-Orc", .stat_mods = {+2, -1, 0, 0, +1, -4}, .base_age = 11, .age_range = 4,
     .male_height = 66, .male_height_dev = 1, .male_weight = 150, .male_weight_dev = 5,
     .female_height = 62, .female_height_dev = 1, .female_weight = 120, .female_weight_dev = 5,
     .skills = {.disarm_skill = -3, .search_skill = 0, .stealth = -1, .search_freq = 3,
                .fight_skill = 12, .shoot_skill = -5, .save_skill = -3},
     .hit_die = 10, .infravision = 3, .exp_factor = 110,
     .class_mask = open_to(WARRIOR, PRIEST, ROGUE)},

    {.name = "Half-Troll", .stat_mods = {+4, -4, -2, -4, +3, -6}, .base_age = 20, .age_range = 10,
     .male_height = 96, .male_height_dev = 10, .male_weight = 255, .male_weight_dev = 50,
     .female_height = 84, .female_height_dev = 8, .female_weight = 225, .female_weight_dev = 40,
     .skills = {.disarm_skill = -5, .search_skill = -1, .stealth = -2, .search_freq = 5,
                .fight_skill = 20, .shoot_skill = -10, .save_skill = -8},
     .hit_die = 12, .infravision = 3, .exp_factor = 120,
     .class_mask = open_to(WARRIOR, PRIEST)},
}};

// Indexed by `class_id`, so a row may not move without its number. The skills are added to those
// of the race: a Half-Elf Rogue has a stealth of 1 + 5 = 6 and a `disarm_skill` of 2 + 45 = 47.
// Fields that a row leaves out keep the defaults of `class_rec`, which is how the Warrior comes to
// have no realm, no `exp_penalty` and a `first_spell_level` of 0. Designated initialisers must
// follow the order in which the struct declares its fields.
constexpr std::array<class_rec, CLASS_COUNT> class_table{{
    {.name = "Warrior", .hit_die_bonus = 9,
     .skills = {.disarm_skill = 25, .search_skill = 14, .stealth = 1, .search_freq = 38,
                .fight_skill = 70, .shoot_skill = 55, .save_skill = 18},
     .stat_mods = {+5, -2, -2, +2, +2, -1}},

    {.name = "Mage", .hit_die_bonus = 0,
     .skills = {.disarm_skill = 30, .search_skill = 16, .stealth = 2, .search_freq = 20,
                .fight_skill = 34, .shoot_skill = 20, .save_skill = 36},
     .stat_mods = {-5, +3, 0, +1, -2, +1},
     .realm = magic_realm::arcane, .exp_penalty = 30, .first_spell_level = 1},

    {.name = "Priest", .hit_die_bonus = 2,
     .skills = {.disarm_skill = 25, .search_skill = 16, .stealth = 2, .search_freq = 32,
                .fight_skill = 48, .shoot_skill = 35, .save_skill = 30},
     .stat_mods = {-3, -3, +3, -1, 0, +2},
     .realm = magic_realm::divine, .exp_penalty = 20, .first_spell_level = 1},

    {.name = "Rogue", .hit_die_bonus = 6,
     .skills = {.disarm_skill = 45, .search_skill = 32, .stealth = 5, .search_freq = 16,
                .fight_skill = 60, .shoot_skill = 66, .save_skill = 30},
     .stat_mods = {+2, +1, -2, +3, +1, -1},
     .realm = magic_realm::arcane, .exp_penalty = 0, .first_spell_level = 5},

    {.name = "Ranger", .hit_die_bonus = 4,
     .skills = {.disarm_skill = 30, .search_skill = 24, .stealth = 3, .search_freq = 24,
                .fight_skill = 56, .shoot_skill = 72, .save_skill = 30},
     .stat_mods = {+2, +2, 0, +1, +1, +1},
     .realm = magic_realm::arcane, .exp_penalty = 40, .first_spell_level = 3},

    {.name = "Paladin", .hit_die_bonus = 6,
     .skills = {.disarm_skill = 20, .search_skill = 12, .stealth = 1, .search_freq = 38,
                .fight_skill = 68, .shoot_skill = 40, .save_skill = 24},
     .stat_mods = {+3, -3, +1, 0, +2, +2},
     .realm = magic_realm::divine, .exp_penalty = 35, .first_spell_level = 1},
}};

// Rows go by `class_id` and columns by `skill_column`, so `skill_gain(GAIN_MISSILES)` for a Rogue
// reads row 3, column 1, and yields 4. The width comes from `GAIN_SAVING`, which therefore has to
// stay the last enumerator. A new column needs a number in all six rows, as one left out would
// silently become 0.
constexpr std::array<std::array<std::int16_t, GAIN_SAVING + 1>, CLASS_COUNT> class_skill_gain{{
    // melee  missiles  devices  disarming  saving
    {   4,       4,       2,        2,        3   }, // Warrior
    {   2,       2,       4,        3,        3   }, // Mage
    {   2,       2,       4,        3,        3   }, // Priest
    {   3,       4,       3,        4,        3   }, // Rogue
    {   3,       4,       3,        3,        3   }, // Ranger
    {   3,       3,       3,        2,        3   }, // Paladin
}};

// The index lags two behind the level: entry 0 holds the 10 points for level 2, and entry 38 the
// 5'000'000 for level 40. Entry 39 would belong to level 41. As the assertion below keeps it above
// `MAX_EXPERIENCE`, a character of the highest level can be compared with the next entry like any
// other and never reaches it. Were an entry dropped, the array would end in a 0 and fail that same
// assertion, which also demands that the costs never fall.
constexpr std::array<std::int32_t, MAX_PLAYER_LEVEL> level_exp_table{
            10,         25,         45,         70,        100, // levels 2 to 6
           140,        200,        280,        380,        500, // levels 7 to 11
           650,        850,      1'100,      1'400,      1'800, // levels 12 to 16
         2'300,      2'900,      3'600,      4'400,      5'400, // levels 17 to 21
         6'800,      8'400,     10'200,     12'500,     17'500, // levels 22 to 26
        25'000,     35'000,     50'000,     75'000,    100'000, // levels 27 to 31
       150'000,    200'000,    300'000,    400'000,    500'000, // levels 32 to 36
       750'000,  1'500'000,  2'500'000,  5'000'000, 10'000'000, // levels 37 to 40, and one beyond reach
};

// Indexed by `class_id`. The first four things are alike for all classes; the fifth follows the
// realm in `class_table`, with `BEGINNERS_MAGICK` for arcane casters, `BEGINNERS_HANDBOOK` for
// divine ones and armour for the Warrior, who has no realm. Whoever changes the realm of a class
// should change its book here too.
constexpr std::array<std::array<object_id, 5>, CLASS_COUNT> starting_kit{{
    {STORE_RATION_OF_FOOD, STORE_WOODEN_TORCH, CLOAK, STILETTO, SOFT_LEATHER_ARMOUR}, // Warrior
    {STORE_RATION_OF_FOOD, STORE_WOODEN_TORCH, CLOAK, STILETTO, BEGINNERS_MAGICK},    // Mage
    {STORE_RATION_OF_FOOD, STORE_WOODEN_TORCH, CLOAK, STILETTO, BEGINNERS_HANDBOOK},  // Priest
    {STORE_RATION_OF_FOOD, STORE_WOODEN_TORCH, CLOAK, STILETTO, BEGINNERS_MAGICK},    // Rogue
    {STORE_RATION_OF_FOOD, STORE_WOODEN_TORCH, CLOAK, STILETTO, BEGINNERS_MAGICK},    // Ranger
    {STORE_RATION_OF_FOOD, STORE_WOODEN_TORCH, CLOAK, STILETTO, BEGINNERS_HANDBOOK},  // Paladin
}};
// clang-format on

static_assert(std::ranges::is_sorted(level_exp_table) && level_exp_table.back() > MAX_EXPERIENCE);
// The lambda must take its row by reference, since it tells the Warrior by the address of the row;
// a copy would have another address and match nothing.
static_assert(std::ranges::all_of(class_table,
                                  [](const class_rec& profession) {
                                      // Comparing the two answers tests both directions at once.
                                      // The Mage passes with false == false and the Warrior with
                                      // true == true, while a Rogue without a realm or a Warrior
                                      // with one would fail.
                                      return (profession.realm == magic_realm::none) ==
                                             (&profession == &class_table[WARRIOR]);
                                  }),
              "`class_spells` has a row for every class but the Warrior");

} // namespace zovar
