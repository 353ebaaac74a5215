/*
 * Compares the character sheet, on the screen and in a file, with complete expected texts, and
 * feeds keys to the screen to change the name or save the sheet. The two layouts differ: the file
 * adds the title, background, equipment and inventory, while the screen also shows the undrained
 * score of a drained ability. Keys reach character_screen as one string holding the command
 * letter, then the answer to its prompt, then any reply to a question. Saving reports failure
 * through its return value as well as on the top line.
 */
#include "character/abilities.h"
#include "character/sheet.h"
#include "character/sheet_file.h"
#include "support/fixture.h"
#include "support/scratch_directory.h"

namespace zovar {
namespace {

// Gives every test the same rogue, so the expected sheets can be written out in full.
class CharacterSheet : public Game {
protected:
    CharacterSheet()
    {
        // Class and scores come first because setting them recalculates hit points, mana and
        // skills. The fields assigned afterwards then keep the exact values the sheets expect.
        given_character(ROGUE, 6);
        given_score(STR, 118);
        given_score(DEX, 68);
        drain_stat(CHR);
        player_misc& misc = player.misc;
        misc.age = 19;
        misc.height = 70;
        misc.social_class = 55;
        misc.exp = 120;
        misc.peak_exp = 130;
        misc.gold = 1234;
        misc.hp = 41;
        misc.mana = 2;
        misc.max_mana = 3;
        misc.fight_skill = 21;
        misc.shoot_skill = 66;
        misc.save_skill = 30;
        misc.disarm_skill = 45;
        misc.stealth = -5;
        misc.search_freq = 31;
        misc.search_skill = 17;
        misc.history[0] = "You are the first child of a Serf.";
        player.status.infra_range = 3;
    }

