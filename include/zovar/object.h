#pragma once

#include "zovar/colour.h"
#include "zovar/dice.h"
#include "zovar/fixed_text.h"
#include "zovar/object_ids.h"

#include <cstdint>
#include <string_view>

namespace zovar {

/// An object's `tval`. The pack and the stores sort by it, highest first.
enum object_category : std::uint8_t {
    TV_NOTHING = 0,
    TV_JUNK = 1,
    TV_CHEST = 2,
    TV_SHOT = 10,
    TV_BOLT = 11,
    TV_ARROW = 12,
    TV_SPIKE = 13,
    TV_LIGHT = 15,
    TV_LAUNCHER = 20,
    TV_HAFTED = 21,
    TV_POLEARM = 22,
    TV_SWORD = 23,
    TV_DIGGER = 25,
    TV_BOOTS = 30,
    TV_GLOVES = 31,
    TV_CLOAK = 32,
    TV_HELM = 33,
    TV_SHIELD = 34,
    TV_HARD_ARMOUR = 35,
    TV_SOFT_ARMOUR = 36,
    TV_AMULET = 40,
    TV_RING = 45,
    TV_STAFF = 55,
    TV_WAND = 65,
    TV_SCROLL_1 = 70, ///< scrolls and potions have more effects than a word has bits, hence two of each
    TV_SCROLL_2 = 71,
    TV_POTION_1 = 75,
    TV_POTION_2 = 76,
    TV_FLASK = 77,
    TV_FOOD = 80,
    TV_MAGIC_BOOK = 90,
    TV_PRAYER_BOOK = 91,
    TV_GOLD = 100,
    TV_HIDDEN_TRAP = 101,
    TV_VISIBLE_TRAP = 102,
    TV_RUBBLE = 103,
    TV_OPEN_DOOR = 104,
    TV_CLOSED_DOOR = 105,
    TV_UP_STAIRS = 107,
    TV_DOWN_STAIRS = 108,
    TV_SECRET_DOOR = 109,
    TV_STORE_ENTRANCE = 110,
};

// The `subval` also says how an object stacks.
inline constexpr int FIRST_STACKING_SUBVAL = 64; ///< from here on, like objects share a slot
inline constexpr int MATCHED_P1_SUBVAL = 192;    ///< from here on only with equal `p1`; above it, as one unit
inline constexpr int MAX_STACK = 255;

// The `flags` of what is worn or wielded. Where a power has a size, `p1` holds it.
inline constexpr std::uint32_t IF_STR = 1U << 0; ///< the six ability bits are in the order of `ability`
inline constexpr std::uint32_t IF_INT = 1U << 1;
inline constexpr std::uint32_t IF_WIS = 1U << 2;
inline constexpr std::uint32_t IF_DEX = 1U << 3;
inline constexpr std::uint32_t IF_CON = 1U << 4;
inline constexpr std::uint32_t IF_CHR = 1U << 5;
inline constexpr std::uint32_t IF_SEARCH = 1U << 6;
inline constexpr std::uint32_t IF_SLOW_DIGEST = 1U << 7;
inline constexpr std::uint32_t IF_STEALTH = 1U << 8;
inline constexpr std::uint32_t IF_AGGRAVATE = 1U << 9;
inline constexpr std::uint32_t IF_TELEPORT = 1U << 10;
inline constexpr std::uint32_t IF_REGEN = 1U << 11;
inline constexpr std::uint32_t IF_SPEED = 1U << 12;
inline constexpr std::uint32_t IF_SLAY_DRAGON = 1U << 13;
inline constexpr std::uint32_t IF_SLAY_ANIMAL = 1U << 14;
inline constexpr std::uint32_t IF_SLAY_EVIL = 1U << 15;
inline constexpr std::uint32_t IF_SLAY_UNDEAD = 1U << 16;
inline constexpr std::uint32_t IF_BRAND_FROST = 1U << 17;
inline constexpr std::uint32_t IF_BRAND_FIRE = 1U << 18;
inline constexpr std::uint32_t IF_RES_FIRE = 1U << 19;
inline constexpr std::uint32_t IF_RES_ACID = 1U << 20;
inline constexpr std::uint32_t IF_RES_COLD = 1U << 21;
inline constexpr std::uint32_t IF_SUSTAIN = 1U << 22; ///< `p1` - 1 is the place in `player_status::sustain`
inline constexpr std::uint32_t IF_FREE_ACT = 1U << 23;
inline constexpr std::uint32_t IF_SEE_INVIS = 1U << 24;
inline constexpr std::uint32_t IF_RES_LIGHTNING = 1U << 25;
inline constexpr std::uint32_t IF_FEATHER = 1U << 26;
inline constexpr std::uint32_t IF_BLINDNESS = 1U << 27;
inline constexpr std::uint32_t IF_TIMID = 1U << 28;
inline constexpr std::uint32_t IF_TUNNEL = 1U << 29;
inline constexpr std::uint32_t IF_INFRA = 1U << 30;
inline constexpr std::uint32_t IF_CURSED = 1U << 31;

// The `flags` of a chest. Its contents are given by the creatures' drop bits, `RM_SMALL_DROPS` and up.
inline constexpr std::uint32_t CHEST_LOCKED = 1U << 0;
inline constexpr std::uint32_t CHEST_NEEDLE_STR = 1U << 4;
inline constexpr std::uint32_t CHEST_NEEDLE_POISON = 1U << 5;
inline constexpr std::uint32_t CHEST_GAS = 1U << 6;
inline constexpr std::uint32_t CHEST_EXPLODE = 1U << 7;
inline constexpr std::uint32_t CHEST_SUMMON = 1U << 8;
inline constexpr std::uint32_t CHEST_TRAPS =
    CHEST_NEEDLE_STR | CHEST_NEEDLE_POISON | CHEST_GAS | CHEST_EXPLODE | CHEST_SUMMON;

// The `known_bits`: what the player knows of this one object.
inline constexpr std::uint8_t KN_MAGIC_FELT = 1U << 0;
inline constexpr std::uint8_t KN_CURSE_FELT = 1U << 1;
inline constexpr std::uint8_t KN_NO_CHARGES = 1U << 2;
inline constexpr std::uint8_t KN_KNOWN = 1U << 3;        ///< fully identified
inline constexpr std::uint8_t KN_FROM_STORE = 1U << 4;   ///< its flavour counts as known
inline constexpr std::uint8_t KN_ALWAYS_BONUS = 1U << 5; ///< to-hit and to-damage show as a pair
inline constexpr std::uint8_t KN_HIDE_P1 = 1U << 6;
inline constexpr std::uint8_t KN_FORCE_P1 = 1U << 7; ///< `p1` shows as a signed bonus

/// The special name behind an object's own. Save files hold these numbers, so their order is fixed.
enum suffix_id : std::uint8_t {
    SFX_NONE,
    SFX_RESIST_ALL,
    SFX_RESIST_ACID,
    SFX_RESIST_FIRE,
    SFX_RESIST_COLD,
    SFX_RESIST_LIGHTNING,
    SFX_HOLY_AVENGER,
    SFX_DEFENDER,
    SFX_SLAY_ANIMAL,
    SFX_SLAY_DRAGON,
    SFX_SLAY_EVIL,
    SFX_SLAY_UNDEAD,
    SFX_FIRE_BRAND,
    SFX_FROST_BRAND,
    SFX_OF_FREE_ACTION,
    SFX_OF_SLAYING,
    SFX_OF_CLUMSINESS,
    SFX_OF_WEAKNESS,
    SFX_OF_SLOW_DESCENT,
    SFX_OF_SPEED,
    SFX_OF_STEALTH,
    SFX_OF_SLOWNESS,
    SFX_OF_NOISE,
    SFX_OF_GREAT_MASS,
    SFX_OF_INTELLIGENCE,
    SFX_OF_WISDOM,
    SFX_OF_INFRA_VISION,
    SFX_OF_MIGHT,
    SFX_OF_LORDLINESS,
    SFX_OF_THE_MAGI,
    SFX_OF_BEAUTY,
    SFX_OF_SEEING,
    SFX_OF_REGENERATION,
    SFX_OF_STUPIDITY,
    SFX_OF_DULLNESS,
    SFX_OF_BLINDNESS,
    SFX_OF_TIMIDNESS,
    SFX_OF_TELEPORTATION,
    SFX_OF_UGLINESS,
    SFX_OF_PROTECTION,
    SFX_OF_IRRITATION,
    SFX_OF_VULNERABILITY,
    SFX_OF_ENVELOPING,
    SFX_OF_FIRE,
    SFX_OF_SLAY_EVIL,
    SFX_OF_DRAGON_SLAYING,
    SFX_EMPTY,
    SFX_LOCKED,
    SFX_POISON_NEEDLE,
    SFX_GAS_TRAP,
    SFX_EXPLOSION_DEVICE,
    SFX_SUMMONING_RUNES,
    SFX_MULTIPLE_TRAPS,
    SFX_DISARMED,
    SFX_UNLOCKED,
    SFX_OF_SLAY_ANIMAL,
};

inline constexpr int SUFFIX_COUNT = SFX_OF_SLAY_ANIMAL;
static_assert(SFX_EMPTY == 46 && SUFFIX_COUNT == 55);

inline constexpr int MAX_OBJECT_LEVEL = 50;

/// A row of the object catalogue.
struct object_kind {
    std::string_view name{}; ///< "&" stands for the article or count, "~" for the plural ending
    std::uint32_t flags = 0; ///< powers, effects, a book's spells or a chest's traps, by category
    object_category tval = TV_NOTHING;
    char tchar = ' ';
    std::int16_t p1 = 0; ///< by category: a bonus, charges, turns of light, nourishment, a door's lock
    std::int32_t cost = 0;
    std::uint8_t subval = 0;
    std::uint8_t number = 1;
    std::uint16_t weight = 0; ///< of one, in tenths of a pound
    std::int16_t to_hit = 0;
    std::int16_t to_dam = 0;
    std::int16_t ac = 0;
    std::int16_t to_ac = 0;
    dice damage{};
    std::uint8_t level = 0; ///< its native depth; for a trap, how hard it is to disarm
    colour_value colour = WHITE;
};

/// One object, on the floor, carried or in a store. Left as it is made, it is the empty object.
struct object_rec {
    object_id kind = NOTHING;
    suffix_id suffix = SFX_NONE;
    fixed_text<12> inscription{};
    std::uint32_t flags = 0;
    object_category tval = TV_NOTHING;
    char tchar = ' ';
    std::int16_t p1 = 0;
    std::int32_t cost = 0;
    std::uint8_t subval = FIRST_STACKING_SUBVAL;
    std::uint8_t number = 0;
    std::uint16_t weight = 0;
    std::int16_t to_hit = 0;
    std::int16_t to_dam = 0;
    std::int16_t ac = 0;
    std::int16_t to_ac = 0;
    dice damage{};
    std::uint8_t level = 0;
    std::uint8_t known_bits = 0;

