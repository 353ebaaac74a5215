/*
 * Builds a page about one kind of creature and shows it over the screen until a key comes. Two
 * records feed it and are not changed: creature_memory, which holds what has been seen, decides
 * what may be told, and monster_races supplies most of the figures. recall_page strings the
 * sentences together and recall_write_words breaks them into rows. recall_creature saves the
 * screen before this and puts it back afterwards.
 */
#include "view/recall.h"

#include "base/format.h"
#include "catalogue/creatures.h"
#include "terminal/keys.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "view/recall_phrases.h"
#include "zovar/level.h"
#include "zovar/player.h"

#include <algorithm>
#include <span>
#include <string>

// Each function gives one sentence of the page, with the blank before it, or nothing if nothing is known.
namespace zovar {
namespace {

// How much of an acquaintance it takes to know a figure.
constexpr int CASTS_TO_KNOW_FREQUENCY = 6;
// For a kind whose sleep value is 0; this many kills tell it even if none was ever seen to wake.
constexpr int KILLS_TO_KNOW_IT_NEVER_SLEEPS = 10;
constexpr int CHANCES_TO_KNOW_IT_NEVER_STRIKES = 10;
// Divided by study_per_meeting(), this gives the kills to be exceeded: 304 / 4 = 76 at level 0, so
// it takes 77, but 304 / 38 = 8 at level 34, so it takes 9.
constexpr int STUDY_TO_KNOW_TOUGHNESS = 304;
// Multiplied by the most that a blow can do. At level 16 each blow seen counts 20, so damage of
// 1d8 needs more than 80 * 8 = 640 and is known from the 33rd blow.
constexpr int STUDY_PER_POINT_OF_DAMAGE = 80;

/// What one kill or one blow teaches: deep creatures are met less often, so each meeting counts for more.
int study_per_meeting(const monster_race& race)
{
    // The 4 keeps this above zero at level 0, which toughness() needs to divide by it.
    return race.level + 4;
}

/// "a", "a and b", "a, b and c": the phrases of the flags that are set.
std::string listed(std::uint32_t flags, std::span<const flag_phrase> phrases, std::string_view last_joint)
{
    // Counted beforehand, because the joint after a phrase depends on how many are still to come.
    auto left =
        std::ranges::count_if(phrases, [&](const flag_phrase& phrase) { return flags & phrase.flag; });
    std::string text;
    for (const auto& [flag, words] : phrases) {
        if ((flags & flag) == 0)
            continue;
        text += words;
        // With three phrases this runs 2, 1, 0: a comma, then last_joint, then nothing.
        if (--left > 0)
            text += left == 1 ? last_joint : ", ";
    }
    return text;
}

/// Starts a sentence about the creature with a clause, or joins the clause to the sentence begun.
void add_clause(std::string& sentence, std::string_view joint, std::string_view clause)
{
    // A clause brings its own leading blank and a joint has none at its end, so " moves" fits
    // behind " It" and ", and" alike.
    sentence += sentence.empty() ? " It" : joint;
    sentence += clause;
}

std::string ended(const std::string& sentence)
{
    return sentence.empty() ? sentence : sentence + '.';
}

std::string_view has_or_have(int count)
{
    return count == 1 ? "has" : "have";
}

// There is always such a sentence, and it has no blank in front because it opens the paragraph.
std::string battles(const monster_memory& memory)
{
    if (memory.deaths > 0) {
        const std::string revenge = memory.kills == 0
                                        ? "it is not ever known to have been defeated"
                                        : format_text("at least %d of the beasts %s been exterminated",
                                                      memory.kills, has_or_have(memory.kills));
        return format_text(
            "%d of the contributors to your monster memory %s been killed by this creature, and %s.",
            memory.deaths, has_or_have(memory.deaths), revenge);
    }
    if (memory.kills > 0)
        return format_text(
            "At least %d of these creatures %s been killed by contributors to your monster memory.",
            memory.kills, has_or_have(memory.kills));
    return "No known battles to the death are recalled.";
}

std::string gait(const monster_race& race, const monster_memory& memory)
{
    std::string text = " moves";
    // RM_ERRATIC_20 is the unit of the erratic bits: divided by it they become an index into
    // recall_degree, 1 for that flag alone. Zero means that no erratic movement was seen.
    if (const std::uint32_t degree = (memory.move_seen & RM_ANY_ERRATIC) / RM_ERRATIC_20; degree != 0)
        text +=
            format_text("%s erratically%s", recall_degree[degree], race.speed == NORMAL_SPEED ? "" : ", and");
    return text.append(recall_speed_desc(race.speed));
}

std::string whereabouts(const monster_race& race, const monster_memory& memory)
{
    std::string text;
    // The town is told without any kill, a depth takes at least one. If neither applies the text
    // stays empty, and the first clause below starts the sentence.
    if (race.level == 0)
        text = " It lives in the town";
    else if (memory.kills > 0)
        text = format_text(" It is normally found at depths of %d feet",
                           std::min<int>(race.level, FINAL_CREATURE_DEPTH) * FEET_PER_LEVEL);

    if (memory.move_seen & RM_ANY_MOVEMENT)
        add_clause(text, ", and", gait(race, memory));
    if (memory.move_seen & RM_STAYS)
        add_clause(text, ", but", " does not deign to chase intruders");
    if (memory.move_seen & RM_MAGIC_ONLY)
        add_clause(text, ", but", " always moves and attacks by using magic");
    return ended(text);
}

/// "a 1st", "an 8th", "a 12th".
std::string ordinal_with_article(int number)
{
    constexpr bands<std::string_view> suffix_by_last_digit{
        {0, "th"}, {1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}};
    const bool said_with_vowel = number == 8 || number == 11 || number == 18;
    // Here the last digit misleads: 12 would become "12nd".
    const bool is_teen = number / 10 == 1;
    return format_text("%s %d%s", said_with_vowel ? "an" : "a", number,
                       is_teen ? "th" : suffix_by_last_digit(number % 10));
}

std::string worth(const monster_race& race, const monster_memory& memory)
{
    if (memory.kills == 0)
        return {};
    // Used as a divisor below, so it must be at least 1.
    const int level = player.misc.level;
    const int total = race.exp_value * race.level;
    const int points = total / level;
    // Rounds the remainder by way of thousandths. A total of 20 at level 3 leaves 2: 2 * 1000 / 3
    // is 666, and (666 + 5) / 10 is 67, so the page says 6.67.
    const int hundredths = (total % level * 1000 / level + 5) / 10;

    std::string nature;
    for (const auto& [flag, words] : recall_nature_desc)
        if (race.defence_flags & flag)
            nature += words;
    return format_text(" A kill of this%s creature is worth %d.%02d point%s for %s level character.", nature,
                       points, hundredths, points == 1 && hundredths == 0 ? "" : "s",
                       ordinal_with_article(level));
}

std::string magic(const monster_race& race, const monster_memory& memory)
{
    // A spell is told only if it has been seen and the race has it.
    const std::uint32_t known = memory.spells_seen & race.spell_flags;
    // The same bits differ in meaning between the records: in the memory they count the casts
    // seen, in the race they are the N of "1 time in N".
    const std::uint32_t casts_seen = memory.spells_seen & RS_FREQUENCY;

    // An element that is known of a kind never seen to cast was learnt from a bolt that hardly hurt it.
    std::string text;
    if (const std::string breaths = listed(known, recall_breath_desc, " and "); !breaths.empty())
        text = (casts_seen > 0 ? " It can breathe " : " It is resistant to ") + breaths;
    // Goes on with the sentence about breaths if there is one; the frequency below then closes
    // both.
    if (const std::string spells = listed(known, recall_spell_desc, " or "); !spells.empty()) {
        text += text.empty() ? " It is" : ", and is also";
        text += " magical, casting spells which " + spells;
    }
    if (!text.empty() && casts_seen >= CASTS_TO_KNOW_FREQUENCY)
        text += format_text("; 1 time in %d", race.spell_flags & RS_FREQUENCY);
    return ended(text);
}

std::string toughness(const monster_race& race, const monster_memory& memory)
{
    if (memory.kills <= STUDY_TO_KNOW_TOUGHNESS / study_per_meeting(race))
        return {};
    return format_text(" It has an armor rating of %d and a%s life rating of %dd%d.", race.armour_class,
                       race.is(RD_MAX_HP) ? " maximized" : "", race.hit_dice.count, race.hit_dice.sides);
}

std::string abilities(const monster_memory& memory)
{
    const std::string list = listed(memory.move_seen, recall_move_desc, " and ");
    return list.empty() ? list : " It can " + list + '.';
}

std::string weaknesses(const monster_race& race, const monster_memory& memory)
{
    const std::string list = listed(memory.defence_seen & race.defence_flags, recall_weakness_desc, " and ");
    return list.empty() ? list : " It is susceptible to " + list + '.';
}

std::string constitution(const monster_race& race, const monster_memory& memory)
{
    std::string text;
    // Masking with the memory drops a trait that has not been noticed yet.
    if (race.is(memory.defence_seen & RD_WARM))
        add_clause(text, ", and", " is warm blooded");
    if (race.is(memory.defence_seen & RD_NO_SLEEP))
        add_clause(text, ", and", " cannot be charmed or slept");
    return ended(text);
}

std::string alertness(const monster_race& race, const monster_memory& memory)
{
    // Any of three things will do: the square of the wakings seen exceeds the sleep value (9
    // wakings for a value of 80, as 81 > 80), ignore_seen stands at 255, or a kind with no sleep
    // at all has been killed often enough.
    const bool known = memory.wake_seen * memory.wake_seen > race.sleep || memory.ignore_seen == UINT8_MAX ||
                       (race.sleep == 0 && memory.kills >= KILLS_TO_KNOW_IT_NEVER_SLEEPS);
    if (!known)
        return {};
    return format_text(" It %s intruders, which it may notice from %d feet.", recall_sleep_desc(race.sleep),
                       race.notice_range * FEET_PER_SQUARE);
}

std::string_view how_often_it_carries(const monster_race& race, std::uint32_t most_drops)
{
    // The number of drops is the one seen, but the chances come from the race itself.
    const std::uint32_t chances = race.move_flags & RM_DROP_COUNT;
    // With one drop, RM_DROP_60 alone reads "sometimes" and any other chance "often". With two it
    // takes both flags for "often", and in all other cases nothing is said.
    if (most_drops == 1)
        return chances == RM_DROP_60 ? " sometimes" : " often";
    return most_drops == 2 && chances == (RM_DROP_60 | RM_DROP_90) ? " often" : "";
}

/// The objects that a kind was seen to drop, with their number when there may be more than one.
std::string object_words(std::uint32_t seen, std::uint32_t most_drops)
{
    const bool small = (seen & RM_SMALL_DROPS) != 0;
    if (most_drops == 1)
        return small ? " a small object" : " an object";
    // Two reads "one or two", three reads "up to 3".
    const std::string how_many = most_drops == 2 ? " one or two" : format_text(" up to %d", most_drops);
    return how_many + (small ? " small objects" : " objects");
}

std::string belongings(const monster_race& race, const monster_memory& memory)
{
    const std::uint32_t seen = memory.move_seen;
    if ((seen & (RM_DROPS_OBJ | RM_DROPS_GOLD)) == 0)
        return {};
    // In the memory these bits hold a plain number, the most drops seen, whereas
    // how_often_it_carries() reads them in the race as flags for chances.
    const std::uint32_t most_drops = (seen & RM_DROP_COUNT) >> DROP_COUNT_SHIFT;
    const bool single = most_drops == 1;

    std::string text = format_text(" It may%s carry", how_often_it_carries(race, most_drops));
    // Gold is never counted: it is treasure, or treasures.
    if (seen & RM_DROPS_OBJ) {
        text += object_words(seen, most_drops);
        if (seen & RM_DROPS_GOLD)
            text += most_drops > 1 ? " or treasures" : " or treasure";
    } else {
        text += single ? " treasure" : " treasures";
    }
    return ended(text);
}

std::string blow_words(const monster_race& race, const monster_attack& blow, int times_seen)
{
    const int most_damage = blow.damage.maximum();
    // Both description tables are indexed by enumerator, so their order must follow the
    // enumerations.
    std::string text(attack_method_desc[static_cast<std::size_t>(blow.method)]);
    // A wound that can do no damage is told by its method alone.
    if (blow.effect != blow_effect::wound || most_damage > 0)
        text.append(" to ").append(attack_effect_desc[static_cast<std::size_t>(blow.effect)]);
    if (most_damage > 0 && times_seen * study_per_meeting(race) > STUDY_PER_POINT_OF_DAMAGE * most_damage)
        text += format_text(" %s %dd%d", blow.effect == blow_effect::lose_experience ? "by" : "with damage",
                            blow.damage.count, blow.damage.sides);
    return text;
}

std::string blows(const monster_race& race, const monster_memory& memory)
{
    // The number of blows seen at least once, so that the last can be joined with ", and ".
    auto left = MAX_BLOWS - std::ranges::count(memory.attack_seen, 0);
    std::string text;
    // Blows fill the array from the front; the first zero ends them.
    for (int blow = 0; blow < MAX_BLOWS && race.attacks[blow] != 0; ++blow) {
        if (memory.attack_seen[blow] == 0)
            continue;
        // Counts down for the first blow too, though that opens with " It can " and leaves the
        // joint unused. Two blows give " It can A, and B".
        const std::string_view joint = --left == 0 ? ", and " : ", ";
        text += text.empty() ? " It can " : joint;
        text += blow_words(race, attack_table[race.attacks[blow]], memory.attack_seen[blow]);
    }
    if (!text.empty())
        return ended(text);

    // For a kind without blows, the first counter holds the chances to strike that it let pass.
    return memory.attack_seen[0] >= CHANCES_TO_KNOW_IT_NEVER_STRIKES ? " It has no physical attacks."
                                                                     : " Nothing is known about its attack.";
}

std::string recall_page(const monster_race& race, const monster_memory& memory)
{
    // The line end after the name gives it a row of its own. The one that closes the page lets
    // recall_write_words finish the last row without looking for a blank.
    return format_text("The %s:\n", race.name) + battles(memory) + whereabouts(race, memory) +
           worth(race, memory) + magic(race, memory) + toughness(race, memory) + abilities(memory) +
           weaknesses(race, memory) + constitution(race, memory) + alertness(race, memory) +
           belongings(race, memory) + blows(race, memory) +
           (race.behaves(RM_WINNER) ? " Killing one of these wins the game!\n" : "\n");
}

/// Writes paragraphs from the top row down, broken at blanks, and returns the row below them.
int recall_write_words(std::string_view text)
{
    int row = 0;
    for (; !text.empty(); ++row) {
        const std::string_view in_reach = text.substr(0, SCREEN_COLS);
        const std::size_t line_end = in_reach.find('\n');
        // A line end in reach goes before any blank; without one, the last blank breaks the row.
        // Every stretch of SCREEN_COLS characters must therefore hold one or the other. As the
        // break lies in reach too, a row has at most SCREEN_COLS - 1 characters, just what
        // write_at can show from column 0.
        const std::string_view line =
            in_reach.substr(0, line_end != std::string_view::npos ? line_end : in_reach.rfind(' '));
        replace_line(line, {row, 0});
        // The one character more is the blank or line end at the break, which belongs to neither
        // row.
        text.remove_prefix(line.size() + 1);
    }
    return row;
}

} // namespace

key_code recall_creature(int kind)
{
    // Has to come before the first row is written. That row is the message line, so replace_line
    // there waits until a standing message is acknowledged.
    save_screen();
    const int row_below = recall_write_words(recall_page(monster_races[kind], creature_memory[kind]));
    replace_line("--pause--", {row_below, 0});
    const key_code key = read_key();
    // Restores the image alone; the display goes on showing the page until the next refresh or key
    // read.
    put_back_screen();
    return key;
}

} // namespace zovar