    scratch_directory directory;
};

// clang-format off
TEST_F(CharacterSheet, FillsTheScreen)
{
    // Scores above 18 print as 18 and a remainder, so 118 reads 18/100 and 68 reads 18/50.
    // Charisma was drained from 12, hence the 11 followed by 12. Infravision of 3 is shown as 30
    // feet.
    run(character_screen);
    EXPECT_EQ(screen_text(), R"(

 Name        : Tester                 Age          :     19  STR :18/100
 Race        : Human                  Height       :     70  INT :    12
 Sex         : Male                   Weight       :    180  WIS :    12
 Class       : Rogue                  Social Class :     55  DEX : 18/50
                                                             CON :    12
                                                             CHR :    11     12

 + To Hit    :      7       Level      :       6    Max Hit Points :     60
 + To Damage :      6       Experience :     120    Cur Hit Points :     41
 + To AC     :      3       Max Exp    :     130    Max Mana       :      3
   Total AC  :      3       Exp to Adv.:     140    Cur Mana       :      2
                            Gold       :    1234

                         (Miscellaneous Abilities)
 Fighting    : Good         Stealth     : Very Bad     Perception  : Fair
 Bows/Throw  : Superb       Disarming   : Excellent    Searching   : Poor
 Saving Throw: Very Good    Magic Device: Very Good    Infra-Vision: 30 feet


  <f>ile character description. <c>hange character name.


)");
}

TEST_F(CharacterSheet, IsWrittenToAFile)
{
    EXPECT_TRUE(run(character_screen, "fsheet.txt\r"));
    EXPECT_EQ(top_line(), "Completed.");
    // Form feeds stand outside the raw strings, where a backslash would stay a plain character.
    // The run of spaces and newlines is also outside, so that the blanks written for the empty
    // background lines stay visible.
    EXPECT_EQ(file_content("sheet.txt"), "\f" R"(

 Name        : Tester                  Age          :     19   STR : 18/100
 Race        : Human                   Height       :     70   INT :     12
 Sex         : Male                    Weight       :    180   WIS :     12
 Class       : Rogue                   Social Class :     55   DEX :  18/50
 Title       : Filcher                                         CON :     12
                                                               CHR :     11

 + To Hit    :      7       Level      :       6    Max Hit Points :     60
 + To Damage :      6       Experience :     120    Cur Hit Points :     41
 + To AC     :      3       Max Exp    :     130    Max Mana       :      3
   Total AC  :      3       Exp to Adv :     140    Cur Mana       :      2
                            Gold       :    1234

(Miscellaneous Abilities)

 Fighting    : Good         Stealth     : Very Bad     Perception  : Fair
 Bows/Throw  : Superb       Disarming   : Excellent    Searching   : Poor
 Saving Throw: Very Good    Magic Device: Very Good    Infra-Vision: 30 feet

Character Background
 You are the first child of a Serf.
)" " \n \n \n" R"(
  [Character's Equipment List]

  Character has no equipment in use.
)" "\f" R"(

  [General Inventory List]

  Character has no objects in inventory.
)" "\f");
}
// clang-format on

TEST_F(CharacterSheet, ListsWhatIsCarriedAndReplacesAFileOnlyWhenTold)
{
    wear(ROBE, SLOT_BODY);
    wear(CLOAK, SLOT_CLOAK);
    carry(STORE_RATION_OF_FOOD, 2);
    // The old content is longer than the sheet. If it were overwritten without being cut short,
    // the leftover characters would follow the inventory and the check on the ending would fail.
    const std::string old(5000, '#');
    write_file("old", old);

    // The keys are f, the name old, return, and n for the question about replacing. A refusal
    // counts as a failure to open the file and leaves its content alone.
    EXPECT_FALSE(run(character_screen, "fold\rn"));
    EXPECT_THAT(said(), HasSubstr("Replace existing file old? [y/n]\nCan't open file old:"));
    EXPECT_EQ(file_content("old"), old);

    EXPECT_TRUE(run(character_screen, "fold\ry"));
    // The robe is worn on the body and takes letter a, so the cloak is listed as b.
    EXPECT_THAT(file_content("old"), HasSubstr("\n  b) Worn about body    : a Cloak"));
    EXPECT_THAT(file_content("old"), testing::EndsWith("\na) 2 Rations of Food.\n\f"));
}

TEST_F(CharacterSheet, AFileThatCannotBeMadeOrFilledIsAFailure)
{
    // The first path cannot be created. The second is a Linux device that opens but refuses every
    // write for lack of space, so the failure appears only once the text is really written out.
    // The y answers the question about replacing an existing file.
    for (const std::string path : {"no/such/folder", "/dev/full"}) {
        run([&] { EXPECT_FALSE(write_character_sheet(path)); }, "y");
        EXPECT_EQ(top_line(), "Can't open file " + path + ":");
    }
}

TEST_F(CharacterSheet, ThereIsNoAdvancingFromTheLastLevelOrForARetiredWinner)
{
    for (const int level : {40, 80}) {
        player.misc.level = level;
        run(draw_character_sheet);
        EXPECT_THAT(screen_line(12), HasSubstr("Exp to Adv.: *******"));
    }
}

TEST_F(CharacterSheet, ANameThatIsNotGivenIsTheUsers)
{
    // Trailing blanks are cut from a typed name. Escape drops what was typed and also the Annabel
    // left by the first row, so the user's name takes over. Without a user name it becomes player,
    // and one of 30 characters is cut to 26.
    const struct {
        const char* user;
        std::string_view keys, name;
    } cases[] = {{"ann", "cAnnabel  \r", "Annabel"},
                 {"ann", "cAnnabel\x1b", "ann"},
                 {nullptr, "c\r", "player"},
                 {"abcdefghijklmnopqrstuvwxyz0123", "c\r", "abcdefghijklmnopqrstuvwxyz"}};
    for (const auto& row : cases) {
        const scoped_variable user("USER", row.user);
        EXPECT_TRUE(run(character_screen, row.keys));
        EXPECT_EQ(player.misc.name.view(), row.name);
        // The blank after the name shows that the end of a longer earlier name has been wiped from
        // the screen.
        EXPECT_THAT(screen_line(2), HasSubstr(": " + std::string(row.name) + " "));
    }
}

TEST_F(CharacterSheet, ErasingInAnEmptyNameOrFileNameIsRefused)
{
    opt_beep = true;
    // The literal is split because \x7f followed directly by A would be read as one longer
    // hexadecimal escape. The first backspace removes the A, and the two erasures after it find
    // nothing and ring the bell.
    EXPECT_TRUE(run(character_screen, "cA\b\b\x7f"
                                      "Ann\r"));
    EXPECT_EQ(terminal.bells, 2);
    EXPECT_EQ(player.misc.name.view(), "Ann");

    // Nothing has been typed at the file name prompt, so both erasing keys ring, which brings the
    // total to 4.
    EXPECT_TRUE(run(character_screen, "f\b\x7f\x1b\x1b"));
    EXPECT_EQ(terminal.bells, 4);
}

} // namespace
} // namespace zovar
