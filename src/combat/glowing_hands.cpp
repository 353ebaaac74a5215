/*
 * Resolves the one blow that glowing hands are good for: the glow is spent, the creature resists
 * or is confused, and the player may learn of an immunity.
 */
#include "combat/glowing_hands.h"

#include "base/counter.h"
#include "base/random.h"
#include "catalogue/creatures.h"
#include "terminal/messages.h"
#include "zovar/game.h"
#include "zovar/player.h"

namespace zovar {
namespace {

constexpr int LEAST_CONFUSION = 3;
constexpr int CONFUSION_SPREAD = 16;

/// An immune kind makes its roll too, but only when it has struck the blow itself.
bool shrugs_off_confusion(const monster_race& race, striker who)
{
    if (race.is(RD_NO_SLEEP) && who == striker::the_player)
        return true;
    // The roll must fall below the kind's level to resist, so a level 10 kind resists on rolls 1
    // to 9.
    return rand_1_to(MAX_CREATURE_LEVEL) < race.level || race.is(RD_NO_SLEEP);
}

} // namespace

void discharge_glowing_hands(monster_rec& creature, std::string_view name, striker who)
{
    if (!player.status.glowing_hands)
        return;
    player.status.glowing_hands = false;
    show_message("Your hands stop glowing.");

    const monster_race& race = race_of(creature);
    if (shrugs_off_confusion(race, who)) {
        show_message("%s is unaffected.", name);
    } else {
        show_message("%s appears confused.", name);
        // A creature that is not yet confused gets 3 to 18 turns; one that already is gets just 3
        // more.
        const int onset = creature.confused_turns == 0 ? rand_below(CONFUSION_SPREAD) : 0;
        add_capped(creature.confused_turns, LEAST_CONFUSION + onset);
    }

    // The mask means that only a kind which has the immunity leaves a mark in memory.
    if (creature.visible && !death_flag && one_in(4))
        memory_of(creature).defence_seen |= race.defence_flags & RD_NO_SLEEP;
}

} // namespace zovar
