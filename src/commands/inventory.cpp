/*
 * Runs the inventory command as a loop of keys, which show a list or start an action on an item.
 * The loop ends on escape, when no list is up, or when an action has used the turn. In that last
 * case the key to resume with is left in `pending_item_cmd`, and the next call of
 * `item_screen_loop` picks the command up from there. The `sequel` from each step says whether to
 * ask for a key, repeat the choice or stop.
 */
#include "commands/inventory.h"

#include "character/equipment.h"
#include "commands/item_choice.h"
#include "commands/item_subscreen.h"
#include "commands/shedding.h"
#include "commands/wearing.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"
#include "zovar/inventory.h"

#include <string_view>
#include <utility>

// Each action takes a turn. For that turn the sub-screen is taken down, so that the player sees what the
// creatures do, and `pending_item_cmd` brings it back afterwards.
namespace zovar {
namespace {

/// The key that does nothing, and so leads to the sub-screen's own prompt.
constexpr key_code PROMPT_KEY = ' ';

constexpr std::string_view NO_EQUIPMENT = "You are not using any equipment.";

enum class command_start : std::uint8_t { afresh, continued };

sequel refuse(std::string_view reason)
{
    show_message(reason);
    return sequel::prompt;
}

sequel show(item_list list)
{
    redraw_item_subscreen(list);
    return sequel::prompt;
}

sequel list_pack()
{
    return pack_count > 0 ? show(item_list::pack) : refuse("You are not carrying anything.");
}

sequel list_equipment()
{
    return equipment_count > 0 ? show(item_list::equipment) : refuse(NO_EQUIPMENT);
}

sequel start_wearing()
{
    if (wearable_run().empty())
        return refuse("You have nothing to wear or wield.");
    return choose_and_act(item_action::wear);
}

sequel start_taking_off(command_start start)
{
    if (equipment_count == 0)
        return refuse(NO_EQUIPMENT);
    // A full pack turns away just a fresh command; one continued from an earlier turn still gets
    // its choice.
    if (pack_count >= PACK_SLOTS && start == command_start::afresh)
        return refuse("You will have to drop something first.");
    return choose_and_act(item_action::take_off);
}

sequel start_dropping()
{
    if (pack_count == 0 && equipment_count == 0)
        return refuse("But you're not carrying anything.");
    if (!has_room_to_drop())
        return refuse("There's no room to drop anything here.");
    // With an empty pack there must be equipment, after the check above. Otherwise the list on the
    // screen decides, and the pack is the default.
    const bool from_equipment =
        pack_count == 0 || (sub_screen() == item_list::equipment && equipment_count > 0);
    return choose_and_act(from_equipment ? item_action::throw_off : item_action::drop);
}

sequel run_item_command(key_code key, command_start start)
{
    switch (lower_case(key)) {
    case 'i':        return list_pack();
    case 'e':        return list_equipment();
    case '?':        return show(item_list::help);
    case 'w':        return start_wearing();
    case 't':        return start_taking_off(start);
    case 'd':        return start_dropping();
    case 'x':        exchange_weapons(); break;
    case PROMPT_KEY: break;
    default:         ring_bell();
    }
    return sequel::prompt;
}

/// Brings the sub-screen back after a turn. If anything has been shown since, the player may have other
/// plans.
bool resume_command(key_code key)
{
    if (!screen_touched) {
        refresh_item_subscreen();
        return true;
    }
    if (key == PROMPT_KEY || !ask_yes_no("Continuing with inventory command?"))
        return false;
    // Read before the reset, which sets it to `none`. Without the reset the redraw would take the
    // list for one already shown and do nothing.
    const item_list list = sub_screen();
    reset_item_subscreen();
    redraw_item_subscreen(list);
    return true;
}

void suspend_command(key_code resuming_key)
{
    pending_item_cmd = resuming_key;
    if (message_pending) {
        acknowledge_message();
        // The player has just acknowledged this message, so it alone should not make
        // `resume_command` ask.
        screen_touched = false;
    }
}

void run_item_commands(key_code key, command_start start)
{
    do {
        const sequel next = run_item_command(key, start);
        // With no list up the command was a single action, so it ends here without being resumed.
        if (next == sequel::exit || sub_screen() == item_list::none)
            return;
        // After wearing something, 'w' is kept and the next turn chooses again; after dropping,
        // the prompt key just brings back the list.
        if (!command_free)
            return suspend_command(next == sequel::same_choice ? lower_case(key) : PROMPT_KEY);
        key = ask_item_command();
    } while (key != ESCAPE);
}

} // namespace

void item_screen_loop(key_code key)
{
    command_free = true;
    save_screen();
    // Cleared as it is read, so a command that ends for good is not taken up again.
    const command_start start =
        std::exchange(pending_item_cmd, 0) != 0 ? command_start::continued : command_start::afresh;
    if (start == command_start::afresh)
        reset_item_subscreen();
    else if (!resume_command(key))
        return;

    run_item_commands(key, start);
    if (sub_screen() != item_list::none)
        put_back_screen();
    sum_equipment_bonuses();
}

} // namespace zovar
