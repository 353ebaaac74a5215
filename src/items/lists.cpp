/*
 * Draws the lists of pack and equipment at the right of the screen, and converts between equipment
 * slots and their menu positions. Each list is first built as lines of text and weight, because
 * the column depends on the longest line, and then drawn in one pass. Worn items are lettered by
 * counting the occupied slots before them, so the letters shift when something is put on or taken
 * off.
 */
#include "items/lists.h"

#include "base/format.h"
#include "base/text.h"
#include "items/heavy_weapons.h"
#include "items/naming.h"
#include "terminal/messages.h"
#include "terminal/screen.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zovar {
namespace {

constexpr int FIRST_LIST_ROW = 1;
constexpr int RIGHT_EDGE = SCREEN_COLS - 1;
constexpr int WEIGHT_COL = 71;

/// Sets a list off from the map on its left.
constexpr std::string_view MARGIN = "  ";

struct slot_words {
    std::string_view label{};
    std::string_view phrase{};
};

// Indexed by slot minus SLOT_WEAPON, so the rows must stay in the order of the equipment slots.
constexpr std::array<slot_words, CARRIED_SLOTS - SLOT_WEAPON> EQUIPMENT_WORDS{{
    {"Wielding", "wielding"},
    {"On head", "wearing on your head"},
    {"Around neck", "wearing around your neck"},
    {"On body", "wearing on your body"},
    {"On arm", "wearing on your arm"},
    {"On hands", "wearing on your hands"},
    {"On right hand", "wearing on your right hand"},
    {"On left hand", "wearing on your left hand"},
    {"On feet", "wearing on your feet"},
    {"About body", "wearing about your body"},
    {"Light source", "using to light the way"},
    {"Spare weapon", "holding ready by your side"},
}};

std::string_view slot_label(int slot)
{
    if (slot == SLOT_WEAPON && too_heavy_to_wield(carried_items[slot]))
        return "Just lifting";
    return EQUIPMENT_WORDS[slot - SLOT_WEAPON].label;
}

struct list_line {
    std::string text{};
    int weight = 0;
};

/// The description is cut where the weights begin, or at the edge of the screen.
list_line line_for(const std::string& heading, const object_rec& item, weights detail)
{
    const std::size_t room = detail == weights::shown ? WEIGHT_COL : RIGHT_EDGE;
    return {.text = (heading + objdes(item)).substr(0, room), .weight = item.total_weight()};
}

/// Draws the lines against the right edge, and returns the column at which they begin.
int draw_list(const std::vector<list_line>& lines, weights detail, int column)
{
    // With weights shown, text ends before column 70: a line of 30 characters plus the margin of 2
    // starts at column 38.
    const int text_end = detail == weights::shown ? WEIGHT_COL - 1 : RIGHT_EDGE;
    for (const list_line& line : lines)
        column = std::min(column, text_end - static_cast<int>(MARGIN.size() + line.text.size()));
    // A line of 71 characters would give 70 - 73 = -3. At column 0 the margin is dropped, so such
    // a line fills columns 0 to 70 and still clears the weights at 71.
    column = std::max(column, 0);

    int row = FIRST_LIST_ROW;
    for (const list_line& line : lines) {
        replace_line(column == 0 ? line.text : std::string(MARGIN) + line.text, {row, column});
        // Weights are in tenths of a pound: 153 prints as " 15.3 lb".
        if (detail == weights::shown)
            replace_line(format_text("%3d.%d lb", line.weight / 10, line.weight % 10), {row, WEIGHT_COL});
        ++row;
    }
    return column;
}

} // namespace

int list_pack_items(slot_range slots, weights detail, int column, slot_set selection)
{
    std::vector<list_line> lines;
    // The range includes its last slot. If it is empty, no line is drawn and the given column
    // comes back.
    for (int slot = slots.first; slot <= slots.last; ++slot)
        if (selection[slot])
            lines.push_back(line_for(format_text("%c) ", menu_letter(slot)), carried_items[slot], detail));
    return draw_list(lines, detail, column);
}

int list_worn_items(weights detail, int column)
{
    std::vector<list_line> lines;
    for (int slot = SLOT_WEAPON; slot < CARRIED_SLOTS; ++slot) {
        if (carried_items[slot].empty())
            continue;
        const std::string heading =
            format_text("%c) %-14s: ", menu_letter(worn_index_of(slot)), slot_label(slot));
        lines.push_back(line_for(heading, carried_items[slot], detail));
    }
    const int used = draw_list(lines, detail, column);
    erase_line({FIRST_LIST_ROW + static_cast<int>(lines.size()), used});
    return used;
}

std::string_view slot_use_phrase(int slot)
{
    return slot < SLOT_WEAPON ? "carrying in your pack" : EQUIPMENT_WORDS[slot - SLOT_WEAPON].phrase;
}

int worn_slot_at(int index)
{
    int slot = SLOT_WEAPON;
    // An empty slot has the same index as the next occupied one, hence the test for both. The loop
    // stops at the spare weapon without testing it, so an index past the last item also yields
    // that slot.
    while (slot < SLOT_SPARE_WEAPON && (carried_items[slot].empty() || worn_index_of(slot) != index))
        ++slot;
    return slot;
}

int worn_index_of(int slot)
{
    const auto before = equipment().first(slot - SLOT_WEAPON);
    return static_cast<int>(std::ranges::count(before, false, &object_rec::empty));
}

} // namespace zovar
