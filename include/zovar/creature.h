#pragma once

#include "zovar/colour.h"
#include "zovar/dice.h"
#include "zovar/position.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zovar {

inline constexpr int CREATURE_KIND_COUNT = 279;
inline constexpr int MAX_CREATURE_LEVEL = 40; ///< of the kinds that are chosen by depth
inline constexpr int MAX_BLOWS = 4;

// `move_flags`: how a kind moves...
inline constexpr std::uint32_t RM_STAYS = 1U << 0;
inline constexpr std::uint32_t RM_MOVES = 1U << 1;
inline constexpr std::uint32_t RM_MAGIC_ONLY = 1U << 2;
inline constexpr std::uint32_t RM_ERRATIC_20 = 1U << 3;
inline constexpr std::uint32_t RM_ERRATIC_40 = 1U << 4;
inline constexpr std::uint32_t RM_ERRATIC_75 = 1U << 5;
inline constexpr std::uint32_t RM_INVISIBLE = 1U << 16;
inline constexpr std::uint32_t RM_OPENS_DOORS = 1U << 17;
inline constexpr std::uint32_t RM_PASSES_WALLS = 1U << 18;
inline constexpr std::uint32_t RM_EATS_WEAKER = 1U << 19;
inline constexpr std::uint32_t RM_PICKS_UP = 1U << 20;
inline constexpr std::uint32_t RM_BREEDS = 1U << 21;
// ...and what its death brings.
inline constexpr std::uint32_t RM_SMALL_DROPS = 1U << 23;
inline constexpr std::uint32_t RM_DROPS_OBJ = 1U << 24;
inline constexpr std::uint32_t RM_DROPS_GOLD = 1U << 25;
inline constexpr std::uint32_t RM_DROP_60 = 1U << 26;
inline constexpr std::uint32_t RM_DROP_90 = 1U << 27;
inline constexpr std::uint32_t RM_DROP_1D2 = 1U << 28;
inline constexpr std::uint32_t RM_DROP_2D2 = 1U << 29;
inline constexpr std::uint32_t RM_DROP_4D2 = 1U << 30;
inline constexpr std::uint32_t RM_WINNER = 1U << 31;

inline constexpr std::uint32_t RM_ANY_ERRATIC = RM_ERRATIC_20 | RM_ERRATIC_40 | RM_ERRATIC_75;
inline constexpr std::uint32_t RM_ANY_MOVEMENT = RM_STAYS | RM_MOVES | RM_MAGIC_ONLY | RM_ANY_ERRATIC;

/// In the memory these five bits are no flags but a number: the most drops seen at one death.
inline constexpr std::uint32_t RM_DROP_COUNT =
    RM_DROP_60 | RM_DROP_90 | RM_DROP_1D2 | RM_DROP_2D2 | RM_DROP_4D2;
inline constexpr int DROP_COUNT_SHIFT = 26;

// `spell_flags`. A breath without a frequency is only a resistance to its element.
inline constexpr std::uint32_t RS_FREQUENCY = 15; ///< casts one move in so many; in the memory, casts seen
inline constexpr std::uint32_t RS_TELEPORT_SHORT = 1U << 4;
inline constexpr std::uint32_t RS_TELEPORT_LONG = 1U << 5;
inline constexpr std::uint32_t RS_TELEPORT_PREY = 1U << 6;
inline constexpr std::uint32_t RS_CAUSE_LIGHT = 1U << 7;
inline constexpr std::uint32_t RS_CAUSE_SERIOUS = 1U << 8;
inline constexpr std::uint32_t RS_PARALYSE = 1U << 9;
inline constexpr std::uint32_t RS_BLIND = 1U << 10;
inline constexpr std::uint32_t RS_CONFUSE = 1U << 11;
inline constexpr std::uint32_t RS_TERRIFY = 1U << 12;
inline constexpr std::uint32_t RS_SUMMON_MONSTER = 1U << 13;
inline constexpr std::uint32_t RS_SUMMON_UNDEAD = 1U << 14;
inline constexpr std::uint32_t RS_SLOW = 1U << 15;
inline constexpr std::uint32_t RS_DRAIN_MANA = 1U << 16;
inline constexpr std::uint32_t RS_UNKNOWN_1 = 1U << 17;
inline constexpr std::uint32_t RS_UNKNOWN_2 = 1U << 18;
inline constexpr std::uint32_t RS_BREATH_LIGHTNING = 1U << 19;
inline constexpr std::uint32_t RS_BREATH_GAS = 1U << 20;
inline constexpr std::uint32_t RS_BREATH_ACID = 1U << 21;
inline constexpr std::uint32_t RS_BREATH_FROST = 1U << 22;
inline constexpr std::uint32_t RS_BREATH_FIRE = 1U << 23;

