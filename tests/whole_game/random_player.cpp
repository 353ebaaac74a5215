/*
 * Picks the keys for one moment of play by reading the drawn screen and the game's own state. A
 * rare draw gives any key at all; otherwise a command prompt leads to a command and anything else
 * to an answer. Commands fight a neighbouring creature or follow a stored route, one step for each
 * call, until it is used up or no longer fits. All chances come from the player's own luck, so
 * adding, dropping or reordering a draw changes every game that a seed plays from there on.
 */
#include "whole_game/random_player.h"

#include "base/format.h"
#include "base/geometry.h"
#include "base/text.h"
#include "shell/command_keys.h"
#include "support/scripted_display.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "whole_game/route.h"
#include "zovar/game.h"
#include "zovar/options.h"
#include "zovar/player.h"
#include "zovar/sector.h"

namespace zovar {
namespace {

/// The commands worth trying often, each as often as it is listed. Both lists are in the same order.
constexpr std::string_view STANDARD_COMMANDS = "EqqqrrrruuaaampmpmpmpGGwwwtdxieffFsSocjDBlb{/LM\x10";
// Position ties the two lists together: standard j stands at index 38, where this list has S. A
// change to one needs the same change at the same place in the other.
constexpr std::string_view ROGUE_COMMANDS = "EqqqrrrrZZzzzmpmpmpmpGGwwwTdXiettFs#ocSDfxP{/WM\x10";
static_assert(STANDARD_COMMANDS.size() == ROGUE_COMMANDS.size());

/// A command of the standard set, in the set that is in use.
std::string command_key(char standard)
{
    // The key must be in the standard list, since a failed find would index far past the end.
    // Repeated letters do no harm, as each has the same partner wherever it stands.
    return {opt_rogue_keys ? ROGUE_COMMANDS[STANDARD_COMMANDS.find(standard)] : standard};
}

std::string step_key(direction way)
{
    // The standard set walks with digits, so the numeric value of a direction must stay between 0
    // and 9.
    return {static_cast<char>(opt_rogue_keys ? WALK_KEYS.key_for(way) : '0' + static_cast<int>(way))};
}

/// Running and tunnelling have keys of their own in one set, and a prefix in the other.
std::string directed_key(const direction_keys& rogue_keys, char standard_prefix, direction way)
{
    if (opt_rogue_keys)
        return {static_cast<char>(rogue_keys.key_for(way))};
    return standard_prefix + step_key(way);
}

bool mentions(const std::string& line, std::string_view words)
{
    return line.find(words) != std::string::npos;
}

/// The letters that a prompt such as "(Items c-f, ESC to exit)" offers.
std::string offered_letters(const std::string& prompt)
{
    // With "(Items c-f" the dash is at 8, so the loop runs from c to f and gives "cdef". The
    // opening bracket guarantees a character before the dash. Other prompts give an empty string,
    // which sends the caller on to its next test.
    const std::size_t dash = prompt.find('-');
    std::string letters;
    if (prompt.starts_with('(') && dash != std::string::npos && dash + 1 < prompt.size()) {
        for (char letter = prompt[dash - 1]; letter <= prompt[dash + 1] && is_lower(letter); ++letter)
            letters += letter;
    }
    return letters;
}

std::optional<direction> way_to_foe()
{
    for (const position at : around(player_position())) {
        if (cell_at(at).holds_creature())
            return way_to(at);
    }
    return std::nullopt;
}

} // namespace

bool at_command_prompt()
{
    // The cursor is in screen coordinates, and the view offsets turn it into a map square. It must
    // rest on the player, and row 17 must start with CHP, so a cursor that lands there by chance
    // on another screen is not enough.
    const position on_map = drawn_screen().cursor + position{view_row_offset, view_col_offset};
    return game_turn != NO_GAME_IN_PLAY && !death_flag && sector_row != NO_SECTOR &&
           on_map == player_position() && screen_line(17).starts_with("CHP");
}

std::string random_player::next_keys()
{
    if (luck.one_in(25))
        return {any_key()};
    return at_command_prompt() ? command() : answer();
}

char random_player::any_key()
{
    const auto key = static_cast<char>(luck.below(luck.one_in(10) ? 256 : 128));
    return key == '/' ? ' ' : key; // in a file name, that would lead out of the test's directory
}

direction random_player::aim()
{
    if (const auto foe = way_to_foe(); foe && !luck.one_in(4))
        return *foe;
    return COMPASS[luck.below(COMPASS.size())];
}

std::string random_player::command()
{
    // Of 100 values, 14 try a listed command and three rest, run or dig. The next 68 attack if a
    // creature is adjacent, and otherwise join the last 15 in travelling.
    const int whim = luck.below(100);
    if (whim < 14)
        return command_key(luck.one_of(STANDARD_COMMANDS));
    if (whim < 15)
        return luck.one_in(2) ? "R*\r" : "R20\r";
    if (whim < 16)
        return directed_key(RUN_KEYS, '.', aim());
    // A bare 9 would be a step in the standard set, so the count needs its # there.
    if (whim < 17)
        return (opt_rogue_keys ? "9" : "#9") + directed_key(DIG_KEYS, 'T', aim());
    if (const auto foe = way_to_foe(); foe && whim < 85)
        return step_key(*foe);
    return travel();
}

void random_player::choose_destination()
{
    // Both are drawn once for the whole search, so that all squares are judged by the same wish.
    // Up stairs count only with a patience of 1; for objects, a patience of 3 passes over about
    // two squares in three.
    const int wish = luck.below(10);
    const int patience = 1 + luck.below(4); // so that it is not always the nearest
    route = route_to([&](position at) {
        const object_category category = object_at(at).tval;
        if (wish < 2)
            return category == TV_DOWN_STAIRS || (category == TV_UP_STAIRS && patience == 1);
        if (wish < 4)
            return cell_at(at).holds_creature();
        const bool enticing =
            category == TV_STORE_ENTRANCE || (category != TV_NOTHING && category <= TV_VISIBLE_TRAP);
        return enticing && luck.one_in(patience);
    });
}

std::string random_player::travel()
{
    const object_category underfoot = object_at(player_position()).tval;
    // An empty route on a staircase usually means that the last step has just been made, so the
    // stairs are taken before a new goal is chosen.
    if (route.empty() && (underfoot == TV_DOWN_STAIRS || underfoot == TV_UP_STAIRS))
        return underfoot == TV_DOWN_STAIRS ? ">" : "<";
    // A step is dropped only once the player stands on it, so a door or creature in the way is
    // tried again on the next call.
    if (!route.empty() && route.back() == player_position()) {
        route.pop_back();
        return travel();
    }
    // A route no longer fits once the player has been moved off it. The odd 1 in 200 gives up on
    // an obstacle that never yields.
    if (route.empty() || !way_to(route.back()) || luck.one_in(200))
        choose_destination();
    if (route.empty())
        return directed_key(DIG_KEYS, 'T', aim());
    return overcome(route.back(), way_to(route.back()).value_or(direction::here));
}

std::string random_player::overcome(position obstacle, direction way)
{
    switch (object_at(obstacle).tval) {
    case TV_CLOSED_DOOR:  return command_key(luck.one_of("ooooBBj")) + step_key(way);
    // The route is kept, so searching goes on until the square changes its category or the route
    // is dropped.
    case TV_SECRET_DOOR:  return "s";
    case TV_RUBBLE:       return directed_key(DIG_KEYS, 'T', way);
    case TV_CHEST:
    case TV_VISIBLE_TRAP: return (luck.one_in(3) ? "-" : command_key(luck.one_of("ooDDB"))) + step_key(way);
    default:              return step_key(way);
    }
}

std::string random_player::haggle()
{
    // The row below the prompt holds the keeper's figure.
    const std::string figures = screen_line(1);
    // Without a colon, npos + 1 wraps to 0 and the whole row is read.
    const int figure = leading_number(figures.substr(std::min(figures.find(':') + 1, figures.size())));
    switch (luck.below(4)) {
    case 0:  return "\r";
    case 1:  return format_text("%d\r", figure);
    case 2:  return format_text("%+d\r", luck.below(41) - 20);
    // Between 40 and 199 percent of the figure: for 200, a draw of 35 gives 150. The product is 64
    // bits wide so that a large figure cannot overflow.
    default: return format_text("%d\r", std::int64_t{figure} * (40 + luck.below(160)) / 100);
    }
}

std::string random_player::answer()
{
    const std::string prompt = screen_line(MESSAGE_ROW);
    if (const std::string letters = offered_letters(prompt); !letters.empty())
        return {luck.one_of(luck.one_in(8) ? "*/ABC1 \x1b" : letters)};
    // This comes before the [y/n] test, which would say yes three times in four and end most runs
    // early.
    if (mentions(prompt, "to quit?") || mentions(prompt, "Suicide"))
        return luck.one_in(30) ? "y" : "n";
    if (mentions(prompt, "[y/n]"))
        return {luck.one_of("yyyn")};
    if (mentions(prompt, "direction?"))
        return luck.one_in(5) ? "\x1b" : step_key(aim());
    if (mentions(prompt, "offer?") || mentions(prompt, "you ask?"))
        return haggle();
    if (screen_line(20).starts_with("You may:"))
        return {luck.one_of("pppssbw\x1b\x1b")};
    // Four of these 18 keys are escapes, to get out of screens that nothing above recognises.
    return {luck.one_of("abcdefmrwy3 \r\r\x1b\x1b\x1b\x1b")};
}

} // namespace zovar
