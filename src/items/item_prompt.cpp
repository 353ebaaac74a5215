#include "items/item_prompt.h"

#include "base/format.h"
#include "base/text.h"
#include "items/naming.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"

#include <string>

namespace zovar {
namespace {

enum class item_view : std::uint8_t { pack, equipment };

/// A question for an item, while it is being asked.
struct item_question {
    std::string_view prompt{};
    slot_range letters{}; ///< pack slots, or places in the list of the equipment
    slot_set allowed = EVERY_SLOT;
    std::string_view refusal{};
    bool can_switch = false;
    item_view view = item_view::pack;
    bool list_shown = false;
};

int items_in(item_view view)
{
    return view == item_view::pack ? pack_count : equipment_count;
}

std::string prompt_line(const item_question& question)
{
    const char first = menu_letter(question.letters.first);
    const char last = menu_letter(question.letters.last);
    if (!question.can_switch)
        return format_text("(Items %c-%c, 0-9,%s ESC to exit) %s", first, last,
                           question.list_shown ? "" : " * for inventory list,", question.prompt);

    const bool in_pack = question.view == item_view::pack;
    return format_text("(%s: %c-%c,%s%s / for %s, or ESC) %s", in_pack ? "Inven" : "Equip", first, last,
                       in_pack ? " 0-9," : "", question.list_shown ? "" : " * to see,",
                       in_pack ? "Equip" : "Inven", question.prompt);
}

void show_question(const item_question& question)
{
    if (question.list_shown && question.view == item_view::pack)
        list_pack_items(question.letters, weights::hidden, SCREEN_COLS, question.allowed);
    else if (question.list_shown)
        list_worn_items(weights::hidden, SCREEN_COLS);
    show_prompt(prompt_line(question));
}

void show_list(item_question& question)
{
    if (question.list_shown)
        return;
    save_screen();
    question.list_shown = true;
    show_question(question);
}

void change_view(item_question& question, item_view view)
{
    if (question.list_shown) {
        put_back_screen(); // or a wider list would show beside a narrower one
        for (int row = items_in(view) + 1; row <= items_in(question.view); ++row)
            erase_line({row, 0});
    }
    question.view = view;
    question.letters = {.first = 0, .last = items_in(view) - 1};
    show_question(question);
}

void switch_view(item_question& question)
{
    if (!question.can_switch)
        return;

    if (equipment_count == 0) {
        show_prompt("But you're not using anything -more-");
        read_key();
        show_question(question);
    } else if (pack_count == 0) {
        show_prompt("But you're not carrying anything -more-");
        read_key();
    } else {
        change_view(question, question.view == item_view::pack ? item_view::equipment : item_view::pack);
    }
}

/// The slot that a key names, if it is one that may be chosen.
std::optional<int> slot_named(const item_question& question, key_code key)
{
    const bool in_pack = question.view == item_view::pack;
    const std::optional<int> index =
        in_pack && is_digit(key) ? slot_inscribed(key, question.letters) : menu_index(key);
    if (!index || !question.letters.contains(*index) || !question.allowed[*index])
        return std::nullopt;
    return in_pack ? *index : worn_slot_at(*index);
}

void refuse(const item_question& question)
{
    if (question.refusal.empty())
        return ring_bell();
    show_message(question.refusal);
    show_question(question);
}

std::optional<int> read_answer(item_question& question)
{
    show_question(question);
    for (key_code key = read_key(); key != ESCAPE; key = read_key()) {
        if (key == '*')
            show_list(question);
        else if (key == '/')
            switch_view(question);
        else if (const std::optional<int> slot = slot_named(question, key))
            return !is_upper(key) || confirm_item_action("Try", *slot) ? slot : std::nullopt;
        else
            refuse(question);
    }
    return std::nullopt;
}

std::optional<int> ask(item_question question)
{
    if (items_in(question.view) == 0) {
        show_prompt("You are not carrying anything.");
        return std::nullopt;
    }

    const std::optional<int> slot = read_answer(question);
    if (!slot)
        command_free = true;
    if (question.list_shown)
        put_back_screen();
    erase_line({MESSAGE_ROW, 0});
    return slot;
}

} // namespace

std::optional<int> ask_item_letter(std::string_view prompt, slot_range slots, slot_set allowed,
                                   std::string_view refusal)
{
    return ask({.prompt = prompt, .letters = slots, .allowed = allowed, .refusal = refusal});
}

std::optional<int> ask_carried_item(std::string_view prompt)
{
    const item_view view = pack_count > 0 ? item_view::pack : item_view::equipment;
    return ask({.prompt = prompt,
                .letters = {.first = 0, .last = items_in(view) - 1},
                .can_switch = true,
                .view = view});
}

bool confirm_item_action(std::string_view verb, int slot)
{
    return ask_yes_no(format_text("%s %s", verb, as_question(objdes(carried_items[slot]))));
}

std::optional<int> slot_inscribed(key_code digit, slot_range slots)
{
    const char mark = static_cast<char>(digit);
    for (int slot = slots.first; slot <= slots.last; ++slot)
        if (carried_items[slot].inscription == std::string_view(&mark, 1))
            return slot;
    return std::nullopt;
}

} // namespace zovar
