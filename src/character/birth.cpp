/*
 * Rolls a new character and writes the results straight into `player`. roll_character_stats
 * assigns the scores, skills, hit die and experience factor of the race; join_class then adds
 * those of the class on top and rolls the hit points. roll_starting_gold comes last, since it
 * reads the finished scores, the sex and the social class that build_background has set.
 */
#include "character/birth.h"

#include "base/bands.h"
#include "base/random.h"
#include "base/text.h"
#include "catalogue/backgrounds.h"
#include "catalogue/characters.h"
#include "character/abilities.h"
#include "character/skills.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace zovar {
namespace {

// A base score is 5 + 1d3 + 1d4 + 1d5. The six are rolled again until they are neither too poor nor too good.
constexpr int BASE_SCORE = 5;
// Six scores of 8 to 17 total 75 on average, so the accepted range lies mostly above the middle.
constexpr int LEAST_SCORE_TOTAL = 73;
constexpr int MOST_SCORE_TOTAL = 83;

/// One step of a race's or a class's change to a score: so much, and 1 to `spread` more if there is a spread.
struct stat_step {
    int fixed = 1;
    int spread = 0;
};

constexpr stat_step SINGLE_STEP{};
// This makes 3 to 8 points, and the large step 6 to 20.
constexpr stat_step SMALL_STEP{.fixed = 2, .spread = 6};
constexpr stat_step LARGE_STEP{.fixed = 5, .spread = 15};

/// The step between a score and the one above it.
constexpr bands<stat_step> step_above{
    {3, SINGLE_STEP}, {18, LARGE_STEP}, {88, SMALL_STEP}, {108, SINGLE_STEP}};

constexpr int MAX_SOCIAL_CLASS = 100;

constexpr int BASE_GOLD = 525;
constexpr int GOLD_SPREAD = 25;
constexpr int GOLD_PER_SOCIAL_CLASS = 6;
constexpr int GOLD_PER_SCORE = 5;
constexpr int GOLD_FOR_A_WOMAN = 50;
constexpr int LEAST_GOLD = 80;

void roll_base_stats()
{
    per_ability<std::uint8_t>& scores = player.stats.maximum;
    int total = 0;
    do {
        for (std::uint8_t& score : scores) {
            // Set afresh on each pass, because a rejected set of scores is still in place.
            score = BASE_SCORE;
            for (const int sides : {3, 4, 5})
                score += rand_1_to(sides);
        }
        total = std::accumulate(scores.begin(), scores.end(), 0);
    } while (total < LEAST_SCORE_TOTAL || total > MOST_SCORE_TOTAL);
}

int roll_step(stat_step step)
{
    return step.fixed + (step.spread > 0 ? rand_1_to(step.spread) : 0);
}

// Goes one step at a time, because the size of a step depends on the score reached so far. Three
// steps up from 16 give 17, then 18, then a large step to somewhere from 24 to 38.
void apply_stat_steps(ability which, int steps)
{
    int score = player.stats.maximum[which];
    for (; steps > 0; --steps)
        score = std::min(score + roll_step(step_above(score)), MAX_SCORE);
    for (; steps < 0; ++steps) {
        // A step down from above the plain limit stops at that limit, however large the roll; only
        // the next step goes below it. The size is that of the step leading up to the score, so
        // going down from 18 costs 1, not a large step.
        const int floor = score > PLAIN_SCORE_LIMIT ? PLAIN_SCORE_LIMIT : MIN_SCORE;
        score = std::max(score - roll_step(step_above(score - 1)), floor);
    }
    player.stats.maximum[which] = score;
}

/// This also works out the combat values, as they are with nothing worn.
void modify_scores(const per_ability<std::int16_t>& stat_mods)
{
    for (const ability which : ABILITIES)
        apply_stat_steps(which, stat_mods[which]);
    // A separate loop, so that update_stat runs only once every maximum has its final value.
    for (const ability which : ABILITIES) {
        player.stats.current[which] = player.stats.maximum[which];
        update_stat(which);
    }
}

void add_skills(const skill_set& skills)
{
    player_misc& misc = player.misc;
    misc.disarm_skill += skills.disarm_skill;
    misc.search_skill += skills.search_skill;
    misc.stealth += skills.stealth;
    misc.search_freq += skills.search_freq;
    misc.fight_skill += skills.fight_skill;
    misc.shoot_skill += skills.shoot_skill;
    misc.save_skill += skills.save_skill;
}

/// Breaks the text at blanks.
void set_history(std::string_view text)
{
    text = without_trailing_blanks(text);
    // Goes through all the lines even when the text has run out, so that nothing of a longer,
    // earlier history is left behind. Text beyond the last line is dropped.
    for (auto& line : player.misc.history) {
        text = without_leading_blanks(text);
        // What is left is taken whole if it fits; otherwise it is cut at the last blank within the
        // capacity. That blank stays at the front of the text and is stripped on the next pass.
        const std::size_t end =
            text.size() <= line.CAPACITY ? text.size() : text.rfind(' ', line.CAPACITY - 1);
        line = without_trailing_blanks(text.substr(0, end));
        text.remove_prefix(end);
    }
}

/// The whole career is rolled again until it is near the average, so that no character is doomed or blessed.
void roll_hit_points()
{
    const int die = player.misc.hit_die;
    // With a die of 10, the total at the last level must lie between 175 and 265.
    const int least = 15 * die + 25;
    const int most = 25 * die + 15;

    // The first level gets the full die without a roll. Each later row adds to the one before, so
    // a row is the total for its level and not the gain.
    hp_per_level.front() = die;
    do {
        for (int row = 1; row < MAX_PLAYER_LEVEL; ++row)
            hp_per_level[row] = hp_per_level[row - 1] + rand_1_to(die);
    } while (hp_per_level.back() < least || hp_per_level.back() > most);

    // Set directly, because rescale_hit_points leaves a maximum of 0 alone.
    player.misc.hp = player.misc.max_hp = die + hit_point_bonus_from_constitution();
    player.misc.hp_frac = 0;
}

} // namespace

