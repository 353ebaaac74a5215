/*
 * Drives saving and restoring through real files in a scratch directory. Most tests set up a game,
 * save it, start the program anew with restart() and load the file, then compare the globals with
 * what they were. Others make the write fail, damage the file or move the clock, and check that
 * neither the old save nor the running game suffers. What has to survive must come from the disk,
 * which is why restart() stands between saving and restoring.
 */
#include "base/clock.h"
#include "base/signal_flags.h"
#include "catalogue/objects.h"
#include "character/burden.h"
#include "shell/files/files_fixture.h"
#include "shell/files/save_file.h"
#include "stores/stock.h"
#include "support/file_size_limit.h"
#include "support/test_clock.h"

#include <set>

namespace zovar {
namespace {

namespace fs = std::filesystem;

class SaveFile : public GameWithFiles {
protected:
    // The answer is carried out of run() through a captured variable, and stays false if
    // create_save_file() does not return normally.
    bool save()
    {
        bool saved = false;
        run([&] { saved = create_save_file(); });
        return saved;
    }

    restore_result restore()
    {
        restore_result result{};
        run([&] { result = load_saved_game(); });
        // Checked here so that it holds after refused files as well as after good ones.
        EXPECT_EQ(signal_state, SIGNALS_ARMED);
        return result;
    }

    // A failed save is reported but does not stop the test; the restore then works on whatever
    // file is there.
    restore_result save_and_restore()
    {
        EXPECT_TRUE(save());
        restart();
        return restore();
    }

    // The set sorts the names, so they can be compared in a fixed order and a temporary file left
    // behind shows up.
    static std::set<fs::path> files_here()
    {
        std::set<fs::path> names;
        for (const fs::directory_entry& entry : fs::directory_iterator("."))
            names.insert(entry.path().filename());
        return names;
    }

