/*
 * Constant tables that turn creature data into English for the recall text. Flag tables pair a bit
 * with its words, band tables pair numeric keys with a wording, and the remaining arrays are
 * indexed directly by a small number or an enum value. Joining the pieces is left to the code that
 * uses them, so the blanks and verb forms inside the phrases matter. The tables are inline
 * constexpr, which lets several source files include them and share one copy.
 */
#pragma once

#include "base/bands.h"
#include "zovar/creature.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zovar {

/// What the recall says of one flag.
struct flag_phrase {
    std::uint32_t flag = 0;
    // A view, not a copy: the text has to outlive the entry, as the string literals below do.
    std::string_view words{};
};

// clang-format off

inline constexpr auto recall_breath_desc = std::to_array<flag_phrase>({
    {RS_BREATH_LIGHTNING, "lightning"},
    {RS_BREATH_GAS,       "poison gases"},
    {RS_BREATH_ACID,      "acid"},
    {RS_BREATH_FROST,     "frost"},
    {RS_BREATH_FIRE,      "fire"},
});

// Shares the `RS_` flags with the breath table, so neither covers that family alone. These are
// bare verbs that need a lead such as "can", while the breath table holds nouns.
inline constexpr auto recall_spell_desc = std::to_array<flag_phrase>({
    {RS_TELEPORT_SHORT, "teleport short distances"},
    {RS_TELEPORT_LONG,  "teleport long distances"},
    {RS_TELEPORT_PREY,  "teleport its prey"},
    {RS_CAUSE_LIGHT,    "cause light wounds"},
    {RS_CAUSE_SERIOUS,  "cause serious wounds"},
    {RS_PARALYSE,       "paralyse its prey"},
    {RS_BLIND,          "induce blindness"},
    {RS_CONFUSE,        "confuse"},
    {RS_TERRIFY,        "terrify"},
    {RS_SUMMON_MONSTER, "summon a monster"},
    {RS_SUMMON_UNDEAD,  "summon the undead"},
    {RS_SLOW,           "slow its prey"},
    {RS_DRAIN_MANA,     "drain mana"},
});

inline constexpr auto recall_move_desc = std::to_array<flag_phrase>({
    {RM_INVISIBLE,    "move invisibly"},
    {RM_OPENS_DOORS,  "open doors"},
    {RM_PASSES_WALLS, "pass through walls"},
    {RM_EATS_WEAKER,  "kill weaker creatures"},
    {RM_PICKS_UP,     "pick up objects"},
    {RM_BREEDS,       "breed explosively"},
});

inline constexpr auto recall_weakness_desc = std::to_array<flag_phrase>({
    {RD_HURT_FROST,  "frost"},
    {RD_HURT_FIRE,   "fire"},
    {RD_HURT_POISON, "poison"},
    {RD_HURT_ACID,   "acid"},
    {RD_HURT_LIGHT,  "bright light"},
    {RD_HURT_ROCK,   "rock remover"},
});

// Each word brings its own leading blank, so matches can be appended one after another: the first
// two together give " natural evil".
inline constexpr auto recall_nature_desc = std::to_array<flag_phrase>({
    {RD_ANIMAL, " natural"},
    {RD_EVIL,   " evil"},
    {RD_UNDEAD, " undead"},
});

/// How erratically it moves, by its three erratic bits read as a number.
inline constexpr auto recall_degree = std::to_array<std::string_view>({
    " not at all", " a bit", "", " quite", " very", " most", " highly", " extremely",
});

// Written relative to `NORMAL_SPEED`, so the wording follows if that constant changes.
inline constexpr bands<std::string_view> recall_speed_desc{
    {NORMAL_SPEED - 3, " incredibly slowly"},
    {NORMAL_SPEED - 2, " very slowly"},
    {NORMAL_SPEED - 1, " slowly"},
    {NORMAL_SPEED,     " at normal speed"},
    {NORMAL_SPEED + 1, " quickly"},
    {NORMAL_SPEED + 2, " very quickly"},
    {NORMAL_SPEED + 3, " unbelievably quickly"},
};

// Keys rise from alert to inattentive in uneven steps, fine near zero and coarse above. Unlike the
// speed phrases, these have no leading blank.
inline constexpr bands<std::string_view> recall_sleep_desc{
    {0,   "is ever vigilant for"},
    {1,   "is vigilant for"},
    {2,   "is very observant of"},
    {4,   "is observant of"},
    {6,   "is fairly observant of"},
    {11,  "takes a while to see"},
    {26,  "takes quite a while to see"},
    {46,  "tends to overlook"},
    {76,  "pays little attention to"},
    {96,  "pays very little attention to"},
    {201, "prefers to ignore"},
};

/// In the order of `blow_method`.
inline constexpr auto attack_method_desc = std::to_array<std::string_view>({
    "make an undefined advance", "hit", "bite", "claw", "sting", "touch", "kick", "gaze", "breathe", "spit",
    "wail", "embrace", "crawl on you", "release spores", "beg", "slime you", "crush", "trample", "drool",
    "insult",
});

/// In the order of `blow_effect`.
inline constexpr auto attack_effect_desc = std::to_array<std::string_view>({
    "do something undefined", "attack", "weaken", "confuse", "terrify", "shoot flames", "shoot acid",
    "freeze", "shoot lightning", "corrode", "blind", "paralyse", "steal money", "steal things", "poison",
    "reduce dexterity", "reduce constitution", "drain intelligence", "drain wisdom", "lower experience",
    "call for help", "disenchant", "eat your food", "absorb light", "absorb charges",
});

// clang-format on

static_assert(attack_method_desc[static_cast<int>(blow_method::insult)] == "insult");
// Checking the last entry by its enum value catches a phrase added or left out earlier in the
// list, since that shifts the end. Two phrases swapped in the middle would still compile.
static_assert(attack_effect_desc[static_cast<int>(blow_effect::absorb_charges)] == "absorb charges");

} // namespace zovar
