/*
 * Turns numbers from the player's record into the words and texts that a character sheet shows.
 * Each skill is divided by its own number of points per grade, and the grade picks a word from one
 * shared table.
 */
#include "character/ratings.h"

#include "base/bands.h"
#include "base/format.h"
#include "catalogue/characters.h"
#include "character/advancement.h"
#include "character/skills.h"
#include "zovar/level.h"

#include <algorithm>

namespace zovar {
namespace {

// clang-format off
constexpr bands<std::string_view> word_for_grade{
    {-1, "Very Bad"}, {0, "Bad"}, {2, "Poor"}, {3, "Fair"},
    {5, "Good"}, {6, "Very Good"}, {7, "Excellent"}, {9, "Superb"}};
// clang-format on

constexpr int WORST_SEARCH_FREQ = 40;

std::string_view rating(int skill, int points_per_grade)
{
    // Integer division drops the remainder towards zero: at 12 points per grade, skills from -11
    // to 11 all give grade 0.
    return word_for_grade(skill / points_per_grade);
}

int attack_skill(int base, skill_column column)
{
    return base + SKILL_PER_PLUS * player.misc.to_hit + player.misc.level * skill_gain(column);
}

} // namespace

skill_ratings rate_skills()
{
    const player_misc& misc = player.misc;
    // A lower search_freq is better, so perception counts down from 40: 25 gives 15, or grade 5,
    // and anything above 40 counts as 0.
    return {
        .fighting = rating(attack_skill(misc.fight_skill, GAIN_MELEE), 12),
        .shooting = rating(attack_skill(misc.shoot_skill, GAIN_MISSILES), 12),
        .saving = rating(saving_skill(), 6),
        .stealth = rating(misc.stealth + 1, 1),
        .disarming = rating(disarming_skill(), 8),
        .devices = rating(device_skill(), 6),
        .perception = rating(std::max(WORST_SEARCH_FREQ - misc.search_freq, 0), 3),
        .searching = rating(misc.search_skill, 6),
        .infravision = format_text("%d feet", player.status.infra_range * FEET_PER_SQUARE),
    };
}

std::string advancement_text()
{
    const int level = player.misc.level;
    return level >= MAX_PLAYER_LEVEL ? "*******" : format_text("%7ld", experience_to_leave(level));
}

std::string_view sex_name()
{
    return player.misc.is_male ? "Male" : "Female";
}

} // namespace zovar
