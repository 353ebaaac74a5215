/*
 * Turns score entries into the bytes of the score file and back, and finds the place of a new one.
 * Everything here works on strings, so reading, locking and writing are left to the caller.
 * with_score decodes the entries only to compare them and then edits the original bytes, so the
 * entries around the new one stay as they were.
 */
#include "shell/files/score_table.h"

#include "base/format.h"
#include "catalogue/characters.h"
#include "shell/files/encoding.h"

#include <algorithm>

namespace zovar {
namespace {

constexpr file_version OLDEST_SCORES{5, 2, 2};
constexpr std::uint8_t ENTRY_KEY = 'Z';

/// A game that so many others have beaten gets no entry.
constexpr std::ptrdiff_t LOWEST_RANK = 1000;

// One list serves both the writer and the reader, so the order of the fields cannot differ between
// them. It must come to 72 bytes, SCORE_ENTRY_SIZE less the key, or the offsets would miss.
void score_fields(auto& file, auto& entry)
{
    file(entry.points, entry.created_at, entry.user_id, entry.max_hp, entry.hp, entry.depth, entry.level,
         entry.deepest, entry.sex, entry.race, entry.class_index);
    file.padded(entry.name);
    file.padded(entry.killed_by);
}

std::string encode_entry(const score_rec& entry)
{
    field_writer record;
    score_fields(record, entry);
    return chained(ENTRY_KEY, record.bytes());
}

score_rec decode_entry(std::string_view chain)
{
    const std::string plain = unchained(chain);
    field_reader record(plain);
    score_rec entry;
    score_fields(record, entry);
    return entry;
}

std::size_t offset_of_entry(std::size_t index)
{
    return VERSION_SIZE + index * SCORE_ENTRY_SIZE;
}

bool is_saved_entry_of(const score_rec& character, const score_rec& entry)
{
    return entry.killed_by == SAVED_BY_COMMAND && entry.created_at == character.created_at &&
           entry.sex == character.sex && entry.race == character.race &&
           entry.class_index == character.class_index;
}

// A race or class read from a file may lie past the table, so it is checked before it serves as an
// index.
std::string_view name_in(const auto& table, std::size_t row)
{
    return row < table.size() ? table[row].name : "";
}

} // namespace

std::optional<std::vector<score_rec>> decode_scores(std::string_view file)
{
    // A file too short to hold a version counts as empty, not as unknown.
    if (file.size() >= VERSION_SIZE &&
        (version_of(file) < OLDEST_SCORES || version_of(file) > CURRENT_VERSION))
        return std::nullopt;

    std::vector<score_rec> entries;
    // An entry counts only if it ends within the file. With 150 bytes after the version, two are
    // read and the last 4 ignored.
    while (offset_of_entry(entries.size() + 1) <= file.size())
        entries.push_back(decode_entry(file.substr(offset_of_entry(entries.size()), SCORE_ENTRY_SIZE)));
    return entries;
}

std::string with_score(std::string_view file, const score_rec& entry)
{
    const std::optional<std::vector<score_rec>> entries = decode_scores(file);
    if (!entries)
        return std::string(file);

    // Of equal scores the newest comes first.
    const auto place =
        std::ranges::find_if(*entries, [&](const score_rec& other) { return other.points <= entry.points; });
    const auto outdated = std::ranges::find_if(
        *entries, [&](const score_rec& other) { return is_saved_entry_of(entry, other); });
    // A saved entry ahead of the place has more points than the new one, so it stays and nothing
    // is entered.
    if (outdated < place || place - entries->begin() >= LOWEST_RANK)
        return std::string(file);

    // Where there is no outdated entry, what goes is the stump of one that may end the file.
    std::string changed = file.size() < VERSION_SIZE ? version_bytes(CURRENT_VERSION) : std::string(file);
    // What is erased lies at the place or after it, so the offset of the place still holds. With
    // 900, 500 and a saved 300, a new 500 goes in at index 1 once index 2 is gone.
    changed.erase(offset_of_entry(outdated - entries->begin()), SCORE_ENTRY_SIZE);
    changed.insert(offset_of_entry(place - entries->begin()), encode_entry(entry));
    return changed;
}

std::string score_line(int rank, const score_rec& entry)
{
    return format_text("%-4d%8ld %-19.19s %c %-10.10s %-7.7s%3d %-22.22s", rank, entry.points,
                       entry.name.view(), entry.sex, name_in(race_table, entry.race),
                       name_in(class_table, entry.class_index), entry.level, entry.killed_by.view());
}

} // namespace zovar
