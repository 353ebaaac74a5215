/*
 * Tests the text that creature recall composes from what the player has seen of a kind. `page`
 * stores a made-up memory for the kind, runs the recall screen and reads the rows back; `prose`
 * joins them, so a test need not know where the lines break. `everything_about` supplies the
 * fullest memory, and the tables below it supply single facts. The player's level counts as well,
 * because the worth of a kill is told for it.
 */
#include "catalogue/creatures.h"
#include "support/fixture.h"
#include "terminal/screen.h"
#include "view/recall.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace zovar {
namespace {

// The kinds of the town and the two final ones are never tuned, so their figures may be spelt out.
constexpr std::string_view URCHIN = "Filthy Street Urchin";
constexpr std::string_view ROGUE_OF_THE_TOWN = "Squint-Eyed Rogue";
constexpr std::string_view VETERAN = "Battle-Scarred Veteran";

// Moves the count into its own field of the movement flags, to be combined with the other flags by
// "or".
constexpr std::uint32_t drops_seen(std::uint32_t count)
{
    return count << DROP_COUNT_SHIFT;
}

monster_memory everything_about(const monster_race& race)
{
    // The kind's own drop count is masked out first, or its bits would mix with the 16.
    monster_memory memory{.move_seen = (race.move_flags & ~RM_DROP_COUNT) | drops_seen(16),
                          .spells_seen = race.spell_flags | RS_FREQUENCY,
                          .kills = MAX_TALLY,
                          .deaths = MAX_TALLY,
                          .defence_seen = race.defence_flags,
                          .wake_seen = UINT8_MAX};
    // The first blow is marked as seen even where the kind has none. Without that, a creature that
    // cannot hit would read as one whose attack is unknown, not as one with no physical attacks.
    for (int blow = 0; blow < MAX_BLOWS; ++blow)
        memory.attack_seen[blow] = blow == 0 || race.attacks[blow] != 0 ? UINT8_MAX : 0;
    return memory;
}

class Recall : public Terminal {
protected:
    // The worth of a kill is divided by this level, so it must not be zero.
    Recall() { player.misc.level = 1; }

    /// The rows above "--pause--".
    std::vector<std::string> page(std::string_view name, const monster_memory& memory)
    {
        const int kind = creature_named(name);
        // Replaces the whole record, so nothing seen in an earlier case carries over.
        creature_memory[kind] = memory;
        // No key is supplied, so the recall is left waiting with its page still on the screen,
        // where the rows can be read.
        run([&] { recall_creature(kind); });
        std::vector<std::string> rows;
        // The bound on rows ends the loop even if the prompt is not found.
        for (int row = 0; row < SCREEN_ROWS && screen_line(row) != "--pause--"; ++row)
            rows.push_back(screen_line(row));
        return rows;
    }

