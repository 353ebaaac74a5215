/*
 * Builds the whole character sheet as one string and then writes it to a file. The add_ functions
 * append to a shared sheet_text in the order in which the sections are to be read. The file is
 * opened before the text is built, and an existing one is replaced only with the player's consent.
 * Success is reported only if opening, writing and closing all went well.
 */
#include "character/sheet_file.h"

#include "base/format.h"
#include "base/text.h"
#include "catalogue/characters.h"
#include "character/ratings.h"
#include "items/naming.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "view/sidebar.h"
#include "zovar/inventory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zovar {
namespace {

// Readable by everyone and writable by the owner, less whatever the process's umask takes away.
constexpr mode_t SHEET_PERMISSIONS = 0644;

// Indexed by slot - SLOT_WEAPON, so the labels must follow the order of the slots. A label too few
// would still compile and leave the last one empty.
constexpr std::array<std::string_view, CARRIED_SLOTS - SLOT_WEAPON> slot_labels{
    "You are wielding",   "Worn on head",    "Worn around neck",  "Worn on body",
    "Worn on shield arm", "Worn on hands",   "Right ring finger", "Left  ring finger",
    "Worn on feet",       "Worn about body", "Light source is",   "Secondary weapon"};

std::string score(ability which)
{
    return score_text(effective_score(which));
}

/// The text of the sheet, put together a line at a time.
struct sheet_text {
    std::string text;

    template <typename... Values>
    void line(std::string_view format, const Values&... values)
    {
        // The line end is added here, so a format that ends in "\n" itself leaves a blank line
        // after it.
        text += format_text(format, values...);
        text += '\n';
    }
};

// clang-format off
void add_identity(sheet_text& sheet)
{
    const player_misc& misc = player.misc;
    sheet.line(" Name        : %-23s Age          : %6d   STR : %s", misc.name.view(), misc.age, score(STR));
    sheet.line(" Race        : %-23s Height       : %6d   INT : %s",
               player_race().name, misc.height, score(INT));
    sheet.line(" Sex         : %-23s Weight       : %6d   WIS : %s",
               sex_name(), misc.body_weight, score(WIS));
    sheet.line(" Class       : %-23s Social Class : %6d   DEX : %s",
               player_class().name, misc.social_class, score(DEX));
    sheet.line(" Title       : %-23s                         CON : %s", player_title(), score(CON));
    // The empty string is padded to 63 columns, which puts CHR under the other abilities: 15 for
    // the first label, 23 for its value, 16 for the second label, 6 for the number and 3 spaces.
    sheet.line("%63sCHR : %s\n", "", score(CHR));
}

void add_progress(sheet_text& sheet)
{
    const player_misc& misc = player.misc;
    sheet.line(" + To Hit    : %6d       Level      : %7d    Max Hit Points : %6d",
               misc.shown_to_hit, misc.level, misc.max_hp);
    sheet.line(" + To Damage : %6d       Experience : %7d    Cur Hit Points : %6d",
               misc.shown_to_dam, misc.exp, misc.hp);
    sheet.line(" + To AC     : %6d       Max Exp    : %7d    Max Mana       : %6d",
               misc.shown_to_ac, misc.peak_exp, misc.max_mana);
    sheet.line("   Total AC  : %6d       Exp to Adv : %7s    Cur Mana       : %6d",
               misc.shown_ac, advancement_text(), misc.mana);
    // 28 columns of padding bring Gold under Level: 15 for the label, 6 for the number and 7
    // spaces.
    sheet.line("%28sGold       : %7d\n", "", misc.gold);
}

void add_abilities(sheet_text& sheet)
{
    const skill_ratings rated = rate_skills();
    sheet.line("(Miscellaneous Abilities)\n");
    sheet.line(" Fighting    : %-10s   Stealth     : %-10s   Perception  : %s",
               rated.fighting, rated.stealth, rated.perception);
    sheet.line(" Bows/Throw  : %-10s   Disarming   : %-10s   Searching   : %s",
               rated.shooting, rated.disarming, rated.searching);
    sheet.line(" Saving Throw: %-10s   Magic Device: %-10s   Infra-Vision: %s\n",
               rated.saving, rated.devices, rated.infravision);
}
// clang-format on

void add_background(sheet_text& sheet)
{
    sheet.line("Character Background");
    for (const auto& line : player.misc.history)
        sheet.line(" %s", line.view());
}

void add_equipment(sheet_text& sheet)
{
    sheet.line("\n  [Character's Equipment List]\n");
    if (equipment_count == 0)
        return sheet.line("  Character has no equipment in use.");

    // Counts only the filled slots, so the letters run on without gaps: with just a weapon and
    // boots, menu_letter gets 0 and 1, whatever their slots.
    int listed = 0;
    for (int slot = SLOT_WEAPON; slot < CARRIED_SLOTS; ++slot) {
        if (const object_rec& item = carried_items[slot]; !item.empty())
            sheet.line("  %c) %-19s: %s", menu_letter(listed++), slot_labels[slot - SLOT_WEAPON],
                       objdes(item));
    }
}

void add_pack(sheet_text& sheet)
{
    sheet.line("  [General Inventory List]\n");
    if (pack_count == 0)
        sheet.line("  Character has no objects in inventory.");
    // The pack lies in slots 0 to pack_count - 1 without gaps, so here the slot itself gives the
    // letter.
    for (int slot = 0; slot < pack_count; ++slot)
        sheet.line("%c) %s", menu_letter(slot), objdes(carried_items[slot]));
}

/// Two pages, each between form feeds.
std::string whole_sheet()
{
    // The first page runs from identity to equipment, and the second holds the pack.
    sheet_text sheet;
    sheet.line("\f\n");
    add_identity(sheet);
    add_progress(sheet);
    add_abilities(sheet);
    add_background(sheet);
    add_equipment(sheet);
    sheet.line("\f\n");
    add_pack(sheet);
    return sheet.text + '\f';
}

/// A descriptor of the empty file, or -1. One that exists is emptied only if the player agrees.
int open_sheet_file(const std::string& path)
{
    // O_EXCL makes the call fail with EEXIST if the file is there already, so nothing is
    // overwritten before the player has been asked.
    const int created = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, SHEET_PERMISSIONS);
    // The order of the tests matters: errno is read straight after the failed open, and the
    // question comes up for no other error. If the player declines, the -1 in `created` is
    // returned.
    if (created < 0 && errno == EEXIST && ask_yes_no(format_text("Replace existing file %s?", path)))
        return open(path.c_str(), O_WRONLY | O_TRUNC);
    return created;
}

bool write_all(int file, std::string_view text)
{
    // One write may take only part of the text. If 2000 of 3000 bytes are taken, the next pass
    // offers the remaining 1000.
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written <= 0)
            return false;
        text.remove_prefix(written);
    }
    return true;
}

bool write_sheet_file(const std::string& path)
{
    const int file = open_sheet_file(path);
    if (file < 0)
        return false;

    show_prompt("Writing character sheet...");
    // Brings the notice to the screen before the work begins.
    refresh_screen();
    const bool written = write_all(file, whole_sheet());
    // close comes first in the test, so the descriptor is released even when writing failed. Its
    // own result counts too, since an error may show up only then.
    return close(file) == 0 && written;
}

} // namespace

bool write_character_sheet(const std::string& path)
{
    // A file the player would not replace ends up here too, as does a write that broke off
    // halfway.
    if (!write_sheet_file(path)) {
        show_message("Can't open file %s:", path);
        return false;
    }
    show_prompt("Completed.");
    return true;
}

} // namespace zovar
