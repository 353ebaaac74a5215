// What the rules and the player may take for granted about the bestiary. This file yields no code: it fails
// to compile when a row breaks a promise, and the compiler then shows the number of that row.

#include "catalogue/bestiary.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <tuple>

namespace zovar::bestiary {
namespace {

using kind = const monster_race&;

// Rows count from 0, so -1 can never be mistaken for one. The assertions compare with it instead
// of testing a bool, which lets the compiler print the offending row.
constexpr int NONE = -1;

/// The first row for which a promise does not hold.
constexpr int exception_to(bool (*promise)(kind))
{
    // The search hands the promise a reference to the element itself, on which `row_of` depends.
    const auto* const found = std::ranges::find_if_not(KINDS, promise);
    return found == KINDS.end() ? NONE : static_cast<int>(found - KINDS.begin());
}

// Holds for rows that the premise does not concern. Both arguments are worked out before the call,
// so the conclusion must be valid to evaluate for any row.
constexpr bool implies(bool premise, bool conclusion)
{
    return !premise || conclusion;
}

// Finds the number from the address, so `race` must be an element of `KINDS` and not a copy. For a
// copy the subtraction would be undefined, which a constant expression rejects.
constexpr int row_of(kind race)
{
    return static_cast<int>(&race - KINDS.data());
}

// Callers compare the answer with a flag by `==`, so a listed row without the flag fails just as
// an unlisted row with it does.
constexpr bool row_is_among(kind race, std::initializer_list<int> rows)
{
    return std::ranges::find(rows, row_of(race)) != rows.end();
}

// `symbols` is a set of single characters, not a word: "dD" means either letter.
constexpr bool drawn_as(kind race, std::string_view symbols)
{
    return std::ranges::find(symbols, race.symbol) != symbols.end();
}

// Matches anywhere in the name and minds the case of letters.
constexpr bool named(kind race, std::string_view word)
{
    return race.name.find(word) != std::string_view::npos;
}

// Uses the blow's number as its row, which `blows_stand_in_their_rows` proves to be right.
constexpr blow_effect effect_of(std::uint8_t blow)
{
    return NAMED_BLOWS[blow].blow.effect;
}

// The frequency fills the low four bits of `spell_flags`; 0 there means that the kind never casts.
constexpr bool casts(kind race)
{
    return (race.spell_flags & RS_FREQUENCY) != 0;
}

// The blows.

constexpr bool blows_stand_in_their_rows()
{
    for (int row = 0; row < ATTACK_COUNT; ++row)
        if (NAMED_BLOWS[row].id != row)
            return false;
    return true;
}
static_assert(blows_stand_in_their_rows());

// Ticks off the blows of all kinds, empty slots included, so `NO_BLOW` counts as used as well. A
// number of `ATTACK_COUNT` or more would index past `used` and stop the compilation.
constexpr int first_unused_blow()
{
    std::array<bool, ATTACK_COUNT> used{};
    for (kind race : KINDS)
        for (const std::uint8_t blow : race.attacks)
            used[blow] = true;
    const auto* const unused = std::ranges::find(used, false);
    return unused == used.end() ? NONE : static_cast<int>(unused - used.begin());
}
static_assert(first_unused_blow() == NONE);

/// A gap would hide the blows behind it, and a thief may have vanished by its next blow.
constexpr bool nothing_follows_a_gap_or_a_theft(kind race)
{
    const auto* const last = std::ranges::find_if(race.attacks, [](std::uint8_t blow) {
        return blow == NO_BLOW || effect_of(blow) == blow_effect::steal_gold ||
               effect_of(blow) == blow_effect::steal_item;
    });
    // `logical_not` accepts only the number 0, so this relies on `NO_BLOW` being 0. `last + 1` is
    // reached only when `last` is a real slot.
    return last == race.attacks.end() || std::all_of(last + 1, race.attacks.end(), std::logical_not{});
}
static_assert(exception_to(nothing_follows_a_gap_or_a_theft) == NONE);

// The order of the rows, which save files and the choice by depth rely on.

constexpr std::array<int, MAX_CREATURE_LEVEL + 1> KINDS_PER_LEVEL{
    8, 11, 15, 15, 10, 14, 8, 9, 6, 9, 8, 5, 10, 7, 8, 10, 7, 4, 3, 7, 4,
    4, 5,  6,  4,  5,  6,  4, 3, 6, 6, 4, 4, 4,  5, 6, 6,  5, 4, 5, 7};

// Together with the sorting by level, the counts fix where each level begins: 8 kinds of level 0
// fill rows 0 to 7, and the 11 of level 1 rows 8 to 18. Kinds above `MAX_CREATURE_LEVEL` are not
// counted.
constexpr bool levels_have_their_numbers()
{
    for (int level = 0; level <= MAX_CREATURE_LEVEL; ++level)
        if (std::ranges::count(KINDS, level, &monster_race::level) != KINDS_PER_LEVEL[level])
            return false;
    return true;
}
static_assert(std::ranges::is_sorted(KINDS, {}, &monster_race::level));
static_assert(levels_have_their_numbers());
// Later promises use these two numbers as rows, so they must still point at the right kinds after
// rows are added.
static_assert(KINDS[EVIL_SNURG].name == "Evil Snurg" && KINDS[BALROG].name == "Balrog");

// clang-format off
/// A piece for each level.
constexpr std::string_view SYMBOLS_IN_ORDER =
    "pppppppp" ",cciirRRkwe" ",icpppp,JfahywR" "Gcln,JpbamcwReh" "r,J$rccwRj" "nG,JsJfieywFRJ" ",mb$ohiR"
    "enJfizGpF" "ymspip" "YirhbyoaR" ",tmmc$Fp" "zorpH" "RJypaEszGp" "KofpobF" "KFFPsgbl" "nbctaPgbbm"
    "UCrFPbq" "TESE" "EoP" "gOOrMKm" "QbFP" "bbMK" "KmgSO" "OpbKam" "WpMG" "TtKmF" "AbtWSO" "KVFm" "ppT"
    "wdddbr" "sbaWKA" "GAKo" "TEap" "WsEE" "LVGSE" "ddpMAd" "XAWddd" "KVLdd" "dDWW" "WpDDD" "OwQDqLD" "p"
    "B";
// clang-format on
static_assert(std::ranges::equal(KINDS, SYMBOLS_IN_ORDER, {}, &monster_race::symbol));

// The flags.

constexpr bool undead_as_listed(kind race)
{
    // The list holds row numbers, so a row put in or taken out shifts the later entries, here and
    // in the lists below.
    return race.is(RD_UNDEAD) ==
           row_is_among(race, {34,  60,  63,  86,  87,  92,  113, 124, 125, 126, 139, 171,
                               180, 193, 195, 196, 205, 209, 221, 224, 227, 235, 236, 239,
                               240, 241, 247, 252, 257, 258, 263, 264, 265, 275});
}
static_assert(exception_to(undead_as_listed) == NONE);

constexpr bool breeds_as_listed(kind race)
{
    return race.behaves(RM_BREEDS) ==
           row_is_among(race, {13,  17,  32,  36,  45,  49,  53,  56,  69,  98,  105, 111, 115,
                               134, 136, 142, 147, 150, 155, 170, 186, 187, 220, 270, 271});
}
static_assert(exception_to(breeds_as_listed) == NONE);

constexpr bool only_the_balrog_wins(kind race)
{
    // Equality demands both that the Balrog has the flag and that no other row does.
    return race.behaves(RM_WINNER) == (row_of(race) == BALROG);
}
static_assert(exception_to(only_the_balrog_wins) == NONE);

constexpr bool inert_as_listed(kind race)
{
    return race.behaves(RM_INERT) == row_is_among(race, {183, 211});
}
static_assert(exception_to(inert_as_listed) == NONE);

// Collects the bits that occur in one flag field of any kind. `Word` is deduced from the member,
// so the same code serves fields of different widths.
template <typename Word>
constexpr Word in_use(Word monster_race::* flags)
{
    Word used = 0;
    for (kind race : KINDS)
        used |= race.*flags;
    return used;
}

// Every flag has a kind to act on, and no kind has a bit without a name.
static_assert(in_use(&monster_race::move_flags) ==
              (RM_ANY_MOVEMENT | RM_INERT | RM_INVISIBLE | RM_OPENS_DOORS | RM_PASSES_WALLS | RM_EATS_WEAKER |
               RM_PICKS_UP | RM_BREEDS | RM_SMALL_DROPS | GREAT_HOARD | RM_WINNER));
// `RS_FREQUENCY` is a four-bit number rather than a flag, so the casters' frequencies must
// together fill its bits: 8 and 7 would do, as 8 | 7 = 15.
static_assert(in_use(&monster_race::spell_flags) ==
              (RS_FREQUENCY | RS_TELEPORT_SHORT | RS_TELEPORT_LONG | RS_TELEPORT_PREY | RS_CAUSE_LIGHT |
               RS_CAUSE_SERIOUS | RS_PARALYSE | RS_BLIND | RS_CONFUSE | RS_TERRIFY | RS_SUMMON_MONSTER |
               RS_SUMMON_UNDEAD | RS_SLOW | RS_DRAIN_MANA | EVERY_BREATH));
static_assert(in_use(&monster_race::defence_flags) ==
              (RD_DRAGON | RD_ANIMAL | RD_EVIL | RD_UNDEAD | RD_HURT_FROST | RD_HURT_FIRE | RD_HURT_POISON |
               RD_HURT_ACID | RD_HURT_LIGHT | RD_HURT_ROCK | RD_NO_SLEEP | RD_WARM | RD_MAX_HP));

/// A caster draws one of its spells, so it needs one; a spell other than a breath needs a caster.
constexpr bool spells_go_with_casting(kind race)
{
    // A frequency of 5 with nothing else leaves 0 once the low bits are masked off, and fails.
    // Without a frequency, breath bits are allowed because they then mark what the kind resists.
    return casts(race) ? (race.spell_flags & ~RS_FREQUENCY) != 0 : (race.spell_flags & ~EVERY_BREATH) == 0;
}
static_assert(exception_to(spells_go_with_casting) == NONE);

/// A breather stands in its own breath.
constexpr bool not_hurt_by_its_own_element(kind race)
{
    // Looks at the breath bit alone, so it also forbids a kind that never casts to resist an
    // element and be hurt by it.
    const auto clash = [&](std::uint32_t breath, std::uint16_t weakness) {
        return (race.spell_flags & breath) != 0 && race.is(weakness);
    };
    return !clash(RS_BREATH_LIGHTNING, RD_HURT_LIGHT) && !clash(RS_BREATH_GAS, RD_HURT_POISON) &&
           !clash(RS_BREATH_ACID, RD_HURT_ACID) && !clash(RS_BREATH_FROST, RD_HURT_FROST) &&
           !clash(RS_BREATH_FIRE, RD_HURT_FIRE);
}
static_assert(exception_to(not_hurt_by_its_own_element) == NONE);

constexpr bool has_a_way_to_act(kind race)
{
    // The first slot is enough, since no blow may follow a gap.
    const bool strikes = race.attacks[0] != NO_BLOW;
    return race.behaves(RM_MAGIC_ONLY) ? casts(race) && !strikes : race.behaves(RM_ANY_MOVEMENT) && strikes;
}
static_assert(exception_to(has_a_way_to_act) == NONE);

constexpr bool drops_have_a_count_and_a_sort(kind race)
{
    return race.behaves(RM_DROP_COUNT) == race.behaves(LOOT) &&
           implies(race.behaves(RM_SMALL_DROPS), race.behaves(RM_DROPS_OBJ));
}
static_assert(exception_to(drops_have_a_count_and_a_sort) == NONE);

// The numbers.

constexpr bool cannot_eat_a_final_creature(kind race)
{
    // The comparison is strict: an eater worth as much as the Evil Snurg already fails. The Balrog
    // is exempt.
    return implies(race.behaves(RM_EATS_WEAKER) && row_of(race) != BALROG,
                   race.exp_value < KINDS[EVIL_SNURG].exp_value);
}
static_assert(exception_to(cannot_eat_a_final_creature) == NONE);

constexpr bool dies_of_burial_if_it_stays_put(kind race)
{
    // Takes the highest roll of the hit dice, so that no individual can survive; a maximum equal
    // to the damage would die too, but is refused.
    return implies(race.behaves(RM_STAYS), race.hit_dice.maximum() < DAMAGE_OF_BURIAL);
}
static_assert(exception_to(dies_of_burial_if_it_stays_put) == NONE);

constexpr bool is_alive_alert_and_not_black_on_black(kind race)
{
    return race.hit_dice.maximum() > 0 && race.notice_range > 0 && race.colour != BLACK;
}
static_assert(exception_to(is_alive_alert_and_not_black_on_black) == NONE);

// What a player guesses from a name or a symbol.

constexpr bool drains_life(kind race)
{
    return std::ranges::any_of(
        race.attacks, [](std::uint8_t blow) { return effect_of(blow) == blow_effect::lose_experience; });
}

constexpr bool takes_after_its_family(kind race)
{
    // These run one way only: a "G" must pass through walls, yet other symbols may do so as well.
    return implies(drawn_as(race, ",mJ"), race.behaves(RM_STAYS)) &&
           implies(drawn_as(race, "bF"), race.speed > NORMAL_SPEED && race.behaves(RM_ANY_ERRATIC)) &&
           implies(drawn_as(race, "G"), race.behaves(RM_PASSES_WALLS)) &&
           implies(drawn_as(race, "LVW"), drains_life(race)) &&
           implies(named(race, "Clear"), race.behaves(RM_INVISIBLE)) &&
           implies(named(race, "Mage") || named(race, "Priest"), casts(race));
}
static_assert(exception_to(takes_after_its_family) == NONE);

/// Dragons are placed asleep, so that the player may creep away; that takes a sleep above 0.
constexpr bool dragons_sleep_breathe_and_hoard(kind race)
{
    const bool like_a_dragon =
        race.sleep > 0 && casts(race) && (race.spell_flags & EVERY_BREATH) != 0 && race.behaves(LOOT);
    // The first half ties the flag to the symbols in both directions; the second then asks the
    // habits of dragons alone.
    return race.is(RD_DRAGON) == drawn_as(race, "dD") && implies(race.is(RD_DRAGON), like_a_dragon);
}
static_assert(exception_to(dragons_sleep_breathe_and_hoard) == NONE);

constexpr bool has_the_colour_in_its_name(kind race)
{
    // The words end in a blank, so they match only where another word follows. A name with two of
    // them would have to satisfy both.
    const auto shows = [&](std::string_view word, colour_value colour) {
        return implies(named(race, word), race.colour == colour);
    };
    const auto shows_a_shade = [&](std::string_view word, colour_value colour) {
        return implies(named(race, word), pair_of(race.colour) == pair_of(colour));
    };
    // `BLACK` is refused above, so "Black " takes `GREY`, which moves "Grey " to `WHITE` and
    // "White " to `BRIGHT_WHITE`.
    return shows("White ", BRIGHT_WHITE) && shows("Grey ", WHITE) && shows("Black ", GREY) &&
           shows("Yellow ", YELLOW) && shows("Brown ", BROWN) && shows_a_shade("Red ", RED) &&
           shows_a_shade("Green ", GREEN) && shows_a_shade("Blue ", BLUE) &&
           shows_a_shade("Purple ", MAGENTA);
}
static_assert(exception_to(has_the_colour_in_its_name) == NONE);

/// Kinds of different levels already differ in how well they hit, so only those of one level are compared.
constexpr bool fights_like_no_other(kind race)
{
    // `std::tie` keeps references, which stay valid because `some` refers to a row of `KINDS`; the
    // tuples still compare by value.
    const auto in_a_fight = [](kind some) {
        return std::tie(some.attacks, some.hit_dice, some.armour_class, some.speed, some.spell_flags);
    };
    // Walks back to the start of the level, so each pair is compared once, from its later row: row
    // 10 meets 9 and 8 and stops at 7, which is of level 0. This needs the rows sorted by level.
    for (int row = row_of(race) - 1; row >= 0 && KINDS[row].level == race.level; --row)
        if (in_a_fight(KINDS[row]) == in_a_fight(race))
            return false;
    return true;
}
static_assert(exception_to(fights_like_no_other) == NONE);

} // namespace
} // namespace zovar::bestiary