// `defence_flags`: what a kind is, and what hurts it.
inline constexpr std::uint16_t RD_DRAGON = 1U << 0;
inline constexpr std::uint16_t RD_ANIMAL = 1U << 1;
inline constexpr std::uint16_t RD_EVIL = 1U << 2;
inline constexpr std::uint16_t RD_UNDEAD = 1U << 3;
inline constexpr std::uint16_t RD_HURT_FROST = 1U << 4;
inline constexpr std::uint16_t RD_HURT_FIRE = 1U << 5;
inline constexpr std::uint16_t RD_HURT_POISON = 1U << 6;
inline constexpr std::uint16_t RD_HURT_ACID = 1U << 7;
inline constexpr std::uint16_t RD_HURT_LIGHT = 1U << 8; ///< and by lightning
inline constexpr std::uint16_t RD_HURT_ROCK = 1U << 9;  ///< by turning stone to mud
inline constexpr std::uint16_t RD_NO_SLEEP = 1U << 12;  ///< cannot be slept or confused
inline constexpr std::uint16_t RD_WARM = 1U << 13;      ///< shows to infravision
inline constexpr std::uint16_t RD_MAX_HP = 1U << 14;    ///< always has the most its hit dice can show

/// What a blow does when it lands.
enum class blow_effect : std::uint8_t {
    none,
    wound,
    weaken,
    confuse,
    terrify,
    fire,
    acid,
    frost,
    lightning,
    corrode,
    blind,
    paralyse,
    steal_gold,
    steal_item,
    poison,
    lose_dexterity,
    lose_constitution,
    lose_intelligence,
    lose_wisdom,
    lose_experience,
    aggravate,
    disenchant,
    eat_food,
    absorb_light,
    absorb_charges,
};

/// How a blow is dealt, which decides only what the player reads.
enum class blow_method : std::uint8_t {
    none,
    hit,
    bite,
    claw,
    sting,
    touch,
    kick,
    gaze,
    breathe,
    spit,
    wail,
    embrace,
    crawl,
    spores,
    beg,
    slime,
    crush,
    trample,
    drool,
    insult,
};

/// A row of `attack_table`.
struct monster_attack {
    blow_effect effect = blow_effect::none;
    blow_method method = blow_method::none;
    dice damage{};
};

/// The `speed` of a kind that gets one move in a turn of an unhurried player.
inline constexpr std::uint8_t NORMAL_SPEED = 11;

/// Rock that closes over a creature that cannot step aside deals this much, which is meant to kill.
inline constexpr int DAMAGE_OF_BURIAL = 3000;

/// A row of the creature catalogue.
struct monster_race {
    std::string_view name{};
    std::uint32_t move_flags = 0;
    std::uint32_t spell_flags = 0;
    std::uint16_t defence_flags = 0;
    std::uint16_t exp_value = 0;   ///< times its level, over the player's, is the experience for a kill
    std::uint8_t sleep = 0;        ///< how deeply it sleeps; 0 is always awake
    std::uint8_t notice_range = 0; ///< how near the player must be for it to act unseen
    std::uint8_t armour_class = 0;
    std::uint8_t speed = NORMAL_SPEED;
    char symbol = ' ';
    dice hit_dice{};
    std::array<std::uint8_t, MAX_BLOWS> attacks{}; ///< rows of `attack_table`; 0 ends the list
    std::uint8_t level = 0;
    colour_value colour = WHITE;

    /// Whether it has any of the `RM_` bits.
    [[nodiscard]] constexpr bool behaves(std::uint32_t bits) const { return (move_flags & bits) != 0; }
    /// Whether it has any of the `RD_` bits.
    [[nodiscard]] constexpr bool is(std::uint16_t bits) const { return (defence_flags & bits) != 0; }

    /// Whether it kills a creature of another kind that stands in its way.
    [[nodiscard]] constexpr bool eats(const monster_race& other) const
    {
        return behaves(RM_EATS_WEAKER) && exp_value >= other.exp_value;
    }
};

/// A creature on the level.
struct monster_rec {
    std::int16_t hp = 0;    ///< below 0 it is dead, and its slot waits to be freed
    std::int16_t sleep = 0; ///< 0 when awake
    std::int16_t speed = 0; ///< moves to one of the player's; 0 is one every second turn, and so on down
    std::uint16_t race = 0; ///< its row of `monster_races`
    std::uint8_t row = 0;
    std::uint8_t col = 0;
    std::uint8_t player_range = 0;
    bool visible = false;
    std::uint8_t stun_turns = 0;
    std::uint8_t confused_turns = 0;

    [[nodiscard]] constexpr position where() const { return {row, col}; }
    [[nodiscard]] constexpr bool is_dead() const { return hp < 0; }
    [[nodiscard]] constexpr bool is_beside_player() const { return player_range < 2; }
};

/// What the player has learnt of a kind. It outlives the character.
struct monster_memory {
    std::uint32_t move_seen = 0;
    std::uint32_t spells_seen = 0;
    std::uint16_t kills = 0;
    std::uint16_t deaths = 0; ///< of the player, by this kind
    std::uint16_t defence_seen = 0;
    std::uint8_t wake_seen = 0;
    std::uint8_t ignore_seen = 0;
    std::array<std::uint8_t, MAX_BLOWS> attack_seen{};

    /// Whether there is anything to recall. Having watched it sleep does not count.
    [[nodiscard]] constexpr bool holds_anything() const
    {
        return move_seen != 0 || spells_seen != 0 || kills != 0 || deaths != 0 || defence_seen != 0 ||
               attack_seen != decltype(attack_seen){};
    }
};

/// Where the counts of kills and deaths stop.
inline constexpr int MAX_TALLY = 32767;

inline std::array<monster_memory, CREATURE_KIND_COUNT> creature_memory;

inline monster_memory& memory_of(const monster_rec& creature)
{
    return creature_memory[creature.race];
}

} // namespace zovar
