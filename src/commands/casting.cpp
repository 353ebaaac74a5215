/*
 * Runs spell casting and praying through one shared path, with a rite supplying the realm, the
 * texts and the function that does the work. perform lets the player choose a book and a spell,
 * rolls for failure, works the spell, rewards a first success and takes the mana. command_free
 * tells whether the command cost a turn: it is set when the choice is abandoned, and read again
 * after the work.
 */
#include "commands/casting.h"

#include "base/bits.h"
#include "base/counter.h"
#include "base/random.h"
#include "catalogue/spells.h"
#include "character/abilities.h"
#include "character/advancement.h"
#include "character/reading.h"
#include "character/spellcraft.h"
#include "commands/item_use.h"
#include "commands/spell_menu.h"
#include "magic/prayers.h"
#include "magic/spells.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "view/sidebar.h"
#include "zovar/game.h"

namespace zovar {

namespace {

/// All that tells casting from praying.
struct rite {
    magic_realm realm = magic_realm::none;
    reading_excuses excuses{};
    std::string_view wrong_realm{};
    item_request books{};
    std::string_view none_known{};
    std::string_view prompt{};
    std::string_view overreach{};
    std::string_view failure{};
    std::string_view fainting{};
    // Takes a plain number so that both realms fit one type; each rite casts it to its own
    // enumeration.
    void (*work)(int spell) = nullptr;
};

constexpr std::string_view NO_SPELL_BOOKS = "But you are not carrying any spell-books!";

constexpr rite CASTING{
    .realm = magic_realm::arcane,
    .wrong_realm = "You can't cast spells!",
    .books = {.lowest = TV_MAGIC_BOOK,
              .prompt = "Use which spell-book?",
              .if_none = NO_SPELL_BOOKS,
              .if_pack_empty = NO_SPELL_BOOKS},
    .none_known = "You don't know any spells in that book.",
    .prompt = "Cast which spell?",
    .overreach = "You summon your limited strength to cast this one! Confirm?",
    .failure = "You failed to get the spell off!",
    .fainting = "You faint from the effort!",
    .work = [](int spell) { work_spell(static_cast<arcane_spell>(spell)); },
};

constexpr rite PRAYING{
    .realm = magic_realm::divine,
    .excuses = {.blind = "You can't see to read your prayer!"},
    .wrong_realm = "Pray hard enough and your prayers may be answered.",
    .books = {.lowest = TV_PRAYER_BOOK,
              .prompt = "Use which Holy Book?",
              .if_none = "You are not carrying any Holy Books!",
              .if_pack_empty = "But you are not carrying anything!"},
    .none_known = "You don't know any prayers in that book.",
    .prompt = "Recite which prayer?",
    .overreach = "The gods may think you presumptuous for this! Confirm?",
    .failure = "You lost your concentration!",
    .fainting = "You faint from fatigue!",
    .work = [](int spell) { grant_prayer(static_cast<prayer>(spell)); },
};

std::optional<int> pick_spell_from_book(const rite& manner, const object_rec& book)
{
    // A book's flags are a set of spell numbers, so the overlap with the known spells leaves what
    // can be chosen from it.
    const spell_set castable = spells_within_level(book.flags & known_spells, player.misc.level);
    if (castable == 0) {
        show_message(manner.none_known);
        return std::nullopt;
    }
    // The last argument is the first spell of the whole book, not of the castable ones, so it does
    // not shift as more spells are learnt.
    const std::optional<int> spell = ask_spell_letter(castable, manner.prompt, set_bits(book.flags)[0]);
    // Too little mana does not forbid a spell, but the player has to agree to it. Declining counts
    // as choosing nothing.
    if (spell && player_spell(*spell).mana > player.misc.mana && !ask_yes_no(manner.overreach))
        return std::nullopt;
    return spell;
}

// Ability to read and the realm are checked before the book prompt, so nobody is asked for a book
// they could not use.
std::optional<int> choose_spell(const rite& manner)
{
    if (!can_read(manner.excuses))
        return std::nullopt;
    if (player_class().realm != manner.realm) {
        show_message(manner.wrong_realm);
        return std::nullopt;
    }
    const std::optional<int> book = choose_item(manner.books);
    return book ? pick_spell_from_book(manner, carried_items[*book]) : std::nullopt;
}

void reward_first_success(int spell)
{
    constexpr int EXPERIENCE_PER_POINT = 4;

    // The tried set makes the reward a one-time matter for each spell.
    if (is_among(tried_spells, spell))
        return;
    tried_spells |= bit(spell);
    gain_experience(EXPERIENCE_PER_POINT * player_spell(spell).first_cast_exp);
}

void faint(const rite& manner, int missing_mana)
{
    constexpr int MOST_TURNS_PER_POINT = 5;

    show_message(manner.fainting);
    player.misc.mana = 0;
    player.misc.mana_frac = 0;
    // With 3 points missing, the faint lasts 1 to 15 turns.
    player.status.paralysed_turns = capped<std::int16_t>(rand_1_to(MOST_TURNS_PER_POINT * missing_mana));
    if (one_in(3)) {
        show_message("You have damaged your health!");
        drain_stat(CON);
    }
}

void pay_for(const rite& manner, int spell)
{
    const int cost = player_spell(spell).mana;
    // Mana never goes below zero: a shortfall empties it and is paid for by fainting. A cost equal
    // to the mana left is an ordinary payment.
    if (cost > player.misc.mana)
        faint(manner, cost - player.misc.mana);
    else
        add_capped(player.misc.mana, -cost);
    sidebar_mana();
}

void perform(const rite& manner)
{
    const std::optional<int> spell = choose_spell(manner);
    command_free = !spell;
    if (!spell)
        return;

    // The comparison is strict, so a failure figure of 25 fails on 24 rolls in 100, and a figure
    // of 1 never fails.
    if (rand_1_to(100) < casting_fail_percent(*spell)) {
        show_message(manner.failure);
    } else {
        manner.work(*spell);
        // The work may set command_free itself; then the spell costs no mana and earns no reward.
        if (command_free)
            return;
        reward_first_success(*spell);
    }
    // Reached after a failure too, so a botched spell costs as much as a good one but earns no
    // first-success experience.
    pay_for(manner, *spell);
}

} // namespace

void cast_magic()
{
    perform(CASTING);
}

void recite_prayer()
{
    perform(PRAYING);
}

} // namespace zovar
