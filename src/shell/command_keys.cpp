#include "shell/command_keys.h"

#include "base/format.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "view/map_view.h"
#include "view/status_line.h"
#include "zovar/game.h"
#include "zovar/options.h"
#include "zovar/player.h"

#include <array>

namespace zovar {
namespace {

constexpr key_code NOT_A_COMMAND = '~';

constexpr int DEFAULT_COUNT = 99;
constexpr int LARGEST_COUNT = 999;

constexpr position COUNT_FIELD{MESSAGE_ROW, 14};
constexpr position COMMAND_PROMPT_FIELD{MESSAGE_ROW, 20};

struct translation {
    key_code standard = 0;
    key_code internal = 0;
};

// clang-format off
constexpr auto translations = std::to_array<translation>({
    {'B', 'f'}, // bash
    {'L', 'W'}, // locate on the map
    {'S', '#'}, // search mode
    {'a', 'z'}, // aim a wand
    {'b', 'P'}, // browse a book
    {'f', 't'}, // fire or throw
    {'h', '?'}, // help
    {'j', 'S'}, // jam a door
    {'l', 'x'}, // look
    {'t', 'T'}, // take off
    {'u', 'Z'}, // use a staff
    {'x', 'X'}, // exchange weapons
    {control('K'), 'Q'}, // quit
    // These lead to no command; the first two may still be given a count.
    {LINE_FEED, '+'}, {CARRIAGE_RETURN, '+'},
    {control('B'), control('O')}, {control('H'), '\\'}, {control('L'), '*'}, {control('U'), '&'},
});
// clang-format on

bool is_among(key_code key, std::string_view keys)
{
    return keys.find(static_cast<char>(key)) != std::string_view::npos;
}

/// Whether a key is one of these letters with Control held.
bool is_control_of(key_code key, std::string_view letters)
{
    return key < ' ' && is_among(key + '@', letters);
}

bool means_the_same_in_both_sets(key_code key)
{
    return is_among(key, " !$+-/:<=>?@ACDEFGMRVcdeimopqrsvw{") || is_control_of(key, "ADEFGIPSTWX");
}

bool may_be_repeated(key_code key)
{
    return WALK_KEYS.way_of(key) || RUN_KEYS.way_of(key) || DIG_KEYS.way_of(key) || key == ESCAPE ||
           is_among(key, " +-.DRSfos") || is_control_of(key, "DGP");
}

key_code ask_direction_key(const direction_keys& keys)
{
    const auto way = ask_direction();
    return way ? keys.key_for(*way) : NO_COMMAND;
}

/// The command for a key of the standard set. Running and tunnelling ask for their direction here.
key_code translate_default_key(key_code key)
{
    if (key >= '1' && key <= '9')
        return WALK_KEYS.key_for(static_cast<direction>(key - '0'));
    if (key == '.')
        return ask_direction_key(RUN_KEYS);
    if (key == 'T')
        return ask_direction_key(DIG_KEYS);
    for (const translation& entry : translations) {
        if (entry.standard == key)
            return entry.internal;
    }
    return means_the_same_in_both_sets(key) ? key : NOT_A_COMMAND;
}

void show_count(int count)
{
    replace_line(format_text("%d", count), COUNT_FIELD);
}

struct counted_key {
    key_code key = 0;
    int count = 0;
};

/// Reads the rest of a repeat count, and the key that follows it.
counted_key read_count(key_code key)
{
    show_prompt("Repeat count:");
    int count = 0;
    for (; is_digit(key) || is_erase(key); key = read_key()) {
        const int typed = is_erase(key) ? count / 10 : count * 10 + (key - '0');
        if (typed > LARGEST_COUNT) {
            ring_bell();
        } else {
            count = typed;
            show_count(count);
        }
    }
    if (count == 0) {
        count = DEFAULT_COUNT;
        show_count(count);
    }
    if (key == ' ') { // which lets a digit follow as the command
        replace_line("Command:", COMMAND_PROMPT_FIELD);
        key = read_key();
    }
    return {key, count};
}

counted_key read_counted_key()
{
    const key_code key = read_key();
    if (opt_rogue_keys ? is_digit(key) : key == '#')
        return read_count(key == '#' ? '0' : key);
    return {.key = key};
}

/// The letter after "^" stands for its control key, for terminals that keep some of those to themselves.
key_code ask_control_key()
{
    const key_code key = ask_key("Control-");
    if (is_upper(key) || is_lower(key))
        return control(static_cast<char>(key));
    if (key != ESCAPE)
        show_message("Type ^ <letter> for a control char");
    return NO_COMMAND;
}

} // namespace

key_code read_command()
{
    auto [key, count] = read_counted_key();
    if (key == '^')
        key = ask_control_key();
    put_cursor_on(player_position());
    if (!opt_rogue_keys)
        key = translate_default_key(key);
    if (count == 0)
        return key;

    if (!may_be_repeated(key)) {
        refuse_command("Invalid command with a count.");
        return NO_COMMAND;
    }
    repeat_count = count;
    status_activity();
    return key;
}

} // namespace zovar
