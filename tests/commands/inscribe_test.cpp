/*
 * Checks that an inscription can be typed, edited and stored on a carried item, and what limits
 * its length.
 */
#include "commands/inscribe.h"
#include "items/naming.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using Inscribing = Game;

TEST_F(Inscribing, NeedsSomethingToWriteOn)
{
    run(edit_inscription);
    EXPECT_EQ(top_line(), "You are not carrying anything to inscribe.");
}

TEST_F(Inscribing, KeepsTwelveCharactersWithoutTrailingBlanks)
{
    // The rows in turn: cut to 12 characters, corrected and trimmed, cleared by blanks alone, and
    // left as it was by escape.
    for (const auto& [keys, inscription] : {std::pair{"a0123456789abcdef\r", "0123456789ab"},
                                            {"anex\bw  \r", "new"},
                                            {"a  \r", ""},
                                            {"anew\033", "old"}}) {
        start_afresh();
        wear(CLOAK, SLOT_CLOAK).inscription = "old";
        EXPECT_TRUE(run(edit_inscription, keys));
        EXPECT_THAT(said(), HasSubstr("Replace old New inscription:"));
        EXPECT_EQ(carried_items[SLOT_CLOAK].inscription.view(), inscription);
    }
}

TEST_F(Inscribing, ALongDescriptionLeavesNoRoom)
{
    object_rec& sword = carry(ZWEIHANDER);
    sword.known_bits = KN_KNOWN | KN_ALWAYS_BONUS | KN_MAGIC_FELT | KN_CURSE_FELT;
    sword.suffix = SFX_OF_DRAGON_SLAYING;
    sword.inscription = "old";
    // A description this long leaves no room to type in, so the old inscription gives way to an
    // empty one.
    ASSERT_GT(objdes(sword).size(), 78U);
    run(edit_inscription, "anew\r");
    EXPECT_TRUE(sword.inscription.empty());
}

} // namespace
} // namespace zovar
