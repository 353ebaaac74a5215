/*
 * Browses spell books and teaches new spells or prayers. Arcane characters choose from the spells
 * in the books they carry, while others are granted prayers at random from all they could learn.
 * Both ways draw on `candidates`, which is worked out afresh after each spell, and both end in
 * `learn`, which uses up one of `spells_to_learn`. Learning stops when either of these runs out,
 * or when the player presses Escape at the list.
 */
#include "commands/study.h"

#include "base/bits.h"
#include "base/format.h"
#include "base/random.h"
#include "catalogue/spells.h"
#include "character/advancement.h"
#include "character/reading.h"
#include "character/spellcraft.h"
#include "commands/spell_menu.h"
#include "items/item_prompt.h"
#include "items/pack.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"

#include <algorithm>

namespace zovar {

namespace {

bool is_arcane()
{
    return player_class().realm == magic_realm::arcane;
}

bool understands(const object_rec& book)
{
    // A book that isn't a magic book counts as divine.
    return player_class().realm == (book.tval == TV_MAGIC_BOOK ? magic_realm::arcane : magic_realm::divine);
}

/// Prayers are granted, and need neither book nor light.
bool fit_to_study()
{
    // Confusion stops both realms; the reading test after it applies to arcane characters only.
    if (is_confused()) {
        show_message(reading_excuses{}.confused);
        return false;
    }
    return !is_arcane() || can_read();
}

spell_set spells_in_carried_books()
{
    // A union of the books' spells, so a second copy of a book adds nothing.
    spell_set spells = 0;
    for (const object_rec& item : pack_items())
        if (item.tval == TV_MAGIC_BOOK)
            spells |= item.flags;
    return spells;
}

/// What is left to learn now.
spell_set candidates()
{
    return learnable_spells(is_arcane() ? spells_in_carried_books() : EVERY_SPELL);
}

bool can_learn_more()
{
    return player.status.spells_to_learn > 0 && candidates() != 0;
}

void learn(int spell)
{
    // Callers check `can_learn_more` first, which keeps the count below from going negative.
    known_spells |= bit(spell);
    --player.status.spells_to_learn;
    // A spell that was lost and is learnt again takes a second place, so the places can run out.
    if (auto* const place = std::ranges::find(learning_order, NO_SPELL); place != learning_order.end())
        *place = static_cast<std::uint8_t>(spell);
}

void choose_spells()
{
    save_screen();
    draw_spell_menu(candidates(), spell_states::hidden);
    while (can_learn_more()) {
        const key_code key = ask_key("Learn which spell?");
        if (key == ESCAPE)
            break;
        // Worked out on each pass, since the letters move up as spells are learnt: after b is
        // taken, the old c becomes b.
        const set_bits listed(candidates());
        // Only letters with a row on the screen count. With three spells listed, d rings the bell.
        if (!is_lower(key) || menu_index(key) >= std::min(listed.size(), SPELL_MENU_ROWS)) {
            ring_bell();
            continue;
        }
        learn(listed[menu_index(key)]);
        // The count here is already one lower, so the row blanked is the one that the last entry
        // has just left.
        erase_below_spell_menu(candidates());
        draw_spell_menu(candidates(), spell_states::hidden);
    }
    put_back_screen();
}

void receive_prayers()
{
    while (can_learn_more()) {
        const set_bits prayers(candidates());
        // Each candidate has the same chance, with an index from 0 to one less than the size.
        const int granted = prayers[rand_below(prayers.size())];
        learn(granted);
        show_message("You have learned the prayer of %s.", player_spell_name(granted));
    }
}

} // namespace

void list_book_spells()
{
    // Set before the checks, so each way out leaves it set.
    command_free = true;
    const slot_range books = pack_run(TV_MAGIC_BOOK, TV_PRAYER_BOOK);
    if (books.empty())
        return show_message("You are not carrying any books.");
    if (!can_read())
        return;
    const std::optional<int> slot = ask_item_letter("Which Book?", books);
    if (!slot)
        return;
    const object_rec& book = carried_items[*slot];
    if (!understands(book))
        return show_message("You do not understand the language.");

    save_screen();
    // Passing the highest level lists spells that are still beyond the character too.
    draw_spell_menu(spells_within_level(book.flags, MAX_PLAYER_LEVEL), spell_states::shown);
    wait_for_key_line(MESSAGE_ROW);
    put_back_screen();
}

void learn_new_spells()
{
    if (!fit_to_study())
        return;
    if (player.status.spells_to_learn == 0)
        return refuse_command(format_text("You can't learn any new %ss!", spell_word()));

    // Only a notice: whatever can be learnt is still learnt below.
    if (set_bits(candidates()).size() < player.status.spells_to_learn)
        show_message("You seem to be missing a book.");
    if (!is_arcane())
        receive_prayers();
    else if (can_learn_more())
        choose_spells();

    if (player.status.spells_to_learn == 0)
        set_status(ST_REDRAW_STUDY);
    // A character with no mana has it worked out again now that the known spells may have changed.
    if (player.misc.max_mana == 0)
        rescale_mana();
}

} // namespace zovar
