/*
 * Carries out one command key, given in the game's own set. The keys for walking, running and
 * digging are tried first and pass on their direction; any other key is looked up in a table of
 * plain functions, and one that is not listed gets a hint about the help. Entries marked free set
 * `command_free` once they have run, while the rest leave it to the function that they call.
 */
#include "shell/dispatch.h"

#include "character/sheet.h"
#include "commands/bashing.h"
#include "commands/casting.h"
#include "commands/devices.h"
#include "commands/digging.h"
#include "commands/disarming.h"
#include "commands/eat.h"
#include "commands/history.h"
#include "commands/inscribe.h"
#include "commands/inventory.h"
#include "commands/lamp.h"
#include "commands/look.h"
#include "commands/maps.h"
#include "commands/movement.h"
#include "commands/opening.h"
#include "commands/options.h"
#include "commands/quaff.h"
#include "commands/read.h"
#include "commands/resting.h"
#include "commands/running.h"
#include "commands/searching.h"
#include "commands/stairs.h"
#include "commands/study.h"
#include "commands/symbols.h"
#include "commands/throwing.h"
#include "shell/command_keys.h"
#include "shell/files/scores.h"
#include "shell/saving.h"
#include "terminal/messages.h"
#include "terminal/pager.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"
#include "zovar/options.h"

#include <algorithm>
#include <array>

namespace zovar {
namespace {

/// Runs a screen of its own, and brings the map back afterwards.
template <void (*Screen)()>
void over_the_map()
{
    save_screen();
    Screen();
    put_back_screen();
}

// The table's functions take no arguments, so the letter is bound at compile time. It is the one
// that `item_screen_loop` gets, and may differ from the command's key: 'T' passes 't' and 'X'
// passes 'x'.
template <key_code Key>
void inventory_command()
{
    item_screen_loop(Key);
}

void show_help()
{
    page_text_file(opt_rogue_keys ? "roglcmds.hlp" : "origcmds.hlp");
}

void show_version()
{
    page_text_file("version.hlp");
}

void quit_game()
{
    // Keys typed ahead are dropped first, so that none of them can answer the question.
    drop_typed_ahead_keys();
    if (!ask_yes_no("Do you really want to quit?"))
        return;
    // These only mark the game as over; the function then returns like any other command.
    death_cause = "Quitting";
    death_flag = true;
    leave_level = true;
}

// Has to be run through `over_the_map`, since it clears the screen and does not bring the map back
// itself.
void escape_to_shell()
{
    clear_screen();
    write_at("[Entering shell, type 'exit' to resume your game.]\n", {MESSAGE_ROW, 0});
    refresh_screen();
    current_display().run_shell();
}

void do_nothing() {}

void offer_help()
{
    show_prompt("Type '?' for help.");
}

enum class timing : std::uint8_t {
    turn, ///< takes the turn, unless it finds nothing to do and sets `command_free` itself
    free,
};

struct command {
    key_code key = 0;
    void (*run)() = nullptr;
    timing cost = timing::turn;
};

// A key should stand here once, as the first entry found wins. Walk, run and dig keys are caught
// before the table is searched, so an entry for one of them would have no effect.
constexpr auto commands = std::to_array<command>({
    {'.', stand_still},
    {'-', walk_without_pickup},
    {'R', start_resting},
    {'<', go_up},
    {'>', go_down},
    {'s', look_for_hidden},
    {'o', open_door_or_chest},
    {'c', close_adjacent_door},
    {'S', drive_spike},
    {'D', disarm_in_direction},
    {'f', bash_in_direction},
    {'t', throw_or_fire},

    {'i', inventory_command<'i'>},
    {'e', inventory_command<'e'>},
    {'w', inventory_command<'w'>},
    {'T', inventory_command<'t'>},
    {'d', inventory_command<'d'>},
    {'X', inventory_command<'x'>},
    {'F', refill_lamp},
    {'E', eat},
    {'q', potion},
    {'r', scroll},
    {'Z', staffs},
    {'z', wands},
    {'m', cast_magic},
    {'p', recite_prayer},
    {'G', learn_new_spells},

    {'#', toggle_search_mode, timing::free},
    {'x', look_scan, timing::free},
    {'/', explain_symbol, timing::free},
    {'P', list_book_spells, timing::free},
    {'{', edit_inscription, timing::free},
    {'W', locate_on_map, timing::free},
    {'M', show_dungeon_overview, timing::free},
    {'C', over_the_map<character_screen>, timing::free},
    {'V', over_the_map<list_high_scores>, timing::free},
    {'=', over_the_map<options_screen>, timing::free},
    {'!', over_the_map<escape_to_shell>, timing::free},
    {'$', over_the_map<escape_to_shell>, timing::free},
    {'?', show_help, timing::free},
    {'v', show_version, timing::free},
    {control('P'), show_message_history, timing::free},
    {control('X'), save_and_leave, timing::free},
    {'Q', quit_game, timing::free},

    {NO_COMMAND, do_nothing, timing::free},
    {ESCAPE, do_nothing, timing::free},
    {control('S'), do_nothing, timing::free},
    {control('W'), do_nothing, timing::free},
});

constexpr command UNKNOWN_COMMAND{0, offer_help, timing::free};

void run_listed_command(key_code key)
{
    const auto* const listed = std::ranges::find(commands, key, &command::key);
    const command& chosen = listed == commands.end() ? UNKNOWN_COMMAND : *listed;
    chosen.run();
    // This holds even if the player backed out, as when quitting is declined.
    if (chosen.cost == timing::free)
        command_free = true;
}

} // namespace

void dispatch_command(key_code key)
{
    // `way_of` knows only the eight compass directions, so the space in the middle of RUN_KEYS and
    // DIG_KEYS falls through to the table, where it is NO_COMMAND.
    if (const auto walk = WALK_KEYS.way_of(key))
        step_player(*walk, pickup::on);
    else if (const auto run = RUN_KEYS.way_of(key))
        start_running(*run);
    else if (const auto dig = DIG_KEYS.way_of(is_enter(key) ? control('J') : key)) // some terminals send ^M
        dig_in_direction(*dig);
    else
        run_listed_command(key);
    // Set last, so that a command can still see which key came before its own while it runs.
    prev_command_key = key;
}

} // namespace zovar
