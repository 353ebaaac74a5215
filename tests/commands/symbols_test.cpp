/*
 * Types a key to explain_symbol and compares what it says with the expected text: the meaning of
 * the key, then, if the player agrees, the recollections of known creatures with that symbol. What
 * is known of a creature is written straight into creature_memory before the question is put.
 */
#include "catalogue/creatures.h"
#include "commands/symbols.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using Symbols = Game;

TEST_F(Symbols, AKeyIsExplainedOnTheTopLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {" ", "  - An open pit."},
        {"\\", "\\ - A hafted weapon."},
        {"%", "% - A magma or quartz vein."},
        {"@", "Tester"},
        {"p", "p - Person (Humanoid)."},
        {"Z", "Not Used."},
        {"\xe9", "Not Used."},
        {"\x1b", ""},
    };
    for (const auto& [key, text] : cases) {
        EXPECT_TRUE(run(explain_symbol, key));
        EXPECT_EQ(said(), "Enter character to be identified :\n" + text);
    }

    opt_mark_seams = false;
    run(explain_symbol, "%");
    EXPECT_EQ(top_line(), "% - Not used.");
}

TEST_F(Symbols, EveryCreatureHasItsSymbolExplained)
{
    for (const monster_race& race : monster_races) {
        // The view covers the single character of the symbol, so no terminator is needed behind
        // it.
        run(explain_symbol, {&race.symbol, 1});
        EXPECT_THAT(top_line(), testing::StartsWith(race.symbol + std::string(" - "))) << race.name;
    }
}

TEST_F(Symbols, KnownKindsAreOfferedOnceAndShownDeepestFirst)
{
    creature_memory[creature_named("Blubbering Idiot")].attack_seen[0] = 1;
    creature_memory[creature_named("Evil Snurg")].deaths = 1;
    // An attack seen or a death caused is enough for a kind to be offered; wake_seen alone is not,
    // so the Bandit is left out. The Kobold is known but has another symbol.
    creature_memory[creature_named("Bandit")].wake_seen = 9;
    creature_memory[creature_named("Kobold")].kills = 1;
    const std::string meaning = "p - Person (Humanoid).";
    const std::string opening = "Enter character to be identified :\n" + meaning +
                                "                  You recall those details? [y/n]\n";
    const std::string third_row = screen_line(2);

    EXPECT_TRUE(run(explain_symbol, "pY  "));
    EXPECT_EQ(said(), opening + "The Evil Snurg:\nThe Blubbering Idiot:\n" + meaning);
    EXPECT_EQ(screen_line(2), third_row);

    EXPECT_TRUE(run(explain_symbol, "py\x1b"));
    EXPECT_EQ(said(), opening + "The Evil Snurg:\n" + meaning);

    EXPECT_TRUE(run(explain_symbol, "p "));
    EXPECT_EQ(said(), opening + meaning);
}

} // namespace
} // namespace zovar