    static void given_heavy_load()
    {
        // The division rounds down, so one ration more is just over the limit: with a capacity of
        // 1305 and a weight of 10, 131 rations weigh 1310.
        carry(RATION_OF_FOOD, 1 + carrying_capacity() / copy_object_kind(RATION_OF_FOOD).weight);
        burden_check();
        ASSERT_GT(pack_slowdown, 0);
    }
};

TEST_F(SaveFile, SavingRestoringAndSavingAgainGivesTheSameGame)
{
    given_character(MAGE, 9);
    given_real_level(12);
    wear(LONGSWORD, SLOT_WEAPON).inscription = "twelve chars";
    given_heavy_load();
    creature_memory[7].kills = 3;
    // The length is given because a view made from the bare literal would end at the zero, after 8
    // characters. With the zero and the 14 characters behind it there are 23.
    show_message(std::string_view("A stray \0 does no harm.", 23));
    opt_haggle = true;
    // Taken under the heavy load, so after the restore the slowdown must count exactly once,
    // neither lost nor added a second time.
    const std::tuple speeds{player.status.speed, monster_list[FIRST_CREATURE_SLOT].speed};
    const level_grid grid = dungeon_grid;

    ASSERT_EQ(save_and_restore(), restore_result::living_character);
    EXPECT_EQ(fs::status(save_path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::tuple(player.status.speed, monster_list[FIRST_CREATURE_SLOT].speed), speeds);
    EXPECT_EQ(dungeon_grid, grid);
    EXPECT_EQ(death_cause, "(alive and well)");
    EXPECT_TRUE(opt_haggle && character_ready);

    const saved_game first = save_on_disk();
    // Restoring changes the messages and the cause of death, so both are put back before the
    // second save; otherwise the two saves could not be equal.
    std::tie(message_history, message_last) = std::tie(first.messages, first.message_last);
    death_cause = first.death_cause;
    ASSERT_TRUE(save());
    // Both are encoded with the same key byte, so a difference can only come from the contents.
    EXPECT_EQ(encode_save(save_on_disk(), 0), encode_save(first, 0));
    // A finished save takes the game out of play. Saving once more then reports success without
    // drawing a random number.
    EXPECT_EQ(game_turn, NO_GAME_IN_PLAY);
    EXPECT_EQ(draws_made_by([&] { EXPECT_TRUE(save()); }), 0);
}

TEST_F(SaveFile, ASecretDoorLooksLikeTheWallsOfWhoeverRestoresIt)
{
    wall_symbol = 'W';
    given_map("XXXX",
              "X@SX",
              "XXXX");
    ASSERT_TRUE(save());
    restart();
    // Set after restart() and before restore(), since the door must take its symbol from the
    // terminal in use and not from the file.
    wall_symbol = 'M';
    restore();
    EXPECT_EQ(object_at({1, 2}).tchar, 'M');
}

TEST_F(SaveFile, ADeadCharacterLeavesOnlyMemoryAndOptions)
{
    creature_memory[7].deaths = 1;
    // Creature 8 has only this one observation and comes back blank, while the death noted for
    // creature 7 is enough to keep its entry.
    creature_memory[8].wake_seen = 5;
    death_flag = from_panic_save = opt_beep = true;
    EXPECT_EQ(save_and_restore(), restore_result::dead_character);
    EXPECT_EQ(top_line(), "Restoring Memory of a departed spirit...");
    EXPECT_EQ(std::tuple(creature_memory[7].deaths, creature_memory[8].wake_seen), std::tuple(1, 0));
    EXPECT_TRUE(opt_beep);
    EXPECT_FALSE(character_ready || death_flag || from_panic_save);
    EXPECT_EQ(restored_from_file, save_path);
}

TEST_F(SaveFile, AWriteThatFailsAnywhereLeavesTheOldSaveAndTheGameAsTheyWere)
{
    wall_symbol = 'W';
    given_map("XXXX",
              "X@SX",
              "XXXX");
    given_heavy_load();
    ASSERT_TRUE(save());
    restart();
    wall_symbol = 'W';
    restore();
    // The bytes of the good save, against which the file is compared after each failed attempt.
    const std::string old_file = file_content(save_path);

    // Strides of 37 bytes cover the bulk and single bytes the end, where a late failure is easiest
    // to miss. For a file of 100 bytes the limits would be 0, 37, 74, 75 and so on up to 99.
    for (std::size_t limit = 0; limit < old_file.size(); limit += limit + 40 < old_file.size() ? 37 : 1) {
        // The limit is a temporary that lives until the end of this full expression, so it covers
        // save() and is gone before the checks read files.
        const bool saved = (file_size_limit(limit), save());
        ASSERT_FALSE(saved) << limit;
        ASSERT_EQ(top_line(), "Error writing to file game.sav");
        ASSERT_EQ(file_content(save_path), old_file);
    }
    EXPECT_THAT(files_here(), testing::ElementsAre("game.sav", "scores"));
    // Saving has to undo its temporary changes on failure too: the load still counts once, and the
    // secret door still looks like the wall.
    EXPECT_EQ(std::tuple(player.status.speed, pack_slowdown, object_at({1, 2}).tchar), std::tuple(1, 1, 'W'));
    EXPECT_EQ(signal_state, SIGNALS_ARMED);
    EXPECT_TRUE(save());
}

TEST_F(SaveFile, OnlyTheFileThatWasRestoredIsReplaced)
{
    // Makes game.sav the restored file, the one path that a later save may replace.
    save_and_restore();
    write_file("other.sav", "somebody else");
    // One path is an existing file, one lies in a missing directory, and one is itself a
    // directory.
    for (const char* const path : {"other.sav", "no/such/directory", "."}) {
        save_path = path;
        // A refused save must draw no random numbers, or the attempt would alter the course of the
        // game that goes on.
        EXPECT_EQ(draws_made_by([&] { EXPECT_FALSE(save()); }), 0);
        EXPECT_EQ(top_line(), "Can't create new file " + save_path);
    }
    EXPECT_EQ(file_content("other.sav"), "somebody else");
}

TEST_F(SaveFile, ALinkStillLeadsToTheSave)
{
    save_and_restore();
    // Renaming a new file over save_path itself would replace the link, so the save has to reach
    // the file behind it.
    fs::rename(save_path, "elsewhere");
    fs::create_symlink("elsewhere", save_path);
    player.misc.gold = 99;
    ASSERT_TRUE(save());
    EXPECT_TRUE(fs::is_symlink(save_path));
    EXPECT_EQ(save_on_disk().player.misc.gold, 99);
}

TEST_F(SaveFile, ABadFileIsRefusedAndChangesNothing)
{
    creature_memory[7].kills = 1;
    opt_beep = true;
    // Encoded before the level is spoiled, so this text is a good save and carries the kill and
    // the beep option, neither of which may turn up after a refusal.
    const std::string sound = encode_save(capture_game(), 1);
    player.misc.level = 0;
    // The first file decodes but is not playable, the second lacks its last byte, and the third
    // claims major version 4. Only the wrong version earns an explanation on the third row.
    const std::pair<std::string, std::string_view> cases[] = {
        {encode_save(capture_game(), 1), ""},
        {sound.substr(0, sound.size() - 1), ""},
        {'\4' + sound.substr(1), "Sorry. This savefile is from a different version of quenth."},
    };
    for (const auto& [file, third_row] : cases) {
        restart();
        write_file(save_path, file);
        EXPECT_EQ(restore(), restore_result::failed);
        EXPECT_EQ(top_line(), "Error during reading of file.");
        EXPECT_EQ(screen_line(1), "Please try again without that savefile.");
        EXPECT_EQ(screen_line(2), third_row);
        EXPECT_FALSE(character_ready || opt_beep || restored_from_file || creature_memory[7].kills != 0);
    }
}

TEST_F(SaveFile, RestoringSaysWhatIsSpecialAboutTheFile)
{
    // Each change brings its own notice, yet all four games still load as living characters.
    const std::pair<void (*)(saved_game&), std::string_view> cases[] = {
        {[](auto& save) { save.from_panic = true; },
         "This game is from a panic save.  Score will not be added"},
        {[](auto& save) { save.unscored_flags = 2; },
         "This save file cannot be used to get on the score board."},
        {[](auto& save) { save.version.minor = 4; }, "Save file version 5.4 accepted on game version 5.5."},
        {[](auto& save) { save.version.minor = 6; }, "Save file version 5.6 risky on game version 5.5."},
    };
    const saved_game plain = capture_game();
    for (const auto& [change, notice] : cases) {
        saved_game save = plain;
        change(save);
        restart();
        write_file(save_path, encode_save(save, 1));
        EXPECT_EQ(restore(), restore_result::living_character);
        EXPECT_THAT(top_line(), HasSubstr(notice));
    }
}

TEST_F(SaveFile, TheStoresTradeForEveryDayAwayUpToTen)
{
    constexpr int HALF_A_DAY = SECONDS_PER_DAY / 2;
    hire_store_owners();
    ASSERT_TRUE(save());
    // Time away is rounded to the nearest day: a second less than half a day gives 0, half a day
    // gives 1. Sixty half days are 30 days but count as 10, and a clock set back gives 0.
    for (const auto& [seconds_away, days] :
         {std::pair{HALF_A_DAY - 1, 0}, {HALF_A_DAY, 1}, {60 * HALF_A_DAY, 10}, {-60 * HALF_A_DAY, 0}}) {
        restart();
        // The expected state is made by hand: the same save is installed without the loader's
        // catching up, and the stores then trade the expected number of days.
        install_game(save_on_disk());
        for (int day = 0; day < days; ++day)
            daily_store_turnover();
        const std::int32_t state_after_those_days = rng_state;

        restart();
        test_time += seconds_away;
        restore();
        // Trading draws random numbers, so equal generator states show that the loader ran the
        // same turnovers.
        EXPECT_EQ(rng_state, state_after_those_days) << seconds_away;
    }
}

TEST_F(SaveFile, AClockThatWentBackCountsAsADayOfPlay)
{
    // The start lies one second after the present, so the time played would be negative; the save
    // is dated a day after the start instead.
    clock_at_start = test_time + 1;
    EXPECT_EQ(capture_game().saved_at, clock_at_start + SECONDS_PER_DAY);
}

} // namespace
} // namespace zovar
