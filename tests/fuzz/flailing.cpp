/*
 * Turns a seed into a long string of plausible commands and plays the installed game with them.
 * random_keys picks patterns and fills in their placeholders, and flail_about types the result
 * into the scripted display and runs turns until death, the turn limit or the out_of_keys
 * exception ends the game.
 */
#include "fuzz/flailing.h"

#include "dungeon/level_setup.h"
#include "shell/turn.h"
#include "zovar/game.h"
#include "zovar/options.h"

#include <array>
#include <random>
#include <string_view>

namespace zovar {
namespace {

constexpr int COMMANDS = 80;
constexpr int MOST_TURNS = 100;

/// In the rogue-like keys. `@` stands for a direction, `&` for an item's letter, `%` for the letter of an
/// early spell, and `^` for a direction to dig in.
constexpr auto PATTERNS = std::to_array<std::string_view>(
    {"@",   "@",   "@",     "@y",  "@y",   "-@",        "L",      "J",         "^",  "<",
     ">",   "s",   "#",     ".",   "R5\r", "o@",        "c@",     "S@",        "D@", "f@",
     "t&@", "w&l", "w&r",   "T%",  "d&y",  "X",         "F",      "E&",        "q&", "r&&",
     "Z&",  "z&@", "m%%y@", "G%%", "P%",   "p%%y@",     "x@r r ", "/&y y y ",  "W@", "M ",
     "C",   "i",   "e",     "{&1", "\x10", "@p%\r\r\r", "@s&y\r", "@p%1\r+9\r"});

std::string random_keys(std::uint32_t seed)
{
    // The standard fixes this generator's sequence, so a seed gives the same keys with any
    // library; its distributions carry no such promise, hence the plain remainder.
    std::minstd_rand chance(seed);
    const auto pick = [&](const auto& choices) { return choices[chance() % choices.size()]; };
    using namespace std::string_view_literals;

    std::string keys;
    for (int command = 0; command < COMMANDS; ++command) {
        for (const char key : pick(PATTERNS)) {
            switch (key) {
            case '@': keys += pick("hjklyubn"sv); break;
            case '&': keys += pick("abcdefghijklmnopqrstu"sv); break;
            case '%': keys += pick("abcdef"sv); break;
            case '^': keys += pick("\x08\x0a\x0b\x0c"sv); break;
            default:  keys += key;
            }
        }
        // Leaves any prompt that the command may have left open, so the next pattern starts as a
        // command.
        keys += "\x1b\x1b\x1b";
    }
    return keys;
}

} // namespace

void flail_about(scripted_display& terminal, std::uint32_t seed)
{
    opt_rogue_keys = true;
    terminal.type(random_keys(seed));
    try {
        // The installed game already has its level; only later ones need prepare_level first.
        enter_level();
        for (int turn = 0; turn < MOST_TURNS; ++turn) {
            advance_world();
            player_acts();
            finish_turn();
            // Checked before leave_level, so no new level is built for a dead character.
            if (death_flag)
                return;
            if (leave_level) {
                prepare_level();
                enter_level();
            }
        }
    } catch (const out_of_keys&) { // the usual end
        return;
    }
}

} // namespace zovar
