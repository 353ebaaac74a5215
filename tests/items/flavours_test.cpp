/*
 * Checks how flavours are dealt to object kinds. looks_dealt_by sets the seed, shuffles and lists
 * the look of each kind in kinds_by_level, while look_of reads a single one. The deal is shared
 * state, so look_of answers for whichever seed was shuffled last.
 */
#include "catalogue/flavour_names.h"
#include "catalogue/objects.h"
#include "items/flavours.h"
#include "support/fixture.h"

#include <utility>
#include <vector>

namespace zovar {
namespace {

using Flavours = Terminal;

std::string look_of(object_id kind)
{
    return std::string(flavour_name(copy_object_kind(kind)));
}

std::vector<std::string> looks_dealt_by(std::int32_t seed)
{
    flavour_seed = seed;
    shuffle_flavours();
    std::vector<std::string> looks;
    looks.reserve(kinds_by_level.size());
    for (const object_id kind : kinds_by_level)
        looks.push_back(look_of(kind));
    return looks;
}

TEST_F(Flavours, ASeedDealsTheSameWhateverWasDealtBefore)
{
    // Seed 2 is dealt in between, so a shuffle that began from the previous arrangement would not
    // bring back the first list.
    const auto first = looks_dealt_by(1);
    const auto other = looks_dealt_by(2);
    EXPECT_NE(other, first);
    EXPECT_EQ(looks_dealt_by(1), first);
}

// A saved game keeps only the seed, so a change in the draws would repaint every character's potions.
TEST_F(Flavours, TheDealOfASeedNeverChanges)
{
    looks_dealt_by(12345);
    EXPECT_EQ(look_of(POTION_OF_STRENGTH), "Orange");
    EXPECT_EQ(look_of(STAFF_OF_LIGHT), "Dogwood");
    EXPECT_EQ(look_of(WAND_OF_LIGHT), "Rusty");
    EXPECT_EQ(look_of(RING_OF_SPEED), "Sapphire");
    EXPECT_EQ(look_of(AMULET_OF_DOOM), "Pewter");
    EXPECT_EQ(look_of(MOLD_OF_POISON), "Black");
    EXPECT_EQ(look_of(SCROLL_OF_IDENTIFY), "gre rok p");
    EXPECT_EQ(look_of(SCROLL_OF_GREAT_DESTRUCTION), "poion nin");
}

TEST_F(Flavours, TheGamesOwnLuckDoesNotDependOnTheSeed)
{
    // Both deals start from the same rng_state and must leave the same one behind, though their
    // flavour seeds differ.
    rng_state = 777;
    looks_dealt_by(1);
    const std::int32_t after = std::exchange(rng_state, 777);
    looks_dealt_by(2);
    EXPECT_EQ(rng_state, after);
}

TEST_F(Flavours, JuiceAndWaterAlwaysLookAlikeAndTitlesFit)
{
    for (int seed = 0; seed < 20; ++seed) {
        looks_dealt_by(seed);
        EXPECT_EQ(look_of(POTION_OF_SLIME_MOLD_JUICE), "Icky Green");
        EXPECT_EQ(look_of(POTION_OF_WATER), "Clear");
        // A title has one to seven letters or spaces between two letters, so 3 to 9 characters.
        // "gre rok p" uses all 9.
        for (int kind = SCROLL_OF_ENCHANT_WEAPON_TO_HIT; kind <= SCROLL_OF_GREAT_DESTRUCTION; ++kind)
            EXPECT_THAT(look_of(static_cast<object_id>(kind)),
                        testing::MatchesRegex("[a-z][a-z ]{1,7}[a-z]"));
    }
}

TEST_F(Flavours, EveryKindHasOneThatIsDealtButADamagedRecordMayNot)
{
    for (int kind = 0; kind < OBJECT_KIND_COUNT; ++kind)
        EXPECT_TRUE(flavour_exists(copy_object_kind(static_cast<object_id>(kind)))) << kind;

    object_rec amulet = copy_object_kind(AMULET_OF_DOOM);
    // One past the last index of amulet_names.
    amulet.subval = amulet_names.size();
    EXPECT_FALSE(flavour_exists(amulet));
}

TEST_F(Flavours, FullKnowledgeReplacesHunchesButTeachesNoFlavour)
{
    object_rec wand = copy_object_kind(WAND_OF_LIGHT);
    // Of these three marks only the felt curse outlasts identification; the tried mark set on the
    // next line goes as well.
    wand.known_bits = KN_MAGIC_FELT | KN_NO_CHARGES | KN_CURSE_FELT;
    mark_flavour_tried(wand);
    make_fully_known(wand);
    EXPECT_EQ(wand.known_bits, KN_CURSE_FELT | KN_KNOWN);
    EXPECT_FALSE(flavour_is_tried(wand));
    EXPECT_FALSE(flavour_is_known(wand));
}

} // namespace
} // namespace zovar
