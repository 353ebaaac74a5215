/*
 * Now and then lets the player feel that a carried item is magical. A general roll by level comes
 * first; if it succeeds, each suitable item not yet known or felt has a roll of its own, and a
 * success marks it so that it is not announced again.
 */
#include "character/intuition.h"

#include "base/random.h"
#include "items/lists.h"
#include "level/activity.h"
#include "terminal/messages.h"
#include "zovar/game.h"
#include "zovar/player.h"

namespace zovar {
namespace {

// At a novice's odds of one in 135, the senses stir about once in 2160 turns.
constexpr int TURNS_BETWEEN_CHANCES = 16;
constexpr int ODDS_IN_PACK = 50;
constexpr int ODDS_WHEN_WORN = 10;

/// Powers that are good only with a positive `p1`.
constexpr std::uint32_t MEASURED_POWERS =
    IF_STR | IF_INT | IF_WIS | IF_DEX | IF_CON | IF_CHR | IF_SEARCH | IF_SPEED | IF_INFRA;

constexpr std::uint32_t GOOD_POWERS = IF_SLOW_DIGEST | IF_STEALTH | IF_REGEN | IF_SLAY_DRAGON |
                                      IF_SLAY_ANIMAL | IF_SLAY_EVIL | IF_SLAY_UNDEAD | IF_BRAND_FROST |
                                      IF_BRAND_FIRE | IF_RES_FIRE | IF_RES_ACID | IF_RES_COLD | IF_SUSTAIN |
                                      IF_FREE_ACT | IF_SEE_INVIS | IF_RES_LIGHTNING | IF_FEATHER;

/// Only weapons, lights and armour can be sensed, and only good ones.
bool looks_magical(const object_rec& item)
{
    // Depends on the order of the item types, from shots up to just before amulets.
    if (item.tval < TV_SHOT || item.tval >= TV_AMULET || item.has(IF_CURSED))
        return false;
    return item.to_hit > 0 || item.to_dam > 0 || item.to_ac > 0 ||
           (item.has(MEASURED_POWERS) && item.p1 > 0) || item.has(GOOD_POWERS);
}

/// One in 135 for a novice, and one in 26 at the highest level.
int intuition_odds()
{
    return 750 / (player.misc.level + 5) + 10;
}

bool intuition_stirs()
{
    // The roll comes last, so no random number is drawn on other turns or in confusion.
    return game_turn % TURNS_BETWEEN_CHANCES == 0 && !is_confused() && one_in(intuition_odds());
}

} // namespace

void sense_magical_items()
{
    if (!intuition_stirs())
        return;
    for (int slot = 0; slot < CARRIED_SLOTS; ++slot) {
        object_rec& item = carried_items[slot];
        if (!looks_magical(item) || (item.known_bits & (KN_KNOWN | KN_MAGIC_FELT)) != 0 ||
            !one_in(slot < PACK_SLOTS ? ODDS_IN_PACK : ODDS_WHEN_WORN))
            continue;
        // Interrupts only when there is something to report.
        interrupt_activity(interruption::plain);
        show_message("There's something about what you are %s...", slot_use_phrase(slot));
        item.known_bits |= KN_MAGIC_FELT;
    }
}

} // namespace zovar
