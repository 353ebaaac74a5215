#include "combat/attack_rolls.h"

#include "base/bands.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "character/skills.h"
#include "level/activity.h"
#include "terminal/messages.h"

namespace zovar {
namespace {

/// Whatever the odds, one face of this die always misses and one always hits.
constexpr int LUCK_DIE = 20;

struct critical_hit {
    std::string_view message{};
    int factor = 1;
    int bonus = 0;
};

/// By the weapon's weight and a roll of 1 to `CRITICAL_SPREAD`.
constexpr bands<critical_hit> critical_hits{
    {0, {"It was a good hit! (x2 damage)", 2, 5}},
    {400, {"It was an excellent hit! (x3 damage)", 3, 10}},
    {700, {"It was a superb hit! (x4 damage)", 4, 15}},
    {900, {"It was a *GREAT* hit! (x5 damage)", 5, 20}},
};
constexpr int CRITICAL_SPREAD = 650;

/// Weight, plus and levels each give chances in this many.
constexpr int CRITICAL_ODDS = 5000;
constexpr int CRITICAL_CHANCES_PER_PLUS = 5;

struct slay {
    std::uint32_t power = 0;
    std::uint16_t victim = 0;
    int percent = 100;
};

/// Only the first that applies counts.
// clang-format off
constexpr std::array<slay, 6> slays{{
    {IF_SLAY_DRAGON, RD_DRAGON,     400},
    {IF_SLAY_UNDEAD, RD_UNDEAD,     300},
    {IF_SLAY_ANIMAL, RD_ANIMAL,     200},
    {IF_SLAY_EVIL,   RD_EVIL,       200},
    {IF_BRAND_FROST, RD_HURT_FROST, 150},
    {IF_BRAND_FIRE,  RD_HURT_FIRE,  150},
}};
// clang-format on

/// On a potion or a scroll the same bits name effects.
bool can_slay(const object_rec& item)
{
    return item.is_ammunition() || item.is_melee_weapon() || item.tval == TV_FLASK;
}

int skill_from_levels(skill_column column)
{
    return player.misc.level * skill_gain(column);
}

} // namespace

bool roll_to_hit(int skill, int level, int plus, int armour_class, skill_column column)
{
    interrupt_activity();

    const int luck = rand_1_to(LUCK_DIE);
    if (luck == 1 || luck == LUCK_DIE)
        return luck == LUCK_DIE;

    const int prowess = skill + SKILL_PER_PLUS * plus + level * skill_gain(column);
    return prowess > 0 && rand_1_to(prowess) > armour_class;
}

bool roll_to_hit_player(int power, int level)
{
    return roll_to_hit(power, level, 0, armour_total(), GAIN_SAVING);
}

bool roll_to_hit_creature(const monster_rec& creature, int skill, int plus, skill_column column, int flight)
{
    skill -= flight;
    // The roll adds levels and plus again, which leaves half of the one and a third of the other.
    if (!creature.visible)
        skill = skill / (flight + 2) - skill_from_levels(column) / 2 - (SKILL_PER_PLUS - 1) * plus;
    return roll_to_hit(skill, player.misc.level, plus, race_of(creature).armour_class, column);
}

int roll_critical(int weight, int plus, int damage, skill_column column)
{
    if (rand_1_to(CRITICAL_ODDS) > weight + CRITICAL_CHANCES_PER_PLUS * plus + skill_from_levels(column))
        return damage;

    const critical_hit& hit = critical_hits(weight + rand_1_to(CRITICAL_SPREAD));
    show_message(hit.message);
    return hit.factor * damage + hit.bonus;
}

int slay_damage(const object_rec& weapon, int damage, int kind)
{
    if (!can_slay(weapon))
        return damage;

    for (const auto& [power, victim, percent] : slays) {
        if (weapon.has(power) && monster_races[kind].is(victim)) {
            creature_memory[kind].defence_seen |= victim;
            return damage * percent / 100;
        }
    }
    return damage;
}

} // namespace zovar
