/*
 * Decides which spells the character knows, how many more may be learnt and how likely a casting
 * is to fail. Known and lost spells are bit sets, and learning_order lists spells from oldest to
 * newest. An update first drops spells above the character's level, then compares the number
 * allowed with the number still known, and remembers or forgets to close the gap.
 */
#include "character/spellcraft.h"

#include "base/bands.h"
#include "base/bits.h"
#include "catalogue/spells.h"
#include "character/abilities.h"
#include "character/advancement.h"
#include "terminal/messages.h"

#include <algorithm>
#include <ranges>

namespace zovar {
namespace {

/// Spells for each casting level, in halves, by the casting ability.
constexpr ability_bands half_spells_per_level{{3, 0}, {8, 2}, {68, 3}, {108, 4}, {118, 5}};

// What moves the chance that a spell fails, in percent.
constexpr int FAIL_PER_LEVEL = 3;
constexpr int FAIL_PER_MENTAL_BONUS = 3;
constexpr int FAIL_PER_MISSING_MANA = 5;
constexpr int LEAST_FAIL = 5;
constexpr int MOST_FAIL = 95;

bool is_within_level(int spell)
{
    return player_spell(spell).level <= player.misc.level;
}

void forget(int spell)
{
    // A spell moves from one set to the other, so it is never both known and lost.
    known_spells &= ~bit(spell);
    lost_spells |= bit(spell);
    show_message("You have forgotten the %s of %s.", spell_word(), player_spell_name(spell));
}

void remember(int spell)
{
    lost_spells &= ~bit(spell);
    known_spells |= bit(spell);
    show_message("You have remembered the %s of %s.", spell_word(), player_spell_name(spell));
}

void forget_spells_above_level()
{
    for (int spell = SPELLS_PER_REALM - 1; spell >= 0; --spell) {
        if (!is_among(known_spells, spell))
            continue;
        // Stopping here relies on spell levels that do not fall as spell numbers rise: below a
        // castable spell, all are castable.
        if (is_within_level(spell))
            return;
        forget(spell);
    }
}

void forget_newest_spells(int count)
{
    // Newest first, so the spells learnt earliest are kept longest.
    for (const int spell : learning_order | std::views::reverse) {
        if (count > 0 && is_among(known_spells, spell)) {
            forget(spell);
            --count;
        }
    }
}

/// Brings lost spells back, the oldest first, from as many places of the learning order as spells are
/// allowed. Returns the room that is left.
int remember_oldest_spells(int room, int allowed)
{
    int places = allowed;
    for (int place = 0; room > 0 && place < places && place < std::ssize(learning_order); ++place) {
        const int spell = learning_order[place];
        if (!is_among(lost_spells, spell))
            continue;
        if (is_within_level(spell)) {
            remember(spell);
            --room;
        } else {
            // A lost spell still above the character's level does not use up a place. With 2
            // allowed and such a spell in the first place, places 0 to 2 are searched.
            ++places;
        }
    }
    return room;
}

void set_spells_to_learn(int count)
{
    if (count == player.status.spells_to_learn)
        return;
    // The news is given only when the count rises from 0, not at each later change.
    if (player.status.spells_to_learn == 0)
        show_message("You can learn some new %ss now.", spell_word());
    player.status.spells_to_learn = count;
    set_status(ST_REDRAW_STUDY);
}

} // namespace

spell_set spells_within_level(spell_set spells, int level)
{
    spell_set within = 0;
    for (const int spell : set_bits(spells & EVERY_SPELL)) {
        if (player_spell(spell).level <= level)
            within |= bit(spell);
    }
    return within;
}

spell_set learnable_spells(spell_set offered)
{
    return spells_within_level(offered & ~known_spells, player.misc.level);
}

std::string_view spell_word()
{
    return player_class().realm == magic_realm::arcane ? "spell" : "prayer";
}

ability casting_ability()
{
    return player_class().realm == magic_realm::arcane ? INT : WIS;
}

int casting_level()
{
    // A class with its first spell at level 5 has casting level 1 at level 5, and 0 at level 4.
    return player.misc.level - player_class().first_spell_level + 1;
}

void update_known_spells()
{
    forget_spells_above_level();

    // The table counts in halves, so the product is halved last: 3 halves at casting level 5 give
    // 15 / 2 = 7 spells. A casting level of 0 or less allows none.
    const int allowed = half_spells_per_level(effective_score(casting_ability())) * casting_level() / 2;
    const int room = allowed - set_bits(known_spells).size();
    if (room > 0) {
        const int room_left = remember_oldest_spells(room, allowed);
        // Counted after the remembering, which changes known_spells. The promise is limited to the
        // spells there are to learn: room for 4 with 2 learnable gives 2.
        set_spells_to_learn(std::min(room_left, set_bits(learnable_spells(EVERY_SPELL)).size()));
    } else {
        // Room is 0 or negative here, so its opposite is the number of spells too many.
        forget_newest_spells(-room);
        set_spells_to_learn(0);
    }
}

void update_spells_and_mana()
{
    if (player_class().realm == magic_realm::none)
        return;
    update_known_spells();
    rescale_mana();
}

int casting_fail_percent(int spell)
{
    const spell_rec& demands = player_spell(spell);
    // A mental bonus of 1 is neutral. With fail_pct 30, two levels to spare, a bonus of 2 and 3
    // mana missing, this is 30 - 6 - 3 + 15 = 36.
    const int percent = demands.fail_pct - FAIL_PER_LEVEL * (player.misc.level - demands.level) -
                        FAIL_PER_MENTAL_BONUS * (mental_bonus(casting_ability()) - 1) +
                        FAIL_PER_MISSING_MANA * std::max(demands.mana - player.misc.mana, 0);
    return std::clamp(percent, LEAST_FAIL, MOST_FAIL);
}

} // namespace zovar
