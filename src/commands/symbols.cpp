/*
 * Tells the player what a map symbol means, then offers recall pages for creatures drawn with it.
 * The meaning comes from a table searched by the first character of each line, with exceptions for
 * the player's own symbol and for unmarked seams. The recall question shares the message line with
 * that meaning, so the order matters: `explain_symbol` writes the meaning first, and
 * `offer_recall` then asks beside it.
 */
#include "commands/symbols.h"

#include "catalogue/creatures.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "view/recall.h"
#include "zovar/options.h"
#include "zovar/player.h"

#include <algorithm>
#include <array>

namespace zovar {
namespace {

// clang-format off

/// Each line begins with the symbol that it explains.
constexpr auto LEGEND = std::to_array<std::string_view>({
    "  - An open pit.",
    "! - A potion.",
    "\" - An amulet, periapt, or necklace.",
    "# - A stone wall.",
    "$ - Treasure.",
    "% - A magma or quartz vein.",
    "& - Treasure chest.",
    "' - An open door.",
    "( - Soft armor.",
    ") - A shield.",
    "* - Gems.",
    "+ - A closed door.",
    ", - Food or mushroom patch.",
    "- - A wand",
    ". - Floor.",
    "/ - A pole weapon.",
    "1 - Entrance to General Store.",
    "2 - Entrance to Armory.",
    "3 - Entrance to Weaponsmith.",
    "4 - Entrance to Temple.",
    "5 - Entrance to Alchemy shop.",
    "6 - Entrance to Magic-Users store.",
    ": - Rubble.",
    "; - A loose rock.",
    "< - An up staircase.",
    "= - A ring.",
    "> - A down staircase.",
    "? - A scroll.",
    "A - Giant Ant Lion.",
    "B - The Balrog.",
    "C - Gelatinous Cube.",
    "D - An Ancient Dragon (Beware).",
    "E - Elemental.",
    "F - Giant Fly.",
    "G - Ghost.",
    "H - Hobgoblin.",
    "J - Jelly.",
    "K - Killer Beetle.",
    "L - Lich.",
    "M - Mummy.",
    "O - Ooze.",
    "P - Giant humanoid.",
    "Q - Quylthulg (Pulsing Flesh Mound).",
    "R - Reptile.",
    "S - Giant Scorpion.",
    "T - Troll.",
    "U - Umber Hulk.",
    "V - Vampire.",
    "W - Wight or Wraith.",
    "X - Xorn.",
    "Y - Yeti.",
    "[ - Hard armor.",
    "\\ - A hafted weapon.",
    "] - Misc. armor.",
    "^ - A trap.",
    "_ - A staff.",
    "a - Giant Ant.",
    "b - Giant Bat.",
    "c - Giant Centipede.",
    "d - Dragon.",
    "e - Floating Eye.",
    "f - Giant Frog.",
    "g - Golem.",
    "h - Harpy.",
    "i - Icky Thing.",
    "j - Jackal.",
    "k - Kobold.",
    "l - Giant Louse.",
    "m - Mold.",
    "n - Naga.",
    "o - Orc or Ogre.",
    "p - Person (Humanoid).",
    "q - Quasit.",
    "r - Rodent.",
    "s - Skeleton.",
    "t - Giant Tick.",
    "w - Worm or Worm Mass.",
    "y - Yeek.",
    "z - Zombie.",
    "{ - Arrow, bolt, or bullet.",
    "| - A sword or dagger.",
    "} - Bow, crossbow, or sling.",
    "~ - Miscellaneous item.",
});

// clang-format on

std::string_view meaning_of(char symbol)
{
    // The player's symbol has no line in the table, and is answered with the character's name.
    if (symbol == '@')
        return player.misc.name.view();
    // Comes before the search, which would otherwise find the line about veins although seams
    // aren't marked.
    if (symbol == '%' && !opt_mark_seams)
        return "% - Not used.";
    // Compares only the first character, so no line may be empty: `front` on an empty view is
    // undefined. A symbol without a line, such as I, falls through to "Not Used."
    const auto* const line =
        std::ranges::find(LEGEND, symbol, [](std::string_view text) { return text.front(); });
    return line != LEGEND.end() ? *line : "Not Used.";
}

/// Asks beside the symbol's meaning, which stays on the line.
bool wants_details()
{
    // The longest line of the legend has 36 characters, so a question at column 40 doesn't touch
    // it. Erasing also starts there, which leaves the meaning in place.
    constexpr position QUESTION{MESSAGE_ROW, 40};
    write_at("You recall those details? [y/n]", QUESTION);
    const key_code key = read_key();
    erase_line(QUESTION);
    return is_yes(key);
}

/// Offers the pages of the known kinds that a symbol shows, the deepest first.
void offer_recall(char symbol)
{
    bool accepted = false;
    // Counting down from the last kind gives the deepest first only as long as `monster_races` is
    // ordered by depth.
    for (int kind = CREATURE_KIND_COUNT - 1; kind >= 0; --kind) {
        // Kinds that the player remembers nothing about are passed over, so without a remembered
        // kind there is no question at all.
        if (monster_races[kind].symbol != symbol || !creature_memory[kind].holds_anything())
            continue;
        // Once `accepted` is true the question isn't repeated, so one yes covers all the pages. A
        // no ends the loop at the first match, and Escape on a page skips those that remain.
        accepted = accepted || wants_details();
        if (!accepted || recall_creature(kind) == ESCAPE)
            return;
    }
}

} // namespace

void explain_symbol()
{
    const key_code key = ask_key("Enter character to be identified :");
    if (key == ESCAPE)
        return;
    const char symbol = static_cast<char>(key);
    show_prompt(meaning_of(symbol));
    // Runs even if the legend has no line for the symbol, since the creature table is searched
    // separately.
    offer_recall(symbol);
}

} // namespace zovar
