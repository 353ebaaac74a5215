#pragma once

#include "zovar/fixed_text.h"
#include "zovar/position.h"

#include <array>
#include <cstdint>

namespace zovar {

enum ability : std::uint8_t { STR, INT, WIS, DEX, CON, CHR };

inline constexpr std::array ABILITIES{STR, INT, WIS, DEX, CON, CHR};

template <typename Value>
using per_ability = std::array<Value, ABILITIES.size()>;

// Ability scores run from 3 to 18 and on in hundredths: 19 is 18/01, 68 is 18/50 and 118 is 18/100.
inline constexpr int MIN_SCORE = 3;
inline constexpr int PLAIN_SCORE_LIMIT = 18;
inline constexpr int MAX_SCORE = 118;

enum race_id : std::uint8_t { HUMAN, HALF_ELF, ELF, HALFLING, GNOME, DWARF, HALF_ORC, HALF_TROLL };
enum class_id : std::uint8_t { WARRIOR, MAGE, PRIEST, ROGUE, RANGER, PALADIN };

inline constexpr int RACE_COUNT = 8;
inline constexpr int CLASS_COUNT = 6;
inline constexpr int MAX_PLAYER_LEVEL = 40;
inline constexpr std::int32_t MAX_EXPERIENCE = 9'999'999;

// The bits of `status_bits`: first the states that the character is in...
inline constexpr std::uint32_t ST_HUNGRY = 1U << 0;
inline constexpr std::uint32_t ST_WEAK = 1U << 1;
inline constexpr std::uint32_t ST_BLIND = 1U << 2;
inline constexpr std::uint32_t ST_CONFUSED = 1U << 3;
inline constexpr std::uint32_t ST_AFRAID = 1U << 4;
inline constexpr std::uint32_t ST_POISONED = 1U << 5;
inline constexpr std::uint32_t ST_FAST = 1U << 6;
inline constexpr std::uint32_t ST_SLOW = 1U << 7;
inline constexpr std::uint32_t ST_SEARCHING = 1U << 8;
inline constexpr std::uint32_t ST_RESTING = 1U << 9;
inline constexpr std::uint32_t ST_INVULN = 1U << 12;
inline constexpr std::uint32_t ST_HERO = 1U << 13;
inline constexpr std::uint32_t ST_BERSERK = 1U << 14;
inline constexpr std::uint32_t ST_BLESSED = 1U << 15;
inline constexpr std::uint32_t ST_SEE_INV_TIMED = 1U << 16;
inline constexpr std::uint32_t ST_INFRA_TIMED = 1U << 17;
// ...then what the status line shows...
inline constexpr std::uint32_t ST_PARALYSIS_SHOWN = 1U << 20;
inline constexpr std::uint32_t ST_REPEAT_SHOWN = 1U << 21;
// ...and the requests that the next turn serves.
inline constexpr std::uint32_t ST_REDRAW_STUDY = 1U << 10;
inline constexpr std::uint32_t ST_REDRAW_SPEED = 1U << 18;
inline constexpr std::uint32_t ST_RECHECK_WEIGHT = 1U << 19;
inline constexpr std::uint32_t ST_REDRAW_AC = 1U << 22;
inline constexpr std::uint32_t ST_REDRAW_STAT = 1U << 24; ///< shifted left by the ability
inline constexpr std::uint32_t ST_REDRAW_HP = 1U << 30;
inline constexpr std::uint32_t ST_REDRAW_MANA = 1U << 31;

/// The `rest_turns` of a rest that lasts until hit points and mana are full.
inline constexpr std::int16_t REST_AS_NEEDED = -32767;

/// Who the character is and what they can do. Fractions count in 1/65536 of a point.
struct player_misc {
    fixed_text<26> name;
    bool is_male = false;
    std::int32_t gold = 0;
    std::int32_t peak_exp = 0;
    std::int32_t exp = 0;
    std::uint16_t exp_frac = 0;
    std::uint16_t age = 0;
    std::uint16_t height = 0;
    std::uint16_t body_weight = 0;
    std::uint16_t level = 0;
    std::uint16_t deepest = 0;
    std::int16_t search_skill = 0;
    std::int16_t search_freq = 0; ///< one step in so many searches by itself
    std::int16_t fight_skill = 0;
    std::int16_t shoot_skill = 0;
    std::int16_t max_mana = 0;
    std::int16_t max_hp = 0;
    std::int16_t to_hit = 0;
    std::int16_t to_dam = 0;
    std::int16_t base_ac = 0;
    std::int16_t to_ac = 0;
    std::int16_t shown_to_hit = 0; ///< the `shown_` values leave out what the player does not know
    std::int16_t shown_to_dam = 0;
    std::int16_t shown_ac = 0;
    std::int16_t shown_to_ac = 0;
    std::int16_t disarm_skill = 0;
    std::int16_t save_skill = 0;
    std::int16_t social_class = 0;
    std::int16_t stealth = 0;
    class_id class_index = WARRIOR;
    race_id race_index = HUMAN;
    std::uint8_t hit_die = 0;
    std::uint8_t exp_factor = 0; ///< percent of the base experience that each level needs
    std::int16_t mana = 0;
    std::uint16_t mana_frac = 0;
    std::int16_t hp = 0; ///< below 0 the character is dead
    std::uint16_t hp_frac = 0;
    std::array<fixed_text<60>, 4> history;
};

struct player_stats {
    per_ability<std::uint8_t> maximum{};   ///< what restoring brings back
    per_ability<std::uint8_t> current{};   ///< the natural score, less what was drained
    per_ability<std::int16_t> equip_mod{}; ///< the steps that worn items add
    per_ability<std::uint8_t> effective{}; ///< the score that every rule reads
};

/// What comes and goes: timed effects, in turns left, and the powers that worn items lend.
struct player_status {
    std::uint32_t status_bits = 0;
    std::int16_t rest_turns = 0;
    std::int16_t blind_turns = 0;
    std::int16_t paralysed_turns = 0;
    std::int16_t confused_turns = 0;
    std::int16_t food = 0;
    std::int16_t digestion = 0; ///< food used in a turn
    std::int16_t spare = 0;     ///< saved with the record; no rule reads it
    std::int16_t speed = 0;     ///< 0 is normal, and less is faster
    std::int16_t fast_turns = 0;
    std::int16_t slow_turns = 0;
    std::int16_t fear_turns = 0;
    std::int16_t poison_turns = 0;
    std::int16_t halluc_turns = 0;
    std::int16_t prot_evil_turns = 0;
    std::int16_t invuln_turns = 0;
    std::int16_t hero_turns = 0;
    std::int16_t berserk_turns = 0;
    std::int16_t bless_turns = 0;
    std::int16_t heat_res_turns = 0;
    std::int16_t cold_res_turns = 0;
    std::int16_t see_inv_turns = 0;
    std::int16_t recall_turns = 0;
    std::int16_t infra_range = 0; ///< in squares of ten feet
    std::int16_t infra_turns = 0;
    bool sees_invisible = false;
    bool random_teleport = false;
    bool free_action = false;
    bool slow_digestion = false;
    bool aggravates = false;
    bool res_fire = false;
    bool res_cold = false;
    bool res_acid = false;
    bool regenerates = false;
    bool res_lightning = false;
    bool feather_fall = false;
    std::array<bool, 6> sustain{}; ///< CON comes before DEX here; ask `is_sustained`
    bool glowing_hands = false;    ///< the next blow given or taken confuses the creature
    std::uint8_t spells_to_learn = 0;
};

struct player_rec {
    player_misc misc;
    player_stats stats;
    player_status status;
};

inline player_rec player;
inline std::int16_t player_row = 0;
inline std::int16_t player_col = 0;
inline bool player_light_on = false;

/// The hit points at each level before constitution counts, rolled once when the character is made.
inline std::array<std::int16_t, MAX_PLAYER_LEVEL> hp_per_level{};

// The character's spells or prayers, one bit each.
inline std::uint32_t known_spells = 0;
inline std::uint32_t tried_spells = 0; ///< cast successfully at least once
inline std::uint32_t lost_spells = 0;  ///< forgotten with a level or with the casting ability

/// The spells in the order they were learnt, then `NO_SPELL` in every free place.
inline std::array<std::uint8_t, 32> learning_order{};
inline constexpr std::uint8_t NO_SPELL = 99;

inline position player_position()
{
    return {player_row, player_col};
}

inline void set_player_position(position at)
{
    player_row = static_cast<std::int16_t>(at.row);
    player_col = static_cast<std::int16_t>(at.col);
}

inline int effective_score(ability which)
{
    return player.stats.effective[which];
}

/// Whether any of the `ST_` bits is set.
inline bool has_status(std::uint32_t bits)
{
    return (player.status.status_bits & bits) != 0;
}

inline void set_status(std::uint32_t bits)
{
    player.status.status_bits |= bits;
}

inline void clear_status(std::uint32_t bits)
{
    player.status.status_bits &= ~bits;
}

// An affliction hinders from the moment its counter is set; its `ST_` bit follows with the next turn.

inline bool is_blind()
{
    return player.status.blind_turns > 0;
}

inline bool is_confused()
{
    return player.status.confused_turns > 0;
}

inline bool is_afraid()
{
    return player.status.fear_turns > 0;
}

inline bool is_paralysed()
{
    return player.status.paralysed_turns > 0;
}

inline bool is_hallucinating()
{
    return player.status.halluc_turns > 0;
}

inline bool is_resting()
{
    return player.status.rest_turns != 0;
}

/// The true armour class. The one on the screen leaves out what the player does not know.
inline int armour_total()
{
    return player.misc.base_ac + player.misc.to_ac;
}

} // namespace zovar
