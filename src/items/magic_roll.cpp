/*
 * Gives a fresh object its individual traits, choosing the routine by category. Gear and jewellery
 * go to their own modules with odds worked out from the level, while chests, missiles, lights,
 * charged devices and plain consumables are handled here. The field `p1` changes its meaning on
 * the way: a bundle number for missiles, turns left for a light, charges for a staff or wand. It
 * is meant for one call per object, since some of the routines add to the values they find.
 */
#include "items/magic_roll.h"

#include "base/bands.h"
#include "base/random.h"
#include "catalogue/objects.h"
#include "items/gear_magic.h"
#include "items/jewellery_magic.h"
#include "zovar/inventory.h"

#include <array>

namespace zovar {
namespace {

// The two halves have to agree: the suffix is what the name shows, while the trap bits are what
// goes into the chest's flags.
struct chest_state {
    suffix_id suffix = SFX_NONE;
    std::uint32_t traps = 0;
};

/// By a draw that reaches further down the table the deeper the chest lies.
constexpr bands<chest_state> CHEST_STATES{
    {0, {SFX_EMPTY}},
    {1, {SFX_LOCKED}},
    {2, {SFX_POISON_NEEDLE, CHEST_NEEDLE_STR}},
    {4, {SFX_POISON_NEEDLE, CHEST_NEEDLE_POISON}},
    {6, {SFX_GAS_TRAP, CHEST_GAS}},
    {9, {SFX_EXPLOSION_DEVICE, CHEST_EXPLODE}},
    {11, {SFX_SUMMONING_RUNES, CHEST_SUMMON}},
    {14, {SFX_MULTIPLE_TRAPS, CHEST_NEEDLE_STR | CHEST_NEEDLE_POISON | CHEST_GAS}},
    {17, {SFX_MULTIPLE_TRAPS, CHEST_EXPLODE | CHEST_SUMMON}},
};

/// A new device has a roll of 1 to `die` charges, and some extra.
struct charge_roll {
    object_id kind = NOTHING;
    int die = 0;
    int extra = 0;
};

// clang-format off
constexpr auto CHARGES = std::to_array<charge_roll>({
    {.kind = STAFF_OF_LIGHT,                .die = 20, .extra = 12},
    {.kind = STAFF_OF_DOOR_STAIR_LOCATION,  .die =  8, .extra =  6},
    {.kind = STAFF_OF_TRAP_LOCATION,        .die =  5, .extra =  6},
    {.kind = STAFF_OF_TREASURE_LOCATION,    .die = 20, .extra = 12},
    {.kind = STAFF_OF_OBJECT_LOCATION,      .die = 15, .extra =  6},
    {.kind = STAFF_OF_TELEPORTATION,        .die =  4, .extra =  5},
    {.kind = STAFF_OF_EARTHQUAKES,          .die =  5, .extra =  3},
    {.kind = STAFF_OF_SUMMONING,            .die =  3, .extra =  1},
    {.kind = STAFF_OF_GREAT_DESTRUCTION,    .die =  3, .extra =  1},
    {.kind = STAFF_OF_STARLIGHT,            .die =  5, .extra =  6},
    {.kind = STAFF_OF_HASTE_MONSTERS,       .die = 10, .extra = 12},
    {.kind = STAFF_OF_SLOW_MONSTERS,        .die =  5, .extra =  6},
    {.kind = STAFF_OF_SLEEP_MONSTERS,       .die =  5, .extra =  6},
    {.kind = STAFF_OF_CURE_LIGHT_WOUNDS,    .die =  5, .extra =  6},
    {.kind = STAFF_OF_DETECT_INVISIBLE,     .die = 10, .extra = 12},
    {.kind = STAFF_OF_SPEED,                .die =  3, .extra =  4},
    {.kind = STAFF_OF_SLOWNESS,             .die =  5, .extra =  6},
    {.kind = STAFF_OF_MASS_POLYMORPH,       .die =  5, .extra =  6},
    {.kind = STAFF_OF_REMOVE_CURSE,         .die =  3, .extra =  4},
    {.kind = STAFF_OF_DETECT_EVIL,          .die = 10, .extra = 12},
    {.kind = STAFF_OF_CURING,               .die =  3, .extra =  4},
    {.kind = STAFF_OF_DISPEL_EVIL,          .die =  3, .extra =  4},
    {.kind = STAFF_OF_DARKNESS,             .die = 10, .extra =  6},

    {.kind = WAND_OF_LIGHT,                 .die = 10, .extra =  6},
    {.kind = WAND_OF_LIGHTNING_BOLTS,       .die =  8, .extra =  6},
    {.kind = WAND_OF_FROST_BOLTS,           .die =  5, .extra =  6},
    {.kind = WAND_OF_FIRE_BOLTS,            .die =  8, .extra =  6},
    {.kind = WAND_OF_STONE_TO_MUD,          .die =  4, .extra =  3},
    {.kind = WAND_OF_POLYMORPH,             .die =  8, .extra =  6},
    {.kind = WAND_OF_HEAL_MONSTER,          .die = 20, .extra = 12},
    {.kind = WAND_OF_HASTE_MONSTER,         .die = 20, .extra = 12},
    {.kind = WAND_OF_SLOW_MONSTER,          .die = 10, .extra =  6},
    {.kind = WAND_OF_CONFUSE_MONSTER,       .die = 12, .extra =  6},
    {.kind = WAND_OF_SLEEP_MONSTER,         .die = 10, .extra = 12},
    {.kind = WAND_OF_DRAIN_LIFE,            .die =  3, .extra =  3},
    {.kind = WAND_OF_TRAP_DOOR_DESTRUCTION, .die =  8, .extra =  6},
    {.kind = WAND_OF_MAGIC_MISSILE,         .die = 10, .extra =  6},
    {.kind = WAND_OF_WALL_BUILDING,         .die =  5, .extra =  3},
    {.kind = WAND_OF_CLONE_MONSTER,         .die =  5, .extra =  3},
    {.kind = WAND_OF_TELEPORT_AWAY,         .die =  5, .extra =  6},
    {.kind = WAND_OF_DISARMING,             .die =  5, .extra =  4},
    {.kind = WAND_OF_LIGHTNING_BALLS,       .die =  8, .extra =  4},
    {.kind = WAND_OF_COLD_BALLS,            .die =  6, .extra =  2},
    {.kind = WAND_OF_FIRE_BALLS,            .die =  4, .extra =  2},
    {.kind = WAND_OF_STINKING_CLOUD,        .die =  8, .extra =  6},
    {.kind = WAND_OF_ACID_BALLS,            .die =  5, .extra =  2},
    {.kind = WAND_OF_WONDER,                .die = 12, .extra = 12},
});

// Each entry must itself be the shallowest of its repeats, because `take_lowest_level` copies the
// level of the kind named here and compares no depths.
constexpr std::array SHALLOWEST_OF_SEVERAL{
    SCROLL_OF_IDENTIFY, SCROLL_OF_LIGHT, SCROLL_OF_TRAP_DETECTION, SCROLL_OF_DOOR_STAIR_LOCATION,
    POTION_OF_CURE_LIGHT_WOUNDS, RATION_OF_FOOD, ELVISH_WAYBREAD, STAFF_OF_SUMMONING, STAFF_OF_DARKNESS_2,
};
// clang-format on

void roll_chest(object_rec& chest, int level)
{
    // The bound is 4 at level 0 and 24 at level 20, so it stays positive at the surface and grows
    // by one with each level.
    const chest_state& state = CHEST_STATES(rand_below(level + 4));
    chest.suffix = state.suffix;
    // An empty chest loses all its flags, even those it came with. Any other keeps them and gains
    // the lock; the row for SFX_LOCKED has no trap bits, so that chest is locked and nothing more.
    chest.flags = state.suffix == SFX_EMPTY ? 0 : chest.flags | CHEST_LOCKED | state.traps;
}

/// Missiles come by the bundle, and each bundle has its own number so that it never mixes with another.
void roll_missiles(object_rec& missiles, const magic_odds& odds)
{
    constexpr dice BUNDLE{7, 6};
    // Spikes arrive here as well, so this test decides who gets a magic roll. The bundle size and
    // number below apply to everything that comes in.
    if (missiles.is_ammunition())
        roll_ammunition(missiles, odds);
    // Seven dice of six sides make a bundle of 7 to 42, replacing the number the object had.
    missiles.number = dice_total(BUNDLE);
    missile_serial = static_cast<std::int16_t>(missile_serial + 1); // wraps round
    // `stack_together` compares `p1` for subvals from MATCHED_P1_SUBVAL up, which is how the
    // number keeps bundles apart in the pack.
    missiles.p1 = missile_serial;
}

/// A light from the dungeon has been burning for a while. After that it is the same sort as a store's.
void roll_light(object_rec& light)
{
    // Odd subvals are the dungeon's lights and even ones the store's. Taking one off below turns 1
    // into 0 or 3 into 2, so a light that has been through here is left alone if it comes again.
    if (light.subval % 2 == 0)
        return;
    // The draw starts at 1, so a light is never found already burnt out, and its upper end is the
    // fuel the object came with.
    light.p1 = static_cast<std::int16_t>(rand_1_to(light.p1));
    --light.subval;
}

/// Whether an object is of this kind or of one that repeats it.
bool is_like(const object_rec& item, object_id kind)
{
    // Category and subval are compared instead of the kind number, since entries that repeat a
    // kind at another depth differ in that number.
    return item.tval == object_kinds[kind].tval && item.subval == object_kinds[kind].subval;
}

/// A kind that is listed at several depths is as easy to use, and teaches as little, at all of them.
void take_lowest_level(object_rec& item)
{
    // An object that is like none of the listed kinds keeps its own level.
    for (const object_id kind : SHALLOWEST_OF_SEVERAL)
        if (is_like(item, kind))
            item.level = object_kinds[kind].level;
}

void roll_device(object_rec& device)
{
    take_lowest_level(device);
    // A Staff of Light gets 1 to 20 plus 12, so 13 to 32 charges. A device without a row keeps the
    // `p1` it came with. The loop does not stop at a match, so two rows for like kinds would roll
    // twice and the later one would stand.
    for (const charge_roll& charges : CHARGES)
        if (is_like(device, charges.kind))
            device.p1 = static_cast<std::int16_t>(rand_1_to(charges.die) + charges.extra);
}

} // namespace

void roll_object_magic(object_rec& item, int level)
{
    const magic_odds odds(level);
    // Scrolls and potions of the first category have their level lowered; those of a second
    // category, such as TV_SCROLL_2, fall through to the default and stay unchanged.
    switch (item.tval) {
    case TV_CHEST:       return roll_chest(item, level);
    case TV_SHOT:
    case TV_BOLT:
    case TV_ARROW:
    case TV_SPIKE:       return roll_missiles(item, odds);
    case TV_LIGHT:       return roll_light(item);
    case TV_LAUNCHER:    return roll_launcher(item, odds);
    case TV_HAFTED:
    case TV_POLEARM:
    case TV_SWORD:       return roll_weapon(item, odds);
    case TV_DIGGER:      return roll_digger(item, odds);
    case TV_BOOTS:       return roll_boots(item, odds);
    case TV_GLOVES:      return roll_gloves(item, odds);
    case TV_CLOAK:       return roll_cloak(item, odds);
    case TV_HELM:        return roll_helm(item, odds);
    case TV_SHIELD:
    case TV_HARD_ARMOUR:
    case TV_SOFT_ARMOUR: return roll_armour(item, odds);
    case TV_AMULET:
    case TV_RING:        return roll_jewellery(item, odds);
    case TV_STAFF:
    case TV_WAND:        return roll_device(item);
    case TV_SCROLL_1:
    case TV_POTION_1:
    case TV_FOOD:        return take_lowest_level(item);
    default:             return;
    }
}

} // namespace zovar
