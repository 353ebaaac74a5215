/*
 * Writes the running game to the save file and brings one back. Saving captures the globals,
 * encodes them and commits a staged file, and only then marks the game as saved. Loading decodes
 * and checks the whole file before the first global changes, then weighs the pack and lets the
 * stores catch up. Both directions share the path, the turn counter and the name of the file last
 * restored, which decides whether a save may replace an old file.
 */
#include "shell/files/save_file.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/random.h"
#include "base/safe_files.h"
#include "base/signal_flags.h"
#include "character/burden.h"
#include "level/activity.h"
#include "shell/files/paths.h"
#include "shell/files/saved_game.h"
#include "stores/stock.h"
#include "terminal/messages.h"
#include "terminal/screen.h"
#include "zovar/game.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

namespace zovar {
namespace {

/// Several times what the fullest game takes.
constexpr std::size_t LARGEST_SAVE = 1 << 20;

// Keeps a long absence, or a save time far in the past, from running the turnover for thousands of
// days.
constexpr std::uint32_t MOST_DAYS_AWAY = 10;

/// Writes the file, and returns the message for what went wrong, if anything did.
std::optional<std::string_view> write_save_file()
{
    const signal_mask masked;
    refresh_screen();
    interrupt_activity();

    // In a game that was not restored the optional is empty and equals no path, so an existing
    // file is kept.
    staged_file file(save_path, restored_from_file == save_path ? old_file::replace : old_file::keep);
    if (!file)
        return "Can't create new file %s";
    // Only the low eight bits are used. The key travels in the file as the first byte of the
    // chain, so it need not be remembered.
    const auto key = static_cast<std::uint8_t>(rng_step());
    if (!file.commit(encode_save(capture_game(), key)))
        return "Error writing to file %s";

    // Reached only after the commit. The earlier returns leave both values alone, so a failed save
    // lets play go on.
    game_saved = true;
    game_turn = NO_GAME_IN_PLAY;
    return std::nullopt;
}

// Returning nullopt itself lets a caller report the reason and give up in one statement.
std::nullopt_t refuse_save_file(std::string_view why)
{
    show_message(why);
    replace_line("Please try again without that savefile.", {1, 0});
    return std::nullopt;
}

/// What the file holds, if it can be played; if not, the player is told.
std::optional<saved_game> read_save_file()
{
    clear_screen();
    write_at(format_text("Savefile %s present. Attempting restore.", save_path), {LAST_ROW, 0});
    if (game_turn != NO_GAME_IN_PLAY)
        return refuse_save_file("IMPOSSIBLE! Attempt to restore while still alive!");

    // The first opening is only a trial. If it fails, the owner's read permission is set, and the
    // second opening decides, whatever chmod returned.
    if (!open_file(save_path, O_RDONLY))
        chmod(save_path.c_str(), S_IRUSR);
    const open_file file(save_path, O_RDONLY);
    if (!file)
        return refuse_save_file("Can't open file for reading.");

    show_prompt("Restoring Memory...");
    refresh_screen();
    // A failed read becomes an empty text, which is too short for a version and is refused below.
    const std::string content = file.read(LARGEST_SAVE).value_or("");
    // This only adds the reason to the screen. The refusal follows because decode_save makes the
    // same test.
    if (!save_version_is_known(content))
        replace_line("Sorry. This savefile is from a different version of quenth.", {2, 0});
    std::optional<saved_game> save = decode_save(content);
    if (!save || !is_playable(*save))
        return refuse_save_file("Error during reading of file.");
    return save;
}

/// Reads and installs the file, and returns what it held.
std::optional<saved_game> restore_save_file()
{
    const signal_mask masked;
    std::optional<saved_game> save = read_save_file();
    if (!save) {
        game_turn = NO_GAME_IN_PLAY;
        return std::nullopt;
    }

    if (save->is_dead())
        show_message("Restoring Memory of a departed spirit...");
    else
        show_prompt("Restoring Character...");
    refresh_screen();
    install_game(*save);
    restored_from_file = save_path;
    return save;
}

/// The stores have gone on trading while the player was away, which counts to the nearest day.
void catch_up_with(std::uint32_t saved_at)
{
    // Set before the early return, because the time of the next save is compared with it.
    clock_at_start = current_time();
    // The times are unsigned, so a save time in the future would make the difference wrap to a
    // huge number.
    if (clock_at_start < saved_at)
        return;
    // Half a day is added before dividing: 35 hours count as one day, 36 as two, and 11 as none.
    const std::uint32_t days_away = (clock_at_start - saved_at + SECONDS_PER_DAY / 2) / SECONDS_PER_DAY;
    for (std::uint32_t day = 0; day < std::min(days_away, MOST_DAYS_AWAY); ++day)
        daily_store_turnover();
}

void report_other_version(file_version version)
{
    // The patch number is ignored. Against 5.5, a file from 5.4 is accepted and one from 5.6 is
    // called risky.
    if (version.minor == CURRENT_VERSION.minor)
        return;
    show_message("Save file version %d.%d %s on game version %d.%d.", version.major, version.minor,
                 version.minor < CURRENT_VERSION.minor ? "accepted" : "risky", CURRENT_VERSION.major,
                 CURRENT_VERSION.minor);
}

} // namespace

bool create_save_file()
{
    // A second call after a success writes nothing.
    if (game_saved)
        return true;
    if (const auto failure = write_save_file())
        show_message(*failure, save_path);
    return game_saved;
}

restore_result load_saved_game()
{
    if (!file_exists(save_path)) {
        show_message("Savefile does not exist.");
        return restore_result::no_file;
    }
    const std::optional<saved_game> save = restore_save_file();
    if (!save)
        return restore_result::failed;

    if (from_panic_save)
        show_message("This game is from a panic save.  Score will not be added to scoreboard.");
    if (!save->is_dead()) {
        // install_game leaves the pack's slowdown at zero, so the weight has to be applied again
        // here. The stores must be installed before they can catch up.
        burden_check();
        catch_up_with(save->saved_at);
    }
    if (unscored_flags != 0)
        show_message("This save file cannot be used to get on the score board.");
    report_other_version(save->version);
    return save->is_dead() ? restore_result::dead_character : restore_result::living_character;
}

} // namespace zovar
