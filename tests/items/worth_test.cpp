/*
 * Prices items by what the player knows about them. A row of the table gives a kind, its known
 * bits, its plusses and the expected worth; the loop builds that item from the catalogue,
 * overrides its fields and calls object_worth. The item's own cost is set to a figure shared by
 * the rows, which shows whether a price came from the item, from the catalogue or from a flat
 * guess.
 */
#include "catalogue/objects.h"
#include "items/worth.h"
#include "support/fixture.h"

namespace zovar {
namespace {

using Worth = Terminal;

constexpr std::uint8_t UNKNOWN = 0;
constexpr std::uint8_t KIND_KNOWN = KN_FROM_STORE;
// Both bits matter: a ring of speed with KN_KNOWN alone is priced at 45, as if unidentified, and
// reaches its full cost only when its kind is known too.
constexpr std::uint8_t ALL_KNOWN = KN_FROM_STORE | KN_KNOWN;

// Designated initialisers must follow the order of these members, so moving a field breaks the
// rows below.
struct appraisal {
    object_id kind = NOTHING;
    std::uint8_t known_bits = UNKNOWN;
    std::int16_t to_hit = 0;
    std::int16_t to_dam = 0;
    std::int16_t to_ac = 0;
    std::int16_t p1 = 0;
    std::uint8_t number = 1;
    std::int32_t worth = 0;
};

TEST_F(Worth, GoesByWhatThePlayerKnows)
{
    constexpr int COST = 1010;
    // A known sabre with +1, +2 and +3 gains 100 a point, 1010 + 600. One minus can make a weapon
    // worthless, as with the sling at +9 and -1, but a robe ignores its to-hit and counts armour
    // alone. Ten known bolts at +2 gain 10 apiece, 10 * 1020 in all, while five torches together
    // fetch a single cost. Four known charges add 50 each to a wand.
    const appraisal cases[] = {
        {.kind = SABRE, .to_hit = 5, .worth = object_kinds[SABRE].cost},
        {.kind = SABRE, .known_bits = KN_CURSE_FELT, .worth = 0},
        {.kind = SABRE, .known_bits = ALL_KNOWN, .to_hit = 1, .to_dam = 2, .to_ac = 3, .worth = COST + 600},
        {.kind = SLING, .known_bits = ALL_KNOWN, .to_hit = 9, .to_dam = -1, .worth = 0},
        {.kind = ROBE, .known_bits = ALL_KNOWN, .to_hit = -1, .to_ac = 2, .worth = COST + 200},
        {.kind = ROBE, .known_bits = ALL_KNOWN, .to_ac = -1, .worth = 0},
        {.kind = BOLT, .number = 10, .worth = 20},
        {.kind = BOLT, .known_bits = ALL_KNOWN, .to_hit = 2, .number = 10, .worth = 10 * (COST + 10)},
        {.kind = STORE_WOODEN_TORCH, .number = 5, .worth = COST},
        {.kind = DWARVEN_PICK, .known_bits = ALL_KNOWN, .p1 = 5, .worth = COST + 200},
        {.kind = DWARVEN_PICK, .known_bits = ALL_KNOWN, .p1 = -1, .worth = 0},
        {.kind = RING_OF_SPEED, .known_bits = KN_KNOWN, .worth = 45},
        {.kind = RING_OF_SPEED, .known_bits = KIND_KNOWN, .worth = object_kinds[RING_OF_SPEED].cost},
        {.kind = RING_OF_SPEED, .known_bits = ALL_KNOWN, .worth = COST},
        {.kind = STAFF_OF_SPEED, .worth = 70},
        {.kind = WAND_OF_LIGHT, .worth = 50},
        {.kind = WAND_OF_LIGHT, .known_bits = KIND_KNOWN, .p1 = 4, .worth = COST},
        {.kind = WAND_OF_LIGHT, .known_bits = ALL_KNOWN, .p1 = 4, .worth = COST + 200},
        {.kind = POTION_OF_HEALING, .worth = 20},
        {.kind = MOLD_OF_MAJOR_CURES, .worth = 1},
        {.kind = SLIME_MOLD, .worth = COST},
    };
    for (const appraisal& row : cases) {
        object_rec item = copy_object_kind(row.kind);
        item.cost = COST;
        // Values a row leaves out are written as zero, so nothing the catalogue supplies for them
        // affects the result.
        item.known_bits = row.known_bits;
        item.to_hit = row.to_hit;
        item.to_dam = row.to_dam;
        item.to_ac = row.to_ac;
        item.p1 = row.p1;
        item.number = row.number;
        // The index comes from pointer arithmetic, which needs row to be a reference into the
        // array and not a copy.
        EXPECT_EQ(object_worth(item), row.worth) << "case " << &row - cases;
    }
}

} // namespace
} // namespace zovar
