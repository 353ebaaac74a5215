/*
 * Works out the points of the character in play, enters them in the score file and shows that file
 * screen by screen. The content is left to with_score and decode_scores, while this code opens,
 * locks and rewrites the file. An entry is built from the globals of the game, so death_cause must
 * be set before record_high_score is called.
 */
#include "shell/files/scores.h"

#include "base/counter.h"
#include "base/format.h"
#include "base/safe_files.h"
#include "base/text.h"
#include "items/worth.h"
#include "shell/files/paths.h"
#include "shell/files/score_table.h"
#include "terminal/messages.h"
#include "terminal/prompts.h"
#include "terminal/screen.h"
#include "zovar/game.h"
#include "zovar/inventory.h"
#include "zovar/level.h"
#include "zovar/player.h"

#include <fcntl.h>

#include <algorithm>

namespace zovar {
namespace {

constexpr int POINTS_PER_DEEPEST_LEVEL = 100;
constexpr int POINTS_PER_PRESENT_LEVEL = 50;
constexpr int GOLD_PER_POINT = 100;

constexpr int FIRST_ENTRY_ROW = 2;
constexpr std::size_t ENTRIES_PER_SCREEN = 20;

constexpr std::string_view CANNOT_OPEN = "Error opening score file \"%s\"\n";

void report(std::string_view trouble)
{
    show_message(trouble);
    acknowledge_message();
}

// The result is a view into cause itself. "a kobold" gives "kobold", and "an orc" passes the first
// article because no blank follows its a.
std::string_view without_article(std::string_view cause)
{
    for (const std::string_view article : {"a ", "an "}) {
        if (cause.starts_with(article))
            return without_leading_blanks(cause.substr(article.size()));
    }
    return cause;
}

score_rec entry_of_this_game()
{
    const player_misc& misc = player.misc;
    score_rec entry{.points = final_score(),
                    .created_at = created_at,
                    .max_hp = misc.max_hp,
                    .hp = misc.hp,
                    .depth = static_cast<std::uint8_t>(dungeon_level),
                    .level = static_cast<std::uint8_t>(misc.level),
                    .deepest = static_cast<std::uint8_t>(misc.deepest),
                    .sex = misc.is_male ? 'M' : 'F',
                    .race = misc.race_index,
                    .class_index = misc.class_index,
                    .name = misc.name};
    // After the save command this is SAVED_BY_COMMAND, by which is_saved_entry_of finds the entry
    // when the character scores again.
    entry.killed_by = without_article(death_cause.view());
    return entry;
}

// Other games may be waiting for the lock, so neither of these two holds it while the player reads anything.

std::optional<std::string> read_locked(const open_file& file)
{
    if (!file)
        return std::nullopt;
    file.lock();
    return file.read();
}

/// Returns the message for what went wrong, if anything did.
std::optional<std::string_view> insert_entry(const score_rec& entry)
{
    // One handle serves the read and the rewrite, so the lock taken in read_locked covers both,
    // and an entry that another game adds cannot be lost in between.
    const open_file file(score_file_path, O_RDWR);
    const std::optional<std::string> before = read_locked(file);
    if (!before)
        return CANNOT_OPEN;
    const std::string after = with_score(*before, entry);
    // The text is unchanged if the entry got no place or the version is unknown, and neither is
    // reported.
    if (after != *before && !file.rewrite(*before, after))
        return "Error writing to file %s";
    return std::nullopt;
}

void draw_score_screen(const std::vector<score_rec>& entries, std::size_t first)
{
    clear_screen();
    const std::size_t end = std::min(first + ENTRIES_PER_SCREEN, entries.size());
    for (std::size_t index = first; index < end; ++index) {
        // On the second screen first is 20, so index 20 lands in row 2 with rank 21.
        const int row = FIRST_ENTRY_ROW + static_cast<int>(index - first);
        write_at(score_line(static_cast<int>(index + 1), entries[index]), {row, 0});
    }
    show_prompt("Rank  Points Name              Sex Race       Class  Lvl Killed By");
}

} // namespace

std::int32_t final_score()
{
    const player_misc& misc = player.misc;
    // The sum is kept in 64 bits and capped at the end, so it cannot wrap in the result.
    // Experience 1200, gold 2550, deepest level 5 and present level 3 give 1200 + 25 + 500 + 150 =
    // 1875 before the objects.
    std::int64_t points = misc.peak_exp;
    points += misc.gold / GOLD_PER_POINT;
    points += misc.deepest * POINTS_PER_DEEPEST_LEVEL + dungeon_level * POINTS_PER_PRESENT_LEVEL;
    for (const object_rec& item : carried_items)
        points += object_worth(item);
    // best_score is a floor, so spending gold or climbing cannot bring the result below it.
    return std::max(capped<std::int32_t>(points), best_score);
}

bool score_file_is_usable()
{
    // The second attempt creates a missing file. Without O_TRUNC it keeps any content, and a new,
    // empty file decodes as a list without entries.
    return open_file(score_file_path, O_RDWR) || open_file(score_file_path, O_WRONLY | O_CREAT);
}

void record_high_score()
{
    clear_screen();
    if (unscored_flags != 0)
        return;
    if (from_panic_save)
        return show_message("Sorry, scores for games restored from panic save files are not saved.");
    // insert_entry hands its message back instead of showing it, so its file is out of scope
    // before the player is asked for a key.
    if (const auto failure = insert_entry(entry_of_this_game()))
        report(format_text(*failure, score_file_path));
}

void list_high_scores()
{
    const std::optional<std::string> file = read_locked(open_file(score_file_path, O_RDONLY));
    if (!file)
        return report(format_text(CANNOT_OPEN, score_file_path));
    const std::optional<std::vector<score_rec>> entries = decode_scores(*file);
    if (!entries)
        return report("Sorry. This scorefile is from a different version of quenth.");

    // 45 entries make screens of 20, 20 and 5, and an empty list makes none. The last screen waits
    // for a key as well, so that it can be read.
    for (std::size_t first = 0; first < entries->size(); first += ENTRIES_PER_SCREEN) {
        draw_score_screen(*entries, first);
        if (ask_any_key(LAST_ROW) == ESCAPE)
            return;
    }
}

} // namespace zovar
