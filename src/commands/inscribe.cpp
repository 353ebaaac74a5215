/*
 * Lets the player write an inscription on a carried item, kept short enough for the item's
 * description to fit on a line.
 */
#include "commands/inscribe.h"

#include "base/format.h"
#include "items/item_prompt.h"
#include "items/naming.h"
#include "terminal/line_editor.h"
#include "terminal/messages.h"
#include "terminal/screen.h"

#include <algorithm>
#include <string>

namespace zovar {
namespace {

/// An inscription may not make a description longer than this.
constexpr int LONGEST_DESCRIPTION = 78;

void inscribe(object_rec& item)
{
    const std::string description = objdes(item);
    show_message("Inscribing %s", description);

    const std::string prompt = item.inscription.empty()
                                   ? "Inscription: "
                                   : format_text("Replace %s New inscription:", item.inscription.view());
    show_prompt(prompt);
    // A description of 60 characters leaves room for 18, unless the inscription's own capacity is
    // smaller.
    const int room = std::min<int>(LONGEST_DESCRIPTION - static_cast<int>(description.size()),
                                   decltype(item.inscription)::CAPACITY);
    // The input starts right behind the prompt, hence its length as the column. Without a text
    // from `ask_line` the old inscription stays.
    if (const auto text =
            ask_line({MESSAGE_ROW, static_cast<int>(prompt.size())}, room, empty_erase::ignored))
        item.inscription = *text;
}

} // namespace

void edit_inscription()
{
    if (pack_count == 0 && equipment_count == 0)
        return show_message("You are not carrying anything to inscribe.");
    if (const auto slot = ask_carried_item("Which one? "))
        inscribe(carried_items[*slot]);
}

} // namespace zovar
