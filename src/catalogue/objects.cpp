/*
 * Builds the whole object catalogue at compile time and hands out fresh objects from it. The
 * family tables are merged into `object_kinds`, the repeats are then copied from finished kinds,
 * and a counting sort of the dungeon's part yields `object_level_index` and `kinds_by_level`. The
 * asserts between these steps check what the game's rules take for granted, so a wrong row stops
 * the build instead of upsetting play. At run time `copy_object_kind` turns a catalogue entry into
 * an object, and nothing here changes the tables.
 */
#include "catalogue/objects.h"

#include "catalogue/object_rows/armour.h"
#include "catalogue/object_rows/devices.h"
#include "catalogue/object_rows/fixtures.h"
#include "catalogue/object_rows/jewellery.h"
#include "catalogue/object_rows/provisions.h"
#include "catalogue/object_rows/repeats.h"
#include "catalogue/object_rows/scrolls.h"
#include "catalogue/object_rows/sundries.h"
#include "catalogue/object_rows/weapons.h"
#include "zovar/options.h"

#include <algorithm>
#include <span>

namespace zovar {
namespace {

// clang-format off
constexpr std::array FAMILIES{
    &SWORD_ROWS, &HAFTED_ROWS, &POLEARM_ROWS, &LAUNCHER_ROWS, &ARROW_ROWS, &BOLT_ROWS, &SHOT_ROWS,
    &DIGGER_ROWS,
    &BOOT_ROWS, &HELM_ROWS, &SOFT_ARMOUR_ROWS, &HARD_ARMOUR_ROWS, &CLOAK_ROWS, &GLOVE_ROWS, &SHIELD_ROWS,
    &RING_ROWS, &AMULET_ROWS, &WAND_ROWS, &STAFF_ROWS,
    &SCROLL_1_ROWS, &SCROLL_2_ROWS, &MAGIC_BOOK_ROWS, &PRAYER_BOOK_ROWS,
    &FOOD_ROWS, &POTION_1_ROWS, &POTION_2_ROWS,
    &LIGHT_ROWS, &FLASK_ROWS, &SPIKE_ROWS, &CHEST_ROWS, &JUNK_ROWS, &TREASURE_ROWS, &NOTHING_ROWS,
    &OPEN_DOOR_ROWS, &CLOSED_DOOR_ROWS, &SECRET_DOOR_ROWS, &UP_STAIR_ROWS, &DOWN_STAIR_ROWS, &RUBBLE_ROWS,
    &ENTRANCE_ROWS, &VISIBLE_TRAP_ROWS, &HIDDEN_TRAP_ROWS,
};
// clang-format on

constexpr std::array<std::span<const object_repeat>, 2> REPEATS{DUNGEON_REPEATS, STORE_REPEATS};

// `tval` comes from the family alone. Symbol, weight and colour fall back on the family when the
// row leaves them unset, and dice do so when they equal `dice{}`. The other traits come from the
// row alone, so setting one of those for a family would have no effect.
constexpr object_kind kind_from(const family_traits& family, const object_row& row)
{
    const object_traits& own = row.traits;
    return {.name = row.name,
            .flags = own.flags,
            .tval = family.tval,
            .tchar = own.tchar.value_or(family.tchar),
            .p1 = own.p1,
            .cost = own.cost,
            .subval = own.subval,
            .number = own.number,
            .weight = own.weight.value_or(family.weight),
            .to_hit = own.to_hit,
            .to_dam = own.to_dam,
            .ac = own.ac,
            .to_ac = own.to_ac,
            .damage = own.damage == dice{} ? family.damage : own.damage,
            .level = own.level,
            .colour = own.colour.value_or(family.colour)};
}

constexpr auto assemble_catalogue()
{
    std::array<object_kind, OBJECT_KIND_COUNT> kinds{};
    // Each row is stored under its id, so the order of `FAMILIES` is free. An id used twice would
    // silently overwrite the first, which `every_id_has_one_row` rules out.
    for (const object_family* family : FAMILIES)
        for (const object_row& row : family->rows())
            kinds[row.id] = kind_from(family->traits(), row);

    // Repeats must come after all the rows, since they copy finished kinds. A repeat of another
    // repeat would work only if its original stood earlier in `REPEATS`.
    for (const auto& repeats : REPEATS) {
        for (const object_repeat& repeat : repeats) {
            kinds[repeat.id] = kinds[repeat.of];
            // Only level and number may differ from the original; weight, cost and dice stay
            // equal, which is what lets the two share a stack.
            kinds[repeat.id].level = repeat.level;
            kinds[repeat.id].number = repeat.number;
        }
    }
    return kinds;
}

} // namespace

// The `extern` declaration in objects.h gives this array external linkage. Without it, `constexpr`
// would keep the array private to this source file.
constexpr std::array<object_kind, OBJECT_KIND_COUNT> object_kinds = assemble_catalogue();

namespace {

constexpr auto DUNGEON_KINDS = std::span(object_kinds).first<DUNGEON_KIND_COUNT>();

struct level_index {
    std::array<std::int16_t, MAX_OBJECT_LEVEL + 1> counts{};
    std::array<object_id, DUNGEON_KIND_COUNT> sorted{};
};

/// Within a level the kinds stand in falling catalogue order.
constexpr level_index build_object_level_index()
{
    level_index index;
    for (const object_kind& kind : DUNGEON_KINDS)
        ++index.counts[kind.level];
    // Turns counts per level into running totals: 3, 2, 4 becomes 3, 5, 9.
    for (int level = 1; level <= MAX_OBJECT_LEVEL; ++level)
        index.counts[level] += index.counts[level - 1];

    // The totals double as the end of each level's block. The loop below counts them down, so it
    // works on a copy and leaves `counts` intact.
    auto block_ends = index.counts;
    // With totals 3 and 5, the first kind of level 1 goes to slot 4 and the next to slot 3, which
    // is why higher ids come first within a level.
    for (int id = 0; id < DUNGEON_KIND_COUNT; ++id)
        index.sorted[--block_ends[object_kinds[id].level]] = static_cast<object_id>(id);
    return index;
}

constexpr level_index LEVEL_INDEX = build_object_level_index();

// What the rules rely on.

constexpr bool every_id_has_one_row()
{
    std::array<int, OBJECT_KIND_COUNT> rows{};
    for (const object_family* family : FAMILIES)
        for (const object_row& row : family->rows())
            ++rows[row.id];
    for (const auto& repeats : REPEATS)
        for (const object_repeat& repeat : repeats)
            ++rows[repeat.id];
    // Demands exactly one row per id, so it catches both a gap, which would leave an empty kind,
    // and a duplicate.
    return std::ranges::count(rows, 1) == OBJECT_KIND_COUNT;
}

/// Otherwise a stack's weight and price would depend on which of the two came first.
constexpr bool stacking_kinds_agree(const object_kind& a, const object_kind& b)
{
    return a.weight == b.weight && a.cost == b.cost && a.damage == b.damage;
}

/// Only a repeat may share a stacking `subval`, since only a repeat is sure to agree with its original.
constexpr bool rows_do_not_stack_together(const object_family* family)
{
    return std::ranges::all_of(family->rows(), [family](const object_row& row) {
        const auto same_subval = [&row](const object_row& other) {
            return other.traits.subval == row.traits.subval;
        };
        // The count includes the row itself, so 1 means that no other row shares the number.
        // Repeats are not among a family's rows and are not counted.
        return row.traits.subval < FIRST_STACKING_SUBVAL ||
               std::ranges::count_if(family->rows(), same_subval) == 1;
    });
}

/// Blows and the range of a throw are divided by the weight.
constexpr bool has_weight_if_carried(const object_kind& kind)
{
    return kind.tval == TV_NOTHING || kind.tval >= TV_GOLD || kind.weight >= 1;
}

constexpr bool has_sound_dice(const object_kind& kind)
{
    // This relies on the melee categories being neighbours in `object_category`, from `TV_HAFTED`
    // to `TV_SWORD`; the armour test below relies on order in the same way.
    const bool is_melee_weapon = kind.tval >= TV_HAFTED && kind.tval <= TV_SWORD;
    return kind.damage.count > 0 ? kind.damage.sides > 0 : !is_melee_weapon;
}

constexpr bool has_ac_only_if_armour(const object_kind& kind)
{
    return kind.ac == 0 || (kind.tval >= TV_BOOTS && kind.tval <= TV_SOFT_ARMOUR);
}

/// A curse negates the price of jewellery, so only what is cursed from the start may have none.
constexpr bool has_price_if_jewellery(const object_kind& kind)
{
    return (kind.tval != TV_RING && kind.tval != TV_AMULET) || (kind.flags & IF_CURSED) != 0 || kind.cost > 0;
}

static_assert(every_id_has_one_row());
static_assert(std::ranges::all_of(FAMILIES, rows_do_not_stack_together));
static_assert(stacking_kinds_agree(object_kinds[WOODEN_TORCH], object_kinds[STORE_WOODEN_TORCH]));
static_assert(std::ranges::count(DUNGEON_KINDS, 1, &object_kind::number) == DUNGEON_KIND_COUNT);
static_assert(std::ranges::all_of(object_kinds, has_weight_if_carried));
static_assert(std::ranges::all_of(object_kinds, has_sound_dice));
static_assert(std::ranges::all_of(object_kinds, has_ac_only_if_armour));
static_assert(std::ranges::all_of(object_kinds, has_price_if_jewellery));
static_assert(std::ranges::count(object_kinds, BLACK, &object_kind::colour) == 0);
static_assert(object_kinds[STILETTO].damage == dice{1, 4} && object_kinds[HARD_LEATHER_ARMOUR].ac == 6);
// Division drops the remainder, so a silver crown may cost from 500 to 599 and still pass.
static_assert(object_kinds[SILVER_CROWN].cost / 100 == 5 && object_kinds[GOLDEN_CROWN].cost / 100 == 10 &&
              object_kinds[JEWEL_ENCRUSTED_CROWN].cost / 100 == 20);

} // namespace

// Kinds of exactly level L fill `kinds_by_level` from entry L - 1 of this array up to, but not
// including, entry L; level 0 starts at slot 0.
constexpr std::array<std::int16_t, MAX_OBJECT_LEVEL + 1> object_level_index = LEVEL_INDEX.counts;
constexpr std::array<object_id, DUNGEON_KIND_COUNT> kinds_by_level = LEVEL_INDEX.sorted;

// clang-format off
constexpr std::array<std::string_view, SUFFIX_COUNT> item_suffixes{
    "(R)", "(RA)", "(RF)", "(RC)", "(RL)",
    "(HA)", "(DF)", "(SA)", "(SD)", "(SE)", "(SU)", "(FT)", "(FB)",
    "of Free Action", "of Slaying", "of Clumsiness", "of Weakness",
    "of Slow Descent", "of Speed", "of Stealth", "of Slowness", "of Noise", "of Great Mass",
    "of Intelligence", "of Wisdom", "of Infra-Vision",
    "of Might", "of Lordliness", "of the Magi", "of Beauty", "of Seeing", "of Regeneration",
    "of Stupidity", "of Dullness", "of Blindness", "of Timidness", "of Teleportation", "of Ugliness",
    "of Protection", "of Irritation", "of Vulnerability", "of Enveloping",
    "of Fire", "of Slay Evil", "of Dragon Slaying",
    "(Empty)", "(Locked)", "(Poison Needle)", "(Gas Trap)", "(Explosion Device)", "(Summoning Runes)",
    "(Multiple Traps)", "(Disarmed)", "(Unlocked)",
    "of Slay Animal",
};
// clang-format on
static_assert(item_suffixes[SFX_EMPTY - 1] == "(Empty)" && !item_suffixes.back().empty());

bool category_exists(object_category tval)
{
    return std::ranges::find(object_kinds, tval, &object_kind::tval) != object_kinds.end();
}

object_rec copy_object_kind(object_id kind)
{
    // `kind` is used as an index without a check, so it must be a valid id. Name and colour are
    // not copied and have to be looked up through the object's `kind`.
    const object_kind& row = object_kinds[kind];
    return {.kind = kind,
            .flags = row.flags,
            .tval = row.tval,
            .tchar = kind == SECRET_DOOR ? wall_symbol : row.tchar,
            .p1 = row.p1,
            .cost = row.cost,
            .subval = row.subval,
            .number = row.number,
            .weight = row.weight,
            .to_hit = row.to_hit,
            .to_dam = row.to_dam,
            .ac = row.ac,
            .to_ac = row.to_ac,
            .damage = row.damage,
            .level = row.level};
}

} // namespace zovar
