#pragma once

#include "zovar/object_ids.h"
#include "zovar/player.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zovar {

/// The seven skills that a race starts with and a class adds to.
struct skill_set {
    std::int16_t disarm_skill = 0;
    std::int16_t search_skill = 0;
    std::int16_t stealth = 0;
    std::int16_t search_freq = 0;
    std::int16_t fight_skill = 0;
    std::int16_t shoot_skill = 0;
    std::int16_t save_skill = 0;
};

struct race_rec {
    std::string_view name{};
    per_ability<std::int16_t> stat_mods{};
    std::uint8_t base_age = 0;
    std::uint8_t age_range = 0;
    std::uint8_t male_height = 0;
    std::uint8_t male_height_dev = 0;
    std::uint8_t male_weight = 0;
    std::uint8_t male_weight_dev = 0;
    std::uint8_t female_height = 0;
    std::uint8_t female_height_dev = 0;
    std::uint8_t female_weight = 0;
    std::uint8_t female_weight_dev = 0;
    skill_set skills{};
    std::uint8_t hit_die = 0;
    std::uint8_t infravision = 0;
    std::uint8_t exp_factor = 0;
    std::uint8_t class_mask = 0; ///< one bit for each `class_id` that is open to the race
};

/// A realm of magic is numbered like the ability that casts it.
enum class magic_realm : std::uint8_t { none = 0, arcane = INT, divine = WIS };

struct class_rec {
    std::string_view name{};
    std::uint8_t hit_die_bonus = 0;
    skill_set skills{};
    per_ability<std::int16_t> stat_mods{};
    magic_realm realm = magic_realm::none;
    std::uint8_t exp_penalty = 0;
    std::uint8_t first_spell_level = 0;
};

/// The skills that grow with the character's level: the columns of `class_skill_gain`.
enum skill_column : std::uint8_t { GAIN_MELEE, GAIN_MISSILES, GAIN_DEVICES, GAIN_DISARMING, GAIN_SAVING };

extern const std::array<race_rec, RACE_COUNT> race_table;
extern const std::array<class_rec, CLASS_COUNT> class_table;
extern const std::array<std::array<std::int16_t, GAIN_SAVING + 1>, CLASS_COUNT> class_skill_gain;
extern const std::array<std::array<std::string_view, MAX_PLAYER_LEVEL>, CLASS_COUNT> class_titles;

/// Entry k is the base experience that level k + 2 needs.
extern const std::array<std::int32_t, MAX_PLAYER_LEVEL> level_exp_table;

/// What each class starts with in its pack.
extern const std::array<std::array<object_id, 5>, CLASS_COUNT> starting_kit;

inline constexpr per_ability<std::string_view> stat_labels{
    "STR : ", "INT : ", "WIS : ", "DEX : ", "CON : ", "CHR : "};

inline const race_rec& player_race()
{
    return race_table[player.misc.race_index];
}

inline const class_rec& player_class()
{
    return class_table[player.misc.class_index];
}

/// What the player's class gains in a skill with each level.
inline int skill_gain(skill_column column)
{
    return class_skill_gain[player.misc.class_index][column];
}

} // namespace zovar
