/*
 * Tabulates what can destroy an item, on the floor or off it. perils_of runs seven predicates on a
 * record and spells the ones that hold as letters. Each case is compared twice, first as copied
 * from the catalogue and then with the two resistance flags added to the same copy.
 */
#include "catalogue/objects.h"
#include "items/fragility.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace zovar {
namespace {

/// A letter for each thing that destroys it; capitals for what does so on the floor.
std::string perils_of(const object_rec& item)
{
    // The order here is the order of the letters in the result, so the expected strings below must
    // follow it.
    const std::pair<char, item_test> perils[] = {{'g', item_hurt_by_gas},        {'c', item_hurt_by_frost},
                                                 {'l', item_hurt_by_lightning},  {'f', item_hurt_by_fire},
                                                 {'F', floor_item_hurt_by_fire}, {'a', item_hurt_by_acid},
                                                 {'A', floor_item_hurt_by_acid}};
    std::string letters;
    for (const auto& [letter, hurts] : perils)
        if (hurts(item))
            letters += letter;
    return letters;
}

TEST(Fragility, EachCategoryHasItsPerilsAndAResistanceSavesOnlyGear)
{
    const struct {
        object_id kind;
        std::string_view plain, resistant;
    } cases[] = {
        {RAT_SKELETON, "a", "a"},
        {SMALL_IRON_CHEST, "a", "a"},
        {IRON_SHOT, "", ""},
        {BOLT, "a", ""},
        {ARROW, "fFaA", ""},
        {IRON_SPIKE, "l", "l"},
        {MACE, "fFaA", ""},
        {SABRE, "g", "g"},
        {CLOAK, "fFaA", ""},
        {IRON_HELM, "gA", "g"},
        {CHAIN_MAIL, "gA", "g"},
        {RING_OF_SPEED, "l", "l"},
        {STAFF_OF_LIGHT, "fFA", "fFA"},
        {WAND_OF_LIGHT, "gl", "gl"},
        {SCROLL_OF_BLESSING, "fFA", "fFA"},
        {POTION_OF_HEROISM, "cF", "cF"},
        {FLASK_OF_OIL, "cF", "cF"},
        {SLIME_MOLD, "FA", "FA"},
        {MAGICK_I, "", ""},
        {CLOSED_DOOR, "FA", "FA"},
        {SECRET_DOOR, "", ""},
    };
    for (const auto& [kind, plain, resistant] : cases) {
        object_rec item = copy_object_kind(kind);
        EXPECT_EQ(perils_of(item), plain) << object_kinds[kind].name;
        // Fire and acid letters may go, the others stay: an iron helm drops from "gA" to "g", but
        // a staff keeps "fFA" because the flags do not help it.
        item.flags |= IF_RES_FIRE | IF_RES_ACID;
        EXPECT_EQ(perils_of(item), resistant) << object_kinds[kind].name;
    }
}

} // namespace
} // namespace zovar
