#pragma once

#include "zovar/player.h"

#include <array>
#include <cstdint>
#include <string_view>

// A character's history is told by a chain of charts, each of which adds a piece of text.
namespace zovar {

enum chart_id : std::uint8_t {
    HUMAN_BIRTH,
    HUMAN_PARENT,
    COMMON_REPUTE,
    HALF_ELF_BIRTH,
    ELF_BIRTH,
    ELF_KINDRED,
    ELF_PARENT,
    HALFLING_BIRTH,
    HALFLING_PARENT,
    GNOME_BIRTH,
    GNOME_PARENT,
    DWARF_BIRTH,
    DWARF_PARENT,
    DWARF_REPUTE,
    HALF_ORC_BIRTH,
    HALF_ORC_ADOPTION,
    HALF_TROLL_BIRTH,
    HALF_TROLL_PARENT,
    COMMON_EYES,
    COMMON_HAIR,
    COMMON_HAIR_COLOUR,
    COMMON_COMPLEXION,
    ELF_EYES,
    ELF_HAIR,
    ELF_HAIR_COLOUR,
    DWARF_EYES,
    DWARF_HAIR,
    DWARF_HAIR_COLOUR,
    DWARF_BEARD,
    DWARF_COMPLEXION,
    HALF_TROLL_EYES,
    HALF_TROLL_HAIR,
    HALF_TROLL_HAIR_COLOUR,
    HALF_TROLL_SKIN_COLOUR,
    HALF_TROLL_SKIN,
    NO_CHART, ///< ends the history
};

struct background_rec {
    std::uint8_t roll = 0;   ///< the highest roll of 1 to 100 that picks this row
    std::string_view text{}; ///< with the blanks that part it from the next piece
    std::int8_t social_bonus = 0;
};

struct background_chart {
    chart_id chart = NO_CHART;
    chart_id next_chart = NO_CHART;
    std::array<background_rec, 8> rows{}; ///< by rising `roll`; those behind the row for 100 are empty
};

extern const std::array<background_chart, NO_CHART> background_table;

/// Where each race's history begins.
extern const std::array<chart_id, RACE_COUNT> first_chart;

} // namespace zovar