    /// The page as one line.
    std::string prose(std::string_view name, const monster_memory& memory)
    {
        return fmt::format("{}", fmt::join(page(name, memory), " "));
    }
};

TEST_F(Recall, AStrangerGetsAShortPageOverTheScreenWhichIsThenPutBack)
{
    // Fills rows 1 to 5 with a background, to show what the page covers and what comes back.
    for (int row = 1; row < 6; ++row)
        write_at("................................................................", {row, 13});
    const std::string before = screen_text();

    key_code closing_key = 0;
    run([&] { closing_key = recall_creature(BALROG); }, "x");
    EXPECT_EQ(closing_key, 'x');
    EXPECT_EQ(screen_text(), before);

    // The page takes rows 0 to 2 and its prompt row 3, so the dots in row 4 must still be there.
    // That this kill wins the game is told even to a player who knows nothing else.
    EXPECT_THAT(
        page("Balrog", {}),
        testing::ElementsAre(
            "The Balrog:", "No known battles to the death are recalled. Nothing is known about its attack.",
            "Killing one of these wins the game!"));
    EXPECT_THAT(screen_line(4), HasSubstr("...."));
}

TEST_F(Recall, AWellKnownKindIsToldInFull)
{
    player.misc.level = 33;
    // The 16 objects come from `everything_about`, not from the kind itself. The worth is a
    // division by the level: 5,500,000 / 33 = 166666.67.
    EXPECT_EQ(
        prose("Balrog", everything_about(monster_races[BALROG])),
        "The Balrog: 32767 of the contributors to your monster memory have been killed by this creature, "
        "and at least 32767 of the beasts have been exterminated. It is normally found at depths of 2500 "
        "feet, and moves very quickly. A kill of this evil creature is worth 166666.67 points for a 33rd "
        "level character. It can breathe fire, and is also magical, casting spells which teleport its "
        "prey, cause serious wounds, paralyse its prey, induce blindness, summon the undead, slow its "
        "prey or drain mana; 1 time in 3. It has an armor rating of 125 and a maximized life rating of "
        "75d40. It can move invisibly, open doors, pass through walls, kill weaker creatures and pick up "
        "objects. It cannot be charmed or slept. It is ever vigilant for intruders, which it may notice "
        "from 400 feet. It may carry up to 16 objects or treasures. It can hit to shoot flames with "
        "damage 10d12, trample to attack with damage 8d12, and touch to absorb charges. Killing one of "
        "these wins the game!");
}

TEST_F(Recall, EveryPageFitsInFourteenRowsAndLosesNoLetter)
{
    player.misc.level = 11;
    for (const monster_race& race : monster_races) {
        const std::vector<std::string> rows = page(race.name, everything_about(race));
        EXPECT_LE(rows.size(), 14U) << race.name;
        // Leaves out the heading, which stands alone, and the last row, which has no successor.
        for (std::size_t row = 1; row + 1 < rows.size(); ++row) {
            // A row that is a single word has no blank; `find` then gives the largest value, and
            // the row's length is taken instead.
            const std::size_t next_word = std::min(rows[row + 1].find(' '), rows[row + 1].size());
            // The next word must not have fitted. A row of 74 with a word of 5 would come to 80
            // and passes; with a word of 4 it would come to 79, so the break came too early.
            EXPECT_GT(rows[row].size() + 1 + next_word, 79U) << "broken early: " << rows[row];
        }
        // A closing mark shows that the last sentence was not cut short.
        EXPECT_THAT(rows.back(), testing::AnyOf(testing::EndsWith("."), testing::EndsWith("!")));
    }
}

TEST_F(Recall, SaysJustWhatHasBeenSeen)
{
    // The low bits of `spells_seen` count castings. At 0 a breath is told as a resistance, at 5
    // there is still no frequency, and at 6 it appears. The 3 in "1 time in 3" is the kind's own
    // figure, not the count. Flags that the kind lacks, such as the acid breath here, are left
    // out.
    const struct {
        std::string_view name;
        monster_memory memory;
        // Often begins or ends in the middle of a neighbouring sentence, so that an extra sentence
        // between the two would fail the test. The first case leaves no room for anything between
        // the recalled battles and the town.
        std::string text;
    } cases[] = {
        {URCHIN, {}, "recalled. It lives in the town. Nothing"},
        {URCHIN, {.deaths = 1}, "memory has been killed by this creature, and it is not ever known to have"},
        {URCHIN, {.kills = 1}, "At least 1 of these creatures has been killed by contributors"},
        {URCHIN, {.move_seen = RM_ERRATIC_20}, "town, and moves a bit erratically at normal speed."},
        {"Evil Snurg", {.move_seen = RM_ERRATIC_40}, "recalled. It moves erratically, and quickly."},
        {"Balrog", {.move_seen = RM_STAYS}, "It moves very quickly, but does not deign to chase intruders."},
        {"Balrog", {.spells_seen = RS_BREATH_FIRE | RS_BREATH_ACID}, "recalled. It is resistant to fire. "},
        {"Balrog",
         {.spells_seen = RS_BLIND | RS_SLOW | 5},
         "It is magical, casting spells which induce blindness or slow its prey. "},
        {"Balrog", {.spells_seen = RS_BREATH_FIRE | 6}, "It can breathe fire; 1 time in 3."},
        {URCHIN, {.defence_seen = UINT16_MAX}, "It is susceptible to frost and fire. It is warm blooded. "},
        {VETERAN, {.move_seen = RM_DROPS_GOLD | drops_seen(1)}, "It may often carry treasure."},
        {ROGUE_OF_THE_TOWN,
         {.move_seen = RM_DROPS_OBJ | RM_DROPS_GOLD | drops_seen(1)},
         "It may sometimes carry an object or treasure."},
        {"Balrog",
         {.move_seen = RM_DROPS_OBJ | RM_SMALL_DROPS | drops_seen(2)},
         "It may carry one or two small objects."},
        {URCHIN, {.attack_seen = {1, 1}}, "It can beg, and touch to steal money."},
        {URCHIN, {.attack_seen = {0, 1}}, "It can touch to steal money."},
        {"Quylthulg", {.attack_seen = {9}}, "Nothing is known about its attack."},
        {"Quylthulg", {.attack_seen = {10}}, "It has no physical attacks."},
    };
    // The table also pins the step for a kind without blows: at 9 its attack is still unknown, at
    // 10 it is known to have none.
    for (const auto& [name, memory, text] : cases)
        EXPECT_THAT(prose(name, memory), HasSubstr(text));
}

TEST_F(Recall, OnlyObjectsAreCountedAmongWhatAKindCarries)
{
    // Gold alone gives a bare "treasures" for 2 and for 3. Once objects are among the drops the
    // number is told: "one or two" for 2, "up to 3" for 3.
    const struct {
        std::string_view name;
        std::uint32_t seen;
        std::string sentence;
    } cases[] = {
        {ROGUE_OF_THE_TOWN, RM_DROPS_GOLD | drops_seen(1), " It may sometimes carry treasure. "},
        {VETERAN, RM_DROPS_GOLD | drops_seen(2), " It may carry treasures. "},
        {VETERAN, RM_DROPS_GOLD | drops_seen(3), " It may carry treasures. "},
        {VETERAN, RM_DROPS_OBJ | RM_DROPS_GOLD | drops_seen(2),
         " It may carry one or two objects or treasures. "},
        {VETERAN, RM_DROPS_OBJ | drops_seen(3), " It may carry up to 3 objects. "},
    };
    for (const auto& [name, seen, sentence] : cases)
        EXPECT_THAT(prose(name, {.move_seen = seen}), HasSubstr(sentence));
}

TEST_F(Recall, FiguresTakeALongAcquaintance)
{
    // The two memories of a case differ by a single step, such as 76 and 77 kills, so each case
    // fixes its threshold from both sides.
    const struct {
        std::string_view name;
        monster_memory too_little;
        monster_memory enough;
        std::string text;
    } cases[] = {
        {VETERAN, {.kills = 76}, {.kills = 77}, "It has an armor rating of 30 and a life rating of 7d8."},
        {VETERAN, {.wake_seen = 15}, {.wake_seen = 16}, "It prefers to ignore intruders"},
        {URCHIN,
         {.ignore_seen = 254},
         {.ignore_seen = 255},
         "quite a while to see intruders, which it may notice from 40 feet."},
        {"Balrog", {.kills = 9}, {.kills = 10}, "It is ever vigilant for"},
        {VETERAN, {.attack_seen = {240}}, {.attack_seen = {241}}, "It can hit to attack with damage 2d6."},
    };
    for (const auto& [name, too_little, enough, text] : cases) {
        EXPECT_THAT(prose(name, too_little), Not(HasSubstr(text)));
        EXPECT_THAT(prose(name, enough), HasSubstr(text));
    }
}

TEST_F(Recall, TheWorthOfAKillIsToldForThePlayersLevel)
{
    // All six divide 900000 by the level: 900000 / 8 = 112500. The levels cover the awkward
    // ordinals: "an" before 8th and 11th, and 12th beside 22nd.
    const std::pair<int, std::string> cases[] = {
        {1, "900000.00 points for a 1st"},   {8, "112500.00 points for an 8th"},
        {11, "81818.18 points for an 11th"}, {12, "75000.00 points for a 12th"},
        {22, "40909.09 points for a 22nd"},  {40, "22500.00 points for a 40th"},
    };
    for (const auto& [level, text] : cases) {
        player.misc.level = level;
        EXPECT_THAT(prose("Evil Snurg", {.kills = 1}), HasSubstr(text));
    }

    // Dereferenced without a check, so the table must hold a kind worth exactly 1.
    const monster_race& humblest = *std::ranges::find(monster_races, 1, &monster_race::exp_value);
    // With the player at the creature's own level the two cancel out, leaving exactly 1.00 and the
    // singular "point".
    player.misc.level = humblest.level;
    EXPECT_THAT(prose(humblest.name, {.kills = 1}), HasSubstr("worth 1.00 point for"));
}

} // namespace
} // namespace zovar
