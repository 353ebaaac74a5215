/*
 * Pins down the save file's byte layout independently of the game's writer. Small helpers turn
 * numbers and texts into bytes, the section builders join them into one body, and file_of() adds
 * the version and chains the bytes. The current layout must decode and encode to identical bytes,
 * older layouts must still be read, and shortened or overflowing files must be refused. A change
 * of format that breaks the first test also makes existing saves unreadable unless the version is
 * raised with it.
 */
#include "base/format.h"
#include "shell/files/saved_game.h"
#include "support/fixture.h"
#include "support/test_clock.h"

namespace zovar {
namespace {

using SaveLayout = Terminal;

// A small save, put together byte by byte with nothing of the game's own writer.

std::string number(std::uint32_t value, int width)
{
    // Lowest byte first: 4321 in two bytes is 225, 16, because 16 * 256 + 225 = 4321. A negative
    // value wraps to unsigned on the way in, so -3 in two bytes is 0xFD, 0xFF.
    std::string bytes;
    for (; width > 0; --width, value /= 256)
        bytes += static_cast<char>(value % 256);
    return bytes;
}

std::string each(std::initializer_list<std::uint32_t> values, int width)
{
    std::string bytes;
    for (const std::uint32_t value : values)
        bytes += number(value, width);
    return bytes;
}

std::string times(int count, const std::string& bytes)
{
    std::string all;
    while (count-- > 0)
        all += bytes;
    return all;
}

std::string zeros(int count)
{
    return number(0, count);
}

std::string text(const std::string& characters)
{
    return characters + '\0';
}

// One object record, 36 bytes long. The inscription is the only part of variable length, so a
// record without one takes 32 bytes.
const std::string DAGGER = number(STILETTO, 2) + number(SFX_DEFENDER, 1) + text("mine") +
                           number(IF_REGEN, 4) + each({TV_SWORD, '|'}, 1) + number(-3, 2) +
                           number(70'000, 4) + each({3, 1}, 1) + each({12, 5, 6, 7, 8}, 2) +
                           each({1, 4, 9, KN_KNOWN}, 1);

std::string character()
{
    // Four history lines follow the numbers: one of 60 letters, and three empty ones that are just
    // their terminating zeros.
    const std::string misc = text("Olde") + number(1, 1) + each({500, 40, 30}, 4) +
                             each({0, 20, 70, 180, 3, 2}, 2) + each({0, 0, 0, 0, 4, 25}, 2) + zeros(24) +
                             each({PRIEST, DWARF, 10, 120}, 1) + each({2, 0, 21, 0}, 2) +
                             text(std::string(60, 'h')) + zeros(3);
    const std::string stats =
        times(6, number(14, 1)) + times(6, number(13, 1)) + zeros(12) + times(6, "\x0c");
    const std::string status = zeros(4 + 8) + number(4321, 2) + zeros(38 + 18) + number(2, 1);
    // The pack count of 1 follows the turn, 1234. The dagger fills the first place, and twelve
    // blank records of 32 bytes come after it.
    const std::string items =
        number(9, 2) + number(1234, 4) + number(1, 2) + DAGGER + zeros(12 * 32) + each({12, 0}, 2);
    const std::string knowledge = each({1, 2, 4}, 4) + times(32, number(99, 1)) + zeros(448) +
                                  each({11, 22}, 4) + number(1, 2) + text("") + text("Hello.") + zeros(20);
    return misc + stats + status + items + knowledge + each({0, 0, 0}, 2) + times(40, number(10, 2));
}

std::string stores()
{
    // Five empty stores take 12 bytes each. The sixth has the same 12 bytes with a stock count of
    // 1, followed by the price, -250, and the object.
    return zeros(5 * 12) + number(77, 4) + number(1, 2) + each({17, 1}, 1) + each({3, 4}, 2) +
           number(-250, 4) + DAGGER;
}

/// An empty town with the player, one creature and one object.
std::string level()
{
    // Pairs of a run length and a cell value, taken row by row across the whole map and not just
    // the town. The first row is 0 + 66 + 132 = 198 squares and so is each of the next 20; then 66
    // + 34 * 255 + 174 = 8910 finish the grid, 13,068 squares or 66 rows of 198. A run may cross
    // the end of a row and may have length 0.
    const std::string runs = each({0, 0, 66, 15, 132, 0}, 1) +
                             times(20, each({1, 15, 64, 0x41, 1, 15, 132, 0}, 1)) + each({66, 15}, 1) +
                             times(34, each({255, 0}, 1)) + each({174, 0}, 1);
    // Creatures and objects are placed by triples of row, column and slot, each list ended by 255.
    // The counts are one past the last slot used: 2 for the single object in slot 1, and 3 for the
    // creature in slot 2, since slot 1 is the player.
    return each({0, 5, 6, 0, 22, 66, 0, 0}, 2) + each({5, 6, 1, 7, 8, 2, 255}, 1) + each({9, 10, 1, 255}, 1) +
           runs + number(2, 2) + DAGGER + number(3, 2) + each({15, 40, 1, 4}, 2) +
           each({7, 8, 3, 1, 5, 6}, 1);
}

// Entries start with the creature's number, here 3 with 7 kills, and 0xFFFF in place of a number
// ends the list.
const std::string MEMORY =
    number(3, 2) + zeros(8) + each({7, 1, 0}, 2) + each({0, 0, 2, 0, 0, 0}, 1) + "\xff\xff";
// Two bytes that the layouts before 5.2.2 have after the memory. Their value must not matter, so
// they are filled with question marks.
const std::string GAP = "??";
const std::string ROGUE_KEYS_ONLY = number(1 << 5, 4);
const std::string TIME = number(5000, 4);
const std::string CAUSE = text("(saved)");
const std::string SCORE_AND_BIRTH = each({800, 4000}, 4);
const std::string CURRENT_BODY =
    MEMORY + ROGUE_KEYS_ONLY + character() + stores() + TIME + CAUSE + SCORE_AND_BIRTH + level();

std::string file_of(file_version version, const std::string& body)
{
    // The version and the key byte stand unchained. Each later byte is combined by exclusive or
    // with the stored byte before it: a first body byte of 3 becomes 0x5A ^ 3 = 0x59, and a 0
    // after it is stored as 0x59 again.
    std::string file = each({version.major, version.minor, version.patch, 0x5A}, 1);
    for (const char byte : body)
        file += static_cast<char>(file.back() ^ byte);
    return file;
}

TEST_F(SaveLayout, TheCurrentOneIsReadAndWrittenByteForByte)
{
    const std::string file = file_of(CURRENT_VERSION, CURRENT_BODY);
    const saved_game save = decode_save(file).value();
    EXPECT_EQ(encode_save(save, 0x5A), file);

    // Equal bytes would not reveal two fields swapped in both reader and writer, so a sample of
    // fields with distinct values is checked by name.
    const player_misc& misc = save.player.misc;
    EXPECT_EQ(std::tuple(misc.gold, misc.exp, misc.level, misc.max_hp, misc.hp),
              std::tuple(500, 30, 3, 25, 21));
    EXPECT_EQ(std::tuple(misc.class_index, misc.race_index, misc.history[0].size()),
              std::tuple(PRIEST, DWARF, 60));
    EXPECT_EQ(std::tuple(save.player.status.food, save.player.status.spells_to_learn), std::tuple(4321, 2));
    EXPECT_EQ(std::tuple(save.turn, save.lost_spells, save.town_seed), std::tuple(1234, 4, 22));
    const object_rec& dagger = save.carried[0];
    EXPECT_EQ(std::tuple(dagger.p1, dagger.cost, dagger.to_dam, dagger.level), std::tuple(-3, 70'000, 6, 9));
    EXPECT_EQ(save.level.grid[7][8],
              (cave_cell{.creature = 2, .terrain = TER_ROOM_DARK, .cell_bits = CELL_LIT}));
    EXPECT_EQ(std::tuple(save.level.creatures[2].race, save.level.creatures[2].stun_turns), std::tuple(4, 5));
}

TEST_F(SaveLayout, EveryOlderOneIsRead)
{
    const std::string start = MEMORY + GAP + ROGUE_KEYS_ONLY + character();
    // The rows sit on both sides of the layout changes: the time appears in 5.1.2, the level moves
    // behind the stores in 5.1.3, the cause of death comes in 5.2.1, and score and birth in 5.2.2.
    // Between 5.5.2 and 5.5.3 only the meaning of the haggling option changes.
    const struct {
        file_version version;
        std::string body;
        std::uint32_t saved_at;
        bool has_score_and_beep;
        bool haggles;
    } cases[] = {
        {{5, 0, 14}, start + level() + stores(), 0, false, true},
        {{5, 0, 16}, start + level() + stores(), 0, false, true},
        {{5, 1, 2}, start + level() + stores() + TIME, 5000, false, true},
        {{5, 1, 3}, start + stores() + TIME + level(), 5000, false, true},
        {{5, 2, 1}, start + stores() + TIME + CAUSE + level(), 5000, false, true},
        {{5, 2, 2}, CURRENT_BODY, 5000, true, true},
        {{5, 5, 2}, CURRENT_BODY, 5000, true, true},
        {{5, 5, 3}, CURRENT_BODY, 5000, true, false},
        {{5, 6, 0}, CURRENT_BODY, 5000, true, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(format_text("5.%d.%d", test.version.minor, test.version.patch));
        // Installing a game fills globals, so without this a row could pass on values left by the
        // row before.
        start_afresh();
        const std::optional<saved_game> save = decode_save(file_of(test.version, test.body));
        ASSERT_TRUE(save && is_playable(*save));
        install_game(*save);

        EXPECT_EQ(save->saved_at, test.saved_at);
        EXPECT_EQ(best_score, test.has_score_and_beep ? 800 : 0);
        // A file without a time of birth gets the present time, and one without a score starts
        // from 0.
        EXPECT_EQ(created_at, test.has_score_and_beep ? 4000 : test_time);
        EXPECT_EQ(std::tuple(opt_rogue_keys, opt_beep, opt_show_counts, opt_haggle),
                  std::tuple(true, !test.has_score_and_beep, !test.has_score_and_beep, test.haggles));
        EXPECT_EQ(std::tuple(creature_memory[3].kills, shops[MAGIC_SHOP].stock[0].price),
                  std::tuple(7, -250));
        EXPECT_EQ(object_at({9, 10}).inscription, "mine");
    }
}

TEST_F(SaveLayout, AFileThatIsCutShortOrOverflowsATableIsRefused)
{
    const std::string whole = file_of(CURRENT_VERSION, CURRENT_BODY);
    // Cuts the file at each possible length, from empty to one byte short.
    for (std::size_t size = 0; size < whole.size(); ++size)
        ASSERT_FALSE(decode_save(whole.substr(0, size))) << size;

    EXPECT_FALSE(decode_save(file_of({5, 0, 13}, CURRENT_BODY)));
    EXPECT_FALSE(decode_save(file_of({6, 5, 4}, CURRENT_BODY)));

    // Each change pushes one number or text past its table, such as row 66 where the last is 65,
    // or a final run of 175 that would fill one square too many. Only the first match in the body
    // is replaced, so a pattern must not occur earlier than the place it is meant for.
    const std::pair<std::string, std::string> changes[] = {
        {number(3, 2), number(279, 2)},
        {"Olde", std::string(27, 'O')},
        {number(1234, 4) + number(1, 2), number(1234, 4) + number(-1, 2)},
        {each({17, 1, 3}, 1), each({17, 25, 3}, 1)},
        {each({7, 8, 2}, 1), each({66, 8, 2}, 1)},
        {each({9, 10, 1}, 1), each({9, 198, 1}, 1)},
        {each({174, 0}, 1), each({175, 0}, 1)},
        {each({174, 0, 2}, 1), each({174, 0, 176}, 1)},
    };
    for (const auto& [sound, damaged] : changes) {
        std::string body = CURRENT_BODY;
        body.replace(body.find(sound), sound.size(), damaged);
        // The added zeros give the reader plenty to go on with, so the refusal is due to the
        // overflow and not to the data running out.
        EXPECT_FALSE(decode_save(file_of(CURRENT_VERSION, body + zeros(10'000))))
            << testing::PrintToString(damaged);
    }
}

} // namespace
} // namespace zovar
