/*
 * Tests the score file from the counting of points to the list on the screen. The score() helper
 * plants a result in the globals and records it, after which the tests read the file back as
 * bytes, entries or screen lines. They cover the order of entries and their replacement, games
 * that earn none, files that are damaged or of another version, failing writes, and several
 * processes recording at once.
 */
#include "items/worth.h"
#include "shell/files/files_fixture.h"
#include "support/file_size_limit.h"

#include <sys/wait.h>
#include <unistd.h>

namespace zovar {
namespace {

using testing::ElementsAre;

class Scores : public GameWithFiles {
protected:
    /// Ends the game of the character made at a time, with so many points.
    void score(std::int32_t points, std::string_view cause, std::int32_t character = 0)
    {
        // The best score is a lower bound for final_score(), so the entry gets exactly these
        // points as long as the character has not earned more.
        best_score = points;
        death_cause = cause;
        created_at = character;
        run(record_high_score);
    }
};

TEST_F(Scores, PointsComeFromDepthExperienceAndWealthAndNeverFall)
{
    player.misc.deepest = 7;
    player.misc.peak_exp = 1000;
    player.misc.gold = 299;
    // Depth 7 brings 700, and 299 gold only 2, since incomplete hundreds are dropped.
    const std::int32_t points = 700 + 1000 + 2 + 50 + object_worth(wear(LONGSWORD, SLOT_WEAPON));
    EXPECT_EQ(final_score(), points);
    best_score = points + 1;
    EXPECT_EQ(final_score(), points + 1);
}

TEST_F(Scores, AnEntryIsWrittenByteForByte)
{
    using namespace std::string_literals;
    player.misc.hp = -2;
    player.misc.race_index = DWARF;
    // The cause loses its article and both spaces, and is then cut to 24 characters plus a zero,
    // which costs the dragon its last letter.
    score(0x1234, "an  Ancient Multi-Hued Dragon", 0x0102);

    const std::string file = file_content(score_file_path);
    EXPECT_EQ(file.substr(0, 3), "\5\5\4");
    // Numbers are stored lowest byte first, so 0x1234 begins with 0x34 and -2 is 0xFE, 0xFF. The s
    // suffix keeps the zeros inside the literals, where a plain C string would stop at the first.
    EXPECT_EQ(unchained(file.substr(3)), "\x34\x12\0\0\2\1\0\0\0\0\x0a\0\xfe\xff\1\1\0M\5\0Tester"s +
                                             std::string(21, '\0') + "Ancient Multi-Hued Drago\0"s);
}

TEST_F(Scores, TheNewestOfEqualsComesFirstAndReplacesItsOwnSavedEntry)
{
    score(100, "(saved)", 1);
    score(300, "acid", 2);
    score(200, "(saved)", 3);
    score(300, "a Kobold", 4);
    score(150, "(end of input: saved)", 5);
    EXPECT_THAT(scored_causes(),
                ElementsAre("Kobold", "acid", "(saved)", "(end of input: saved)", "(saved)"));

    // The 400 points replace character 1's saved entry. Character 5's entry stays beside the new
    // one, as its cause is not exactly "(saved)". Character 3 already has a saved entry of 200, so
    // 199 points change nothing.
    score(400, "poison", 1);
    score(150, "Quitting", 5);
    score(199, "beaten by its own save", 3);
    EXPECT_THAT(scored_causes(),
                ElementsAre("poison", "Kobold", "acid", "(saved)", "Quitting", "(end of input: saved)"));
}

TEST_F(Scores, SomeGamesGetNoEntry)
{
    unscored_flags = UNSCORED_WIZARD;
    score(100, "wizardry");
    EXPECT_EQ(said(), "");

    unscored_flags = 0;
    from_panic_save = true;
    score(100, "panic");
    EXPECT_EQ(top_line(), "Sorry, scores for games restored from panic save files are not saved.");
    EXPECT_EQ(file_content(score_file_path), "");

    from_panic_save = false;
    // One stored entry without the version bytes. It can be repeated as it is, because each entry
    // is chained from a key byte of its own.
    const std::string better = with_score("", {.points = 500}).substr(VERSION_SIZE);
    std::string file = version_bytes(CURRENT_VERSION);
    for (int entry = 0; entry < 999; ++entry)
        file += better;
    write_file(score_file_path, file);
    // With 999 better entries in the file, this one takes the last of the 1000 places and the next
    // finds no room.
    score(200, "rank 1000");
    score(199, "rank 1001");
    EXPECT_EQ(scores_on_disk().size(), 1000);
    EXPECT_EQ(scored_causes().back(), "rank 1000");
}

TEST_F(Scores, TheListShowsTwentyToAScreen)
{
    for (int game = 1; game <= 45; ++game)
        score(game * 100, "a Giant Frog", game);

    EXPECT_TRUE(run(list_high_scores, "\x1b"));
    EXPECT_EQ(top_line(), "Rank  Points Name              Sex Race       Class  Lvl Killed By");
    EXPECT_EQ(screen_line(2), "1       4500 Tester              M Human      Warrior  1 Giant Frog");
    // Ranks 1 to 20 fill rows 2 to 21, and rank 20 has 4500 - 19 * 100 = 2600 points.
    EXPECT_THAT(screen_line(21), testing::StartsWith("20      2600"));

    // Two spaces turn to the third screen, where ranks 41 to 45 take rows 2 to 6; the third space
    // leaves the list.
    EXPECT_TRUE(run(list_high_scores, "   "));
    EXPECT_THAT(screen_line(6), testing::StartsWith("45       100"));
    EXPECT_EQ(screen_line(7), "");
}

TEST_F(Scores, ADamagedFileIsListedSafelyAndItsStumpWrittenOver)
{
    // A whole entry of nothing but x, with texts that lack an end and numbers out of range,
    // followed by a piece too short to be an entry. Four x bytes read as a number are 0x78787878,
    // or 2021161080.
    write_file(score_file_path, "\5\2\2" + chained(9, std::string(72, 'x')) + "stump");
    run(list_high_scores, " ");
    EXPECT_EQ(screen_line(2),
              "1   2021161080 xxxxxxxxxxxxxxxxxxx x                   120 xxxxxxxxxxxxxxxxxxxx");

    score(100, "poison");
    // Exactly two whole entries: the new one starts where the stump did, so the entries stay
    // aligned.
    EXPECT_EQ(file_content(score_file_path).size(), VERSION_SIZE + 2 * SCORE_ENTRY_SIZE);
    EXPECT_EQ(scored_causes().back(), "poison");
}

TEST_F(Scores, AFileOfAnotherVersionIsLeftAlone)
{
    // The first is just older than 5.2.2, which the test before this one can list; the second is
    // one patch ahead of the current version, and the third has another major number.
    for (const char* const file : {"\5\2\1", "\5\5\5", "\4\5\4"}) {
        write_file(score_file_path, file);
        score(100, "poison");
        EXPECT_EQ(said(), "");
        run(list_high_scores);
        EXPECT_THAT(said(), HasSubstr("Sorry. This scorefile is from a different version of quenth."));
        // A foreign version does not count as unusable, so this check passes and still leaves the
        // bytes alone.
        EXPECT_TRUE(score_file_is_usable());
        EXPECT_EQ(file_content(score_file_path), file);
    }
}

TEST_F(Scores, OnlyStartUpCreatesTheFile)
{
    score_file_path = "new";
    score(100, "poison");
    EXPECT_THAT(said(), HasSubstr("Error opening score file \"new\""));
    // Unlike recording a score, this check creates a missing file; it fails only for the path
    // below, whose directory does not exist.
    EXPECT_TRUE(score_file_is_usable());
    EXPECT_TRUE(std::filesystem::exists("new"));

    score_file_path = "no/such/directory";
    EXPECT_FALSE(score_file_is_usable());
}

TEST_F(Scores, AWriteThatFailsAtAnyByteLeavesTheListAsItWas)
{
    score(100, "(saved)", 1);
    score(200, "poison", 2);
    // A second name for the same file. If the list were replaced by a new file instead of being
    // rewritten in place, the two names would part.
    std::filesystem::create_hard_link(score_file_path, "same file");
    const std::string before = file_content(score_file_path);

    for (const int character : {1, 3}) { // one replaces an entry, the other adds one
        // A replaced entry leaves the file's size as it was, and an added one makes it
        // SCORE_ENTRY_SIZE longer, so the limits stop one byte short of what each write needs.
        for (std::size_t limit = 0; limit < before.size() + (character == 3 ? SCORE_ENTRY_SIZE : 0);
             ++limit) {
            (file_size_limit(limit), score(300, "acid", character));
            ASSERT_EQ(file_content(score_file_path), before) << limit;
            ASSERT_THAT(said(), HasSubstr("Error writing to file scores"));
        }
    }
    score(300, "acid", 3);
    EXPECT_EQ(scores_on_disk().size(), 3);
    EXPECT_TRUE(std::filesystem::equivalent(score_file_path, "same file")); // and so has its owner and mode
}

TEST_F(Scores, TwentyGamesThatEndAtOnceLeaveTwentyEntriesInOrder)
{
    constexpr int GAMES = 20;
    // The pipe is a starting gate: nothing is written to it, and the children's reads return only
    // when no process holds the writing end any more.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> games;
    for (int game = 0; game < GAMES; ++game) {
        games.push_back(fork());
        if (games.back() == 0) {
            // A child that kept its own copy of the writing end would wait for itself for ever.
            close(gate[1]);
            char nothing = 0;
            std::ignore = read(gate[0], &nothing, 1);
            // As 7 and 20 share no factor, the games get the 20 scores from 100 to 119 once each,
            // but out of order: game 1 has 107 and game 3 has 101.
            score(100 + game * 7 % GAMES, "a crowd", game);
            // Ends the child without destructors or exit handlers, which would otherwise run on
            // the parent's test state.
            std::_Exit(EXIT_SUCCESS);
        }
    }
    close(gate[0]);
    close(gate[1]); // lets them all go
    for (const pid_t game : games)
        waitpid(game, nullptr, 0);

    const std::vector<score_rec> entries = scores_on_disk();
    ASSERT_EQ(entries.size(), GAMES);
    for (int rank = 0; rank < GAMES; ++rank)
        EXPECT_EQ(entries[rank].points, 100 + GAMES - 1 - rank);
}

} // namespace
} // namespace zovar
