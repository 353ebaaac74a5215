/*
 * Saves the game at the player's command and goes on trying until that works or the player gives
 * up. Both remedies for a failure work through save_path: either the file of that name is deleted
 * or the name is changed, and then create_save_file runs again. death_cause is set for the save
 * and put back if play goes on.
 */
#include "shell/saving.h"

#include "base/format.h"
#include "base/safe_files.h"
#include "shell/ending.h"
#include "shell/files/paths.h"
#include "shell/files/save_file.h"
#include "shell/files/score_table.h"
#include "terminal/line_editor.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"
#include "zovar/options.h"

#include <unistd.h>

namespace zovar {
namespace {

// The prompt is 30 characters long, so column 31 leaves one blank after it.
constexpr position NAME_FIELD{MESSAGE_ROW, 31};
constexpr int NAME_FIELD_WIDTH = 45;

bool offer_to_delete_old_file()
{
    if (!file_exists(save_path) || !ask_yes_no("File exists. Delete old savefile?"))
        return false;
    if (unlink(save_path.c_str()) == 0)
        return true;
    show_message("Can't delete '%s'", save_path);
    return false;
}

/// An empty answer keeps the name; ESC gives up.
bool ask_for_other_name()
{
    show_prompt("New Savefile [ESC to give up]:");
    const std::optional<std::string> name = ask_line(NAME_FIELD, NAME_FIELD_WIDTH, empty_erase::ignored);
    if (name && !name->empty())
        save_path = *name;
    return name.has_value();
}

} // namespace

bool save_with_retry()
{
    const std::string usual_path = save_path;
    while (!create_save_file()) {
        show_message("Savefile '%s' fails.", save_path);
        // Once the old file is deleted, the same name is tried again without asking for another.
        if (!offer_to_delete_old_file() && !ask_for_other_name()) {
            save_path = usual_path; // a later hang-up must not depend on a name that was tried in vain
            return false;
        }
        show_prompt(format_text("Saving with %s...", save_path));
    }
    return true;
}

void save_and_leave()
{
    if (has_won) {
        show_message("You are a Total Winner,  your character must be retired.");
        return show_message(opt_rogue_keys ? "Use 'Q' to when you are ready to quit."
                                           : "Use <Control>-K when you are ready to quit.");
    }

    // This has to be set before the save, which holds the cause of death as one of its fields.
    death_cause = SAVED_BY_COMMAND;
    show_message("Saving game...");
    if (save_with_retry())
        game_over();
    // Only a player who gave up gets here, as game_over does not return.
    death_cause = ALIVE_AND_WELL;
}

} // namespace zovar