void roll_character_stats()
{
    const race_rec& race = player_race();
    player_misc& misc = player.misc;
    misc.level = 1;
    roll_base_stats();
    modify_scores(race.stat_mods);

    // Assigned and not added, which is what lets this function be repeated.
    misc.disarm_skill = race.skills.disarm_skill + nimbleness();
    misc.search_skill = race.skills.search_skill;
    misc.stealth = race.skills.stealth;
    misc.search_freq = race.skills.search_freq;
    misc.fight_skill = race.skills.fight_skill;
    misc.shoot_skill = race.skills.shoot_skill;
    misc.save_skill = race.skills.save_skill;
    misc.hit_die = race.hit_die;
    misc.exp_factor = race.exp_factor;
    player.status.infra_range = race.infravision;
}

void build_background()
{
    int social_class = rand_1_to(4);
    std::string text;
    // Each chart names the one that follows, until NO_CHART ends the chain.
    for (chart_id next = first_chart[player.misc.race_index]; next != NO_CHART;) {
        const background_chart& chart = background_table[next];
        const int roll = rand_1_to(100);
        // Takes the first row whose `roll` reaches the number thrown: with rows at 20 and 100, a
        // 21 picks the second. The rows must therefore rise, and the last must reach 100 for every
        // throw to find one.
        const background_rec& row = *std::ranges::find_if(
            chart.rows, [roll](const background_rec& entry) { return entry.roll >= roll; });
        text += row.text;
        social_class += row.social_bonus;
        next = chart.next_chart;
    }
    set_history(text);
    player.misc.social_class = std::clamp(social_class, 1, MAX_SOCIAL_CLASS);
}

void roll_physique()
{
    const race_rec& race = player_race();
    player_misc& misc = player.misc;
    misc.age = race.base_age + rand_1_to(race.age_range);
    if (misc.is_male) {
        misc.height = gauss_roll(race.male_height, race.male_height_dev);
        misc.body_weight = gauss_roll(race.male_weight, race.male_weight_dev);
    } else {
        misc.height = gauss_roll(race.female_height, race.female_height_dev);
        misc.body_weight = gauss_roll(race.female_weight, race.female_weight_dev);
    }
}

// Adds to what is already there, so changing to another class means starting again from
// roll_character_stats.
void join_class(class_id profession)
{
    player_misc& misc = player.misc;
    misc.class_index = profession;
    modify_scores(player_class().stat_mods);
    add_skills(player_class().skills);
    misc.exp_factor += player_class().exp_penalty;
    misc.hit_die += player_class().hit_die_bonus;
    // Comes last, as it needs the finished hit die and constitution.
    roll_hit_points();
}

void roll_starting_gold()
{
    // Good looks bring money; any other gift is paid for.
    int gold = BASE_GOLD + rand_1_to(GOLD_SPREAD) + GOLD_PER_SOCIAL_CLASS * player.misc.social_class;
    // With all six scores at 12, five cost 60 each and charisma returns 60, which leaves 240 less.
    for (const ability which : ABILITIES)
        gold += (which == CHR ? GOLD_PER_SCORE : -GOLD_PER_SCORE) * player.stats.maximum[which];
    if (!player.misc.is_male)
        gold += GOLD_FOR_A_WOMAN;
    player.misc.gold = std::max(gold, LEAST_GOLD);
}

} // namespace zovar
