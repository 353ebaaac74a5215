/*
 * Holds the charts from which a character's family history and looks are put together, as chains
 * of text fragments with social bonuses. Each chart names the one that follows it, and
 * `first_chart` gives the charts where the chains start. Chains may merge: the half-elf's goes on
 * into the human birth chart, and the half-orc's joins at the human parent chart. Fragments carry
 * their own blanks and may stop in mid-sentence, as in "You are the first child " and then "of a
 * Yeoman.  ", so a changed text or link must still read on from every chart that leads to it.
 */
#include "catalogue/backgrounds.h"

#include <algorithm>

namespace zovar {

// clang-format off
constexpr std::array<background_chart, NO_CHART> background_table{{
    {.chart = HUMAN_BIRTH, .next_chart = HUMAN_PARENT, .rows = {{
        {.roll =  10, .text = "You are the illegitimate and unacknowledged child ", .social_bonus = -25},
        {.roll =  20, .text = "You are the illegitimate but acknowledged child ", .social_bonus = -15},
        {.roll =  95, .text = "You are one of several children ", .social_bonus = -5},
        {.roll = 100, .text = "You are the first child "},
    }}},
    {.chart = HUMAN_PARENT, .next_chart = COMMON_REPUTE, .rows = {{
        {.roll =  40, .text = "of a Serf.  ", .social_bonus = +15},
        {.roll =  65, .text = "of a Yeoman.  ", .social_bonus = +30},
        {.roll =  80, .text = "of a Townsman.  ", .social_bonus = +40},
        {.roll =  90, .text = "of a Guildsman.  ", .social_bonus = +55},
        {.roll =  96, .text = "of a Landed Knight.  ", .social_bonus = +70},
        {.roll =  99, .text = "of a Titled Noble.  ", .social_bonus = +80},
        {.roll = 100, .text = "of a Royal Blood Line.  ", .social_bonus = +90},
    }}},
    {.chart = COMMON_REPUTE, .next_chart = COMMON_EYES, .rows = {{
        {.roll =  20, .text = "You are the black sheep of the family.  ", .social_bonus = -30},
        {.roll =  80, .text = "You are a credit to the family.  ", .social_bonus = +5},
        {.roll = 100, .text = "You are a well liked child.  ", .social_bonus = +10},
    }}},
    {.chart = HALF_ELF_BIRTH, .next_chart = HUMAN_BIRTH, .rows = {{
        {.roll =  40, .text = "Your mother was a Green-Elf.  "},
        {.roll =  75, .text = "Your father was a Green-Elf.  ", .social_bonus = +5},
        {.roll =  90, .text = "Your mother was a Grey-Elf.  ", .social_bonus = +5},
        {.roll =  95, .text = "Your father was a Grey-Elf.  ", .social_bonus = +10},
        {.roll =  98, .text = "Your mother was a High-Elf.  ", .social_bonus = +15},
        {.roll = 100, .text = "Your father was a High-Elf.  ", .social_bonus = +20},
    }}},
    {.chart = ELF_BIRTH, .next_chart = ELF_KINDRED, .rows = {{
        {.roll =  60, .text = "You are one of several children "},
        {.roll = 100, .text = "You are the only child ", .social_bonus = +5},
    }}},
    {.chart = ELF_KINDRED, .next_chart = ELF_PARENT, .rows = {{
        {.roll =  75, .text = "of a Green-Elf "},
        {.roll =  95, .text = "of a Grey-Elf ", .social_bonus = +5},
        {.roll = 100, .text = "of a High-Elf ", .social_bonus = +10},
    }}},
    {.chart = ELF_PARENT, .next_chart = ELF_EYES, .rows = {{
        {.roll =  40, .text = "Ranger.  ", .social_bonus = +30},
        {.roll =  70, .text = "Archer.  ", .social_bonus = +40},
        {.roll =  87, .text = "Warrior.  ", .social_bonus = +60},
        {.roll =  95, .text = "Mage.  ", .social_bonus = +75},
        {.roll =  99, .text = "Prince.  ", .social_bonus = +90},
        {.roll = 100, .text = "King.  ", .social_bonus = +95},
    }}},
    {.chart = HALFLING_BIRTH, .next_chart = HALFLING_PARENT, .rows = {{
        {.roll =  85, .text = "You are one of several children of a Halfling ", .social_bonus = -5},
        {.roll = 100, .text = "You are the only child of a Halfling ", .social_bonus = +5},
    }}},
    {.chart = HALFLING_PARENT, .next_chart = COMMON_REPUTE, .rows = {{
        {.roll =  20, .text = "Bum.  ", .social_bonus = +5},
        {.roll =  30, .text = "Tavern Owner.  ", .social_bonus = +30},
        {.roll =  40, .text = "Miller.  ", .social_bonus = +40},
        {.roll =  50, .text = "Home Owner.  ", .social_bonus = +50},
        {.roll =  80, .text = "Burglar.  ", .social_bonus = +60},
        {.roll =  95, .text = "Warrior.  ", .social_bonus = +65},
        {.roll =  99, .text = "Mage.  ", .social_bonus = +75},
        {.roll = 100, .text = "Clan Elder.  ", .social_bonus = +90},
    }}},
    {.chart = GNOME_BIRTH, .next_chart = GNOME_PARENT, .rows = {{
        {.roll =  85, .text = "You are one of several children of a Gnome ", .social_bonus = -5},
        {.roll = 100, .text = "You are the only child of a Gnome ", .social_bonus = +5},
    }}},
    {.chart = GNOME_PARENT, .next_chart = COMMON_REPUTE, .rows = {{
        {.roll =  20, .text = "Beggar.  ", .social_bonus = +5},
        {.roll =  50, .text = "Braggart.  ", .social_bonus = +20},
        {.roll =  75, .text = "Prankster.  ", .social_bonus = +35},
        {.roll =  95, .text = "Warrior.  ", .social_bonus = +50},
        {.roll = 100, .text = "Mage.  ", .social_bonus = +75},
    }}},
    {.chart = DWARF_BIRTH, .next_chart = DWARF_PARENT, .rows = {{
        {.roll =  25, .text = "You are one of two children of a Dwarven ", .social_bonus = -10},
        {.roll = 100, .text = "You are the only child of a Dwarven "},
    }}},
    {.chart = DWARF_PARENT, .next_chart = DWARF_REPUTE, .rows = {{
        {.roll =  10, .text = "Thief.  ", .social_bonus = +10},
        {.roll =  25, .text = "Prison Guard.  ", .social_bonus = +25},
        {.roll =  75, .text = "Miner.  ", .social_bonus = +40},
        {.roll =  90, .text = "Warrior.  ", .social_bonus = +60},
        {.roll =  99, .text = "Priest.  ", .social_bonus = +80},
        {.roll = 100, .text = "King.  ", .social_bonus = +100},
    }}},
    {.chart = DWARF_REPUTE, .next_chart = DWARF_EYES, .rows = {{
        {.roll =  15, .text = "You are the black sheep of the family.  ", .social_bonus = -40},
        {.roll =  85, .text = "You are a credit to the family.  "},
        {.roll = 100, .text = "You are a well liked child.  ", .social_bonus = +5},
    }}},
    {.chart = HALF_ORC_BIRTH, .next_chart = HALF_ORC_ADOPTION, .rows = {{
        {.roll =  25, .text = "Your mother was an Orc, but it is unacknowledged.  ", .social_bonus = -25},
        {.roll = 100, .text = "Your father was an Orc, but it is unacknowledged.  ", .social_bonus = -25},
    }}},
    {.chart = HALF_ORC_ADOPTION, .next_chart = HUMAN_PARENT, .rows = {{
        {.roll = 100, .text = "You are the adopted child "},
    }}},
    {.chart = HALF_TROLL_BIRTH, .next_chart = HALF_TROLL_PARENT, .rows = {{
        {.roll =  30, .text = "Your mother was a Cave-Troll ", .social_bonus = -30},
        {.roll =  60, .text = "Your father was a Cave-Troll ", .social_bonus = -25},
        {.roll =  75, .text = "Your mother was a Hill-Troll ", .social_bonus = -20},
        {.roll =  90, .text = "Your father was a Hill-Troll ", .social_bonus = -15},
        {.roll =  95, .text = "Your mother was a Water-Troll ", .social_bonus = -10},
        {.roll = 100, .text = "Your father was a Water-Troll ", .social_bonus = -5},
    }}},
    {.chart = HALF_TROLL_PARENT, .next_chart = HALF_TROLL_EYES, .rows = {{
        {.roll =   5, .text = "Cook.  ", .social_bonus = +10},
        {.roll =  95, .text = "Warrior.  ", .social_bonus = +5},
        {.roll =  99, .text = "Shaman.  ", .social_bonus = +15},
        {.roll = 100, .text = "Clan Chief.  ", .social_bonus = +30},
    }}},
    {.chart = COMMON_EYES, .next_chart = COMMON_HAIR, .rows = {{
        {.roll =  20, .text = "You have dark brown eyes, "},
        {.roll =  60, .text = "You have brown eyes, "},
        {.roll =  70, .text = "You have hazel eyes, "},
        {.roll =  80, .text = "You have green eyes, "},
        {.roll =  90, .text = "You have blue eyes, "},
        {.roll = 100, .text = "You have blue-gray eyes, "},
    }}},
    {.chart = COMMON_HAIR, .next_chart = COMMON_HAIR_COLOUR, .rows = {{
        {.roll =  70, .text = "straight "},
        {.roll =  90, .text = "wavy "},
        {.roll = 100, .text = "curly "},
    }}},
    {.chart = COMMON_HAIR_COLOUR, .next_chart = COMMON_COMPLEXION, .rows = {{
        {.roll =  30, .text = "black hair, "},
        {.roll =  70, .text = "brown hair, "},
        {.roll =  80, .text = "auburn hair, "},
        {.roll =  90, .text = "red hair, "},
        {.roll = 100, .text = "blond hair, "},
    }}},
    {.chart = COMMON_COMPLEXION, .next_chart = NO_CHART, .rows = {{
        {.roll =  10, .text = "and a very dark complexion."},
        {.roll =  30, .text = "and a dark complexion."},
        {.roll =  80, .text = "and an average complexion."},
        {.roll =  90, .text = "and a fair complexion."},
        {.roll = 100, .text = "and a very fair complexion."},
    }}},
    {.chart = ELF_EYES, .next_chart = ELF_HAIR, .rows = {{
        {.roll =  85, .text = "You have light grey eyes, "},
        {.roll =  95, .text = "You have light blue eyes, "},
        {.roll = 100, .text = "You have light green eyes, "},
    }}},
    {.chart = ELF_HAIR, .next_chart = ELF_HAIR_COLOUR, .rows = {{
        {.roll =  75, .text = "straight "},
        {.roll = 100, .text = "wavy "},
    }}},
    {.chart = ELF_HAIR_COLOUR, .next_chart = NO_CHART, .rows = {{
        {.roll =  75, .text = "black hair, and a fair complexion."},
        {.roll =  85, .text = "brown hair, and a fair complexion."},
        {.roll =  95, .text = "blond hair, and a fair complexion."},
        {.roll = 100, .text = "silver hair, and a fair complexion."},
    }}},
    {.chart = DWARF_EYES, .next_chart = DWARF_HAIR, .rows = {{
        {.roll =  99, .text = "You have dark brown eyes, "},
        {.roll = 100, .text = "You have glowing red eyes, ", .social_bonus = +10},
    }}},
    {.chart = DWARF_HAIR, .next_chart = DWARF_HAIR_COLOUR, .rows = {{
        {.roll =  90, .text = "straight "},
        {.roll = 100, .text = "wavy "},
    }}},
    {.chart = DWARF_HAIR_COLOUR, .next_chart = DWARF_BEARD, .rows = {{
        {.roll =  75, .text = "black hair, "},
        {.roll = 100, .text = "brown hair, "},
    }}},
    {.chart = DWARF_BEARD, .next_chart = DWARF_COMPLEXION, .rows = {{
        {.roll =  25, .text = "a one foot beard, "},
        {.roll =  60, .text = "a two foot beard, ", .social_bonus = +1},
        {.roll =  90, .text = "a three foot beard, ", .social_bonus = +3},
        {.roll = 100, .text = "a four foot beard, ", .social_bonus = +5},
    }}},
    {.chart = DWARF_COMPLEXION, .next_chart = NO_CHART, .rows = {{
        {.roll = 100, .text = "and a dark complexion."},
    }}},
    {.chart = HALF_TROLL_EYES, .next_chart = HALF_TROLL_HAIR, .rows = {{
        {.roll =  60, .text = "You have slime green eyes, "},
        {.roll =  85, .text = "You have puke yellow eyes, "},
        {.roll =  99, .text = "You have blue-bloodshot eyes, "},
        {.roll = 100, .text = "You have glowing red eyes, ", .social_bonus = +5},
    }}},
    {.chart = HALF_TROLL_HAIR, .next_chart = HALF_TROLL_HAIR_COLOUR, .rows = {{
        {.roll =  33, .text = "dirty "},
        {.roll =  66, .text = "mangy "},
        {.roll = 100, .text = "oily "},
    }}},
    {.chart = HALF_TROLL_HAIR_COLOUR, .next_chart = HALF_TROLL_SKIN_COLOUR, .rows = {{
        {.roll =  33, .text = "sea-weed green hair, "},
        {.roll =  66, .text = "bright red hair, "},
        {.roll = 100, .text = "dark purple hair, "},
    }}},
    {.chart = HALF_TROLL_SKIN_COLOUR, .next_chart = HALF_TROLL_SKIN, .rows = {{
        {.roll =  25, .text = "and green "},
        {.roll =  50, .text = "and blue "},
        {.roll =  75, .text = "and white "},
        {.roll = 100, .text = "and black "},
    }}},
    {.chart = HALF_TROLL_SKIN, .next_chart = NO_CHART, .rows = {{
        {.roll =  33, .text = "ulcerous skin."},
        {.roll =  66, .text = "scabby skin."},
        {.roll = 100, .text = "leprous skin."},
    }}},
}};
// clang-format on

constexpr std::array<chart_id, RACE_COUNT> first_chart{HUMAN_BIRTH,    HALF_ELF_BIRTH,  ELF_BIRTH,
                                                       HALFLING_BIRTH, GNOME_BIRTH,     DWARF_BIRTH,
                                                       HALF_ORC_BIRTH, HALF_TROLL_BIRTH};

// Checked while compiling, so a table edited wrongly does not build. `NO_CHART` is both the size
// of the table and the mark that ends a chain, which makes it one past the last entry and never an
// index. A new chart therefore needs an id before `NO_CHART` and an entry at the same position as
// that id. The rows' limits are cumulative: in the human birth chart 10, 20, 95 and 100 stand for
// 1 to 10, 11 to 20, 21 to 95 and 96 to 100, so the shares are 10, 10, 75 and 5 in a hundred. Keep
// them rising when a row is added.
static_assert(std::ranges::all_of(background_table,
                                  [](const background_chart& chart) {
                                      // Comparing addresses shows that the entry found under a
                                      // chart's id is this very entry, so two swapped charts fail
                                      // even if both are well formed. The parameter has to stay a
                                      // reference, because a copy would have an address of its own
                                      // and never match. The count wants exactly one row at 100: a
                                      // chart that stopped at 99 would have nothing for a roll of
                                      // 100, and a second row at 100 would add no range of its
                                      // own. A chart with a single row, such as the dwarf's
                                      // complexion, passes with that row at 100 and has the same
                                      // outcome for every roll.
                                      return &chart == &background_table[chart.chart] &&
                                             std::ranges::count(chart.rows, 100, &background_rec::roll) == 1;
                                  }),
              "every chart stands in its own place, and has a row for every roll");

} // namespace zovar