    [[nodiscard]] constexpr bool empty() const { return tval == TV_NOTHING; }

    /// Whether any of the `IF_` or `CHEST_` bits is set.
    [[nodiscard]] constexpr bool has(std::uint32_t bits) const { return (flags & bits) != 0; }
    [[nodiscard]] constexpr bool is_identified() const { return (known_bits & KN_KNOWN) != 0; }

    /// Shots, bolts, arrows and spikes.
    [[nodiscard]] constexpr bool is_missile() const { return tval >= TV_SHOT && tval <= TV_SPIKE; }
    /// The missiles that a launcher shoots.
    [[nodiscard]] constexpr bool is_ammunition() const { return tval >= TV_SHOT && tval <= TV_ARROW; }
    /// Hafted weapons, polearms and swords.
    [[nodiscard]] constexpr bool is_melee_weapon() const { return tval >= TV_HAFTED && tval <= TV_SWORD; }
    [[nodiscard]] constexpr bool is_armour() const { return tval >= TV_BOOTS && tval <= TV_SOFT_ARMOUR; }
    [[nodiscard]] constexpr bool is_trap() const { return tval == TV_HIDDEN_TRAP || tval == TV_VISIBLE_TRAP; }

    /// Whatever is part of the level and stays on the map once it has been seen.
    [[nodiscard]] constexpr bool is_landmark() const { return tval >= TV_VISIBLE_TRAP; }

    /// A stack that is wielded, sold and lost only as a whole.
    [[nodiscard]] constexpr bool is_one_unit() const { return subval > MATCHED_P1_SUBVAL; }
    [[nodiscard]] constexpr int total_weight() const { return weight * number; }

    friend constexpr bool operator==(const object_rec&, const object_rec&) = default;
};

} // namespace zovar
