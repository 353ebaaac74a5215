/*
 * Plays one game from the creation of a character to the score list. The opening keys are fixed,
 * and after them the handler for missing keys steers: it looks at the level, places the hero and
 * types the next move until the game is won. Then it types the farewell keys one group at a time,
 * and keeps the screen that each group answers.
 */
#include "base/geometry.h"
#include "catalogue/creatures.h"
#include "level/creature_list.h"
#include "level/squares.h"
#include "level/teleport.h"
#include "shell/startup.h"
#include "support/fixture.h"
#include "support/scratch_directory.h"
#include "view/light.h"

#include <deque>

namespace zovar {
namespace {

using Victory = Terminal;

/// Stands the player on a vacant square that passes a test.
void go_where(const std::function<bool(position)>& wanted)
{
    // The first square that fits is taken. The view is settled after the move, before any key is
    // read from the new place.
    for (const position at : inner_area()) {
        if (cell_at(at).is_floor() && !cell_at(at).holds_creature() && wanted(at)) {
            move_player(at);
            return settle_view();
        }
    }
    throw std::logic_error("there is no such square");
}

// No value means that the creature is not on this level, and the hero then has to take the stairs.
std::optional<position> balrog_square()
{
    for (const int slot : creature_slots()) {
        if (monster_list[slot].race == BALROG)
            return monster_list[slot].where();
    }
    return std::nullopt;
}

/// The keys of a hero who is spared the long way down, and is given a mighty arm and a steel skin.
std::string heroic_keys()
{
    // These are set again before every move, so neither the invulnerability nor the cures can wear
    // off during the fight.
    player.status.invuln_turns = 100;
    player.status.blind_turns = player.status.confused_turns = player.status.fear_turns = 0;
    player.misc.to_dam = 4000;
    if (const auto balrog = balrog_square()) {
        go_where([&](position at) { return range_between(at, *balrog) == 1; });
        const position step = *balrog - player_position();
        // The directions lie as on a numeric keypad. One row up and one column right gives 5 + 1 +
        // 3, the key "9", and one row down and one column left gives 5 - 1 - 3, the key "1".
        return {static_cast<char>('5' + step.col - 3 * step.row)};
    }
    go_where([](position at) { return object_at(at).tval == TV_DOWN_STAIRS; });
    // The hero is made to believe that he stands one level above the last, so a single staircase
    // leads there.
    dungeon_level = FINAL_CREATURE_DEPTH - 1;
    return ">";
}

TEST_F(Victory, AGameGoesFromCreationToTheCrownTheTombstoneAndTheScoreList)
{
    const scratch_directory scratch;
    write_file("ZOVAR.CNF", "");
    write_file("news", "");

    // The winner tries to save with control-X, is told to retire, and does so with control-K and
    // "y". The other keys answer the crown, the question on the tombstone and the score list.
    std::deque<std::string_view> farewell{"\x18\x0by", " ", "\x1b", " "};
    std::vector<std::string> last_screens;
    terminal.when_out_of_keys = [&] {
        // The limit on turns stops a fight that is never won. The farewell keys then run out too,
        // and the exception ends the run.
        if (!has_won && game_turn < 1000)
            return terminal.type(heroic_keys());
        if (farewell.empty())
            throw out_of_keys{};
        last_screens.push_back(screen_text());
        terminal.type(farewell.front());
        farewell.pop_front();
    };
    const std::string_view arguments[] = {"hero.sav"};
    // The literal is split because the "a" would otherwise belong to the hexadecimal escape.
    ASSERT_TRUE(run([&] { EXPECT_EQ(run_game(terminal, arguments), 0); }, " ffn\x1b"
                                                                          "aBrunna\r "))
        << screen_text();

    EXPECT_THAT(said(), HasSubstr("*** CONGRATULATIONS *** You have won the game."));
    EXPECT_THAT(said(), HasSubstr("You are a Total Winner,  your character must be retired."));
    EXPECT_THAT(last_screens, testing::ElementsAre(
                                  HasSubstr("*Winner*"), HasSubstr("All Hail the Mighty Queen!"),
                                  testing::AllOf(HasSubstr("Magnificent"), HasSubstr("Ripe Old Age.")),
                                  testing::ContainsRegex("Brunna +F Dwarf +Warrior +[0-9]+ Ripe Old Age")));
}

} // namespace
} // namespace zovar
