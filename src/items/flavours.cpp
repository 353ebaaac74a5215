#include "items/flavours.h"

#include "base/random.h"
#include "base/text.h"
#include "catalogue/flavour_names.h"
#include "zovar/game.h"
#include "zovar/inventory.h"

#include <optional>
#include <span>
#include <utility>

namespace zovar {
namespace {

/// In the order of `flavour_known`.
enum flavour_group_id : std::uint8_t { AMULETS, RINGS, STAFFS, WANDS, SCROLLS, POTIONS, MUSHROOMS };
static_assert(MUSHROOMS + 1 == FLAVOUR_GROUPS);

constexpr int SCROLL_TITLES = 45;
using scroll_title = fixed_text<9>;

std::array<scroll_title, SCROLL_TITLES> scroll_titles;

/// This game's flavours, by group and then by `flavour_index`. Those that a group lacks are empty.
std::array<std::array<std::string_view, FLAVOURS_PER_GROUP>, FLAVOUR_GROUPS> dealt_flavours;

/// How many flavours each group has.
constexpr std::array<std::size_t, FLAVOUR_GROUPS> GROUP_SIZES{
    amulet_names.size(), gem_names.size(),    wood_names.size(),    metal_names.size(),
    SCROLL_TITLES,       colour_names.size(), mushroom_names.size()};

std::optional<flavour_group_id> flavour_group(const object_rec& item)
{
    switch (item.tval) {
    case TV_AMULET:   return AMULETS;
    case TV_RING:     return RINGS;
    case TV_STAFF:    return STAFFS;
    case TV_WAND:     return WANDS;
    case TV_SCROLL_1:
    case TV_SCROLL_2: return SCROLLS;
    case TV_POTION_1:
    case TV_POTION_2: return POTIONS;
    case TV_FOOD:
        return flavour_index(item) < std::ssize(mushroom_names) ? std::optional(MUSHROOMS) : std::nullopt;
    default: return std::nullopt;
    }
}

/// The `FK_` bits of an object's flavour, if it has one.
std::uint8_t* knowledge_of(const object_rec& item)
{
    const auto group = flavour_group(item);
    return group ? &flavour_known[*group * FLAVOURS_PER_GROUP + flavour_index(item)] : nullptr;
}

/// The same, unless a store has labelled the object, which makes its look beside the point.
const std::uint8_t* knowledge_by_look(const object_rec& item)
{
    return (item.known_bits & KN_FROM_STORE) != 0 ? nullptr : knowledge_of(item);
}

/// Deals a group's names in a random order, but for so many at the front.
void deal(flavour_group_id group, std::span<const std::string_view> names, int fixed = 0)
{
    std::ranges::copy(names, dealt_flavours[group].begin());
    const auto moving = std::span(dealt_flavours[group]).first(names.size()).subspan(fixed);
    for (std::string_view& name : moving)
        std::swap(name, moving[rand_below(static_cast<int>(moving.size()))]);
}

/// Two or three words of one or two syllables, or as much of them as fits.
scroll_title invent_title()
{
    scroll_title title;
    for (int words = rand_1_to(2) + 1; words > 0; --words) {
        for (int syllables = rand_1_to(2); syllables > 0; --syllables)
            title.append(random_entry(scroll_syllables));
        title.append(" ");
    }
    return scroll_title(without_trailing_blanks(title.view()));
}

} // namespace

void shuffle_flavours()
{
    const fixed_seed_run same_every_time(flavour_seed);
    deal(POTIONS, colour_names, FIXED_POTION_COLOURS);
    deal(STAFFS, wood_names);
    deal(WANDS, metal_names);
    deal(RINGS, gem_names);
    deal(AMULETS, amulet_names);
    deal(MUSHROOMS, mushroom_names);
    for (int index = 0; index < SCROLL_TITLES; ++index) {
        scroll_titles[index] = invent_title();
        dealt_flavours[SCROLLS][index] = scroll_titles[index].view();
    }
}

bool has_flavour(const object_rec& item)
{
    return flavour_group(item).has_value();
}

int flavour_index(const object_rec& item)
{
    return item.subval % FLAVOURS_PER_GROUP;
}

bool flavour_exists(const object_rec& item)
{
    const auto group = flavour_group(item);
    return !group || std::cmp_less(flavour_index(item), GROUP_SIZES[*group]);
}

std::string_view flavour_name(const object_rec& item)
{
    const auto group = flavour_group(item);
    return group ? dealt_flavours[*group][flavour_index(item)] : std::string_view();
}

bool flavour_is_known(const object_rec& item)
{
    const std::uint8_t* const knowledge = knowledge_by_look(item);
    return knowledge == nullptr || (*knowledge & FK_KNOWN) != 0;
}

bool flavour_is_tried(const object_rec& item)
{
    const std::uint8_t* const knowledge = knowledge_by_look(item);
    return knowledge != nullptr && (*knowledge & FK_TRIED) != 0;
}

void mark_flavour_known(const object_rec& item)
{
    if (std::uint8_t* const knowledge = knowledge_of(item))
        *knowledge = FK_KNOWN;
}

void mark_flavour_tried(const object_rec& item)
{
    if (std::uint8_t* const knowledge = knowledge_of(item))
        *knowledge |= FK_TRIED;
}

void make_fully_known(object_rec& item)
{
    if (std::uint8_t* const knowledge = knowledge_of(item))
        *knowledge &= ~FK_TRIED;
    item.known_bits &= ~(KN_MAGIC_FELT | KN_NO_CHARGES);
    item.known_bits |= KN_KNOWN;
}

} // namespace zovar
