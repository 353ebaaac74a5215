/*
 * Finds the configuration file, first in the current directory and then along PATH, and applies it
 * line by line. The prefix it was found under also gives the score and save files their default
 * places, which SCORE and SAVE lines may then replace. A line that cannot be used costs a warning
 * and a short wait, and reading goes on with the next.
 */
#include "shell/files/config.h"

#include "base/clock.h"
#include "base/format.h"
#include "base/text.h"
#include "shell/files/paths.h"
#include "zovar/options.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace zovar {
namespace {

constexpr const char* CONFIG_NAME = "ZOVAR.CNF";

// The screen is about to be cleared, so whatever is printed gets time to be read.
constexpr int NOTICE_SECONDS = 1;
constexpr int WARNING_SECONDS = 2;

void config_warning(std::string_view text)
{
    std::fputs(format_text("ZOVAR warning: %s\n", text).c_str(), stderr);
    wait_seconds(WARNING_SECONDS);
}

bool holds_config(const std::string& prefix)
{
    // With an error code to fill, the check answers false instead of throwing. The file is opened
    // as well, so that one which exists but cannot be read does not end the search.
    std::error_code missing;
    return std::filesystem::is_regular_file(prefix + CONFIG_NAME, missing) &&
           std::ifstream(prefix + CONFIG_NAME);
}

/// What goes before the file's name: nothing for the current directory, or else one from PATH.
std::optional<std::string> find_config_prefix()
{
    if (holds_config(""))
        return "";

    const char* const search_path = std::getenv("PATH");
    std::istringstream directories(search_path != nullptr ? search_path : "");
    for (std::string prefix; std::getline(directories, prefix, ':');) {
        if (prefix.empty())
            continue;
        // The file's name is put straight after the prefix, so `/usr/games` has to become
        // `/usr/games/`.
        if (!prefix.ends_with('/'))
            prefix += '/';
        if (holds_config(prefix))
            return prefix;
    }
    return std::nullopt;
}

bool same_word(const std::string& word, const char* keyword)
{
    return strcasecmp(word.c_str(), keyword) == 0;
}

// Each of these takes the rest of its line, and says whether the value was there.

bool set_symbols(std::istream& values)
{
    int wall = 0;
    int floor = 0;
    // Both numbers are read before either is used, so a lone value changes neither symbol. They
    // are character codes: `35 46` gives '#' and '.'.
    if (!(values >> wall >> floor))
        return false;
    wall_symbol = static_cast<char>(wall);
    floor_symbol = static_cast<char>(floor);
    return true;
}

bool set_save_name(std::istream& values)
{
    std::string name;
    if (!(values >> name))
        return false;
    // A ';' starts a remark: `my.sav;old` names my.sav, and a value that is all remark keeps the
    // default without a warning.
    if (!name.starts_with(';'))
        default_save_name = name.substr(0, name.find(';'));
    return true;
}

bool set_score_name(std::istream& values)
{
    return static_cast<bool>(values >> score_file_path);
}

bool set_key_set(std::istream& values)
{
    std::string name;
    if (!(values >> name))
        return false;
    // Any other word leaves the key set as it was, and still counts as a value.
    if (same_word(name, "ROGUE"))
        opt_rogue_keys = true;
    else if (same_word(name, "VMS"))
        opt_rogue_keys = false;
    return true;
}

struct setting {
    const char* keyword = "";
    bool (*apply)(std::istream& values) = [](std::istream&) { return true; };
    std::string_view if_missing{};
};

// Rows with a keyword alone get the default `apply`, so IBMBIOS and RAWIO lines are accepted and
// change nothing.
constexpr std::array<setting, 6> SETTINGS{{
    {"GRAPHICS", set_symbols, "GRAPHICS did not contain 2 values"},
    {"SAVE", set_save_name, "SAVE option requires a filename"},
    {"SCORE", set_score_name, "SCORE option requires a filename"},
    {"KEYBOARD", set_key_set, "KEYBOARD option requires a value"},
    {"IBMBIOS"},
    {"RAWIO"},
}};

void warn_of_unknown_line(std::string_view line, std::string_view line_end)
{
    constexpr std::size_t LONGEST_QUOTE = 511;
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    config_warning(format_text("Unknown configuration line: `%s%s'", printable(line.substr(0, LONGEST_QUOTE)),
                               line_end));
}

void apply_line(const std::string& line, std::string_view line_end)
{
    std::istringstream words(line);
    std::string keyword;
    if (line.starts_with('#') || !(words >> keyword))
        return;

    const auto* const found =
        std::ranges::find_if(SETTINGS, [&](const setting& row) { return same_word(keyword, row.keyword); });
    // Keywords are compared as C strings, which end at a NUL, so a line that holds one could pass
    // for a keyword it merely starts with.
    if (found == SETTINGS.end() || line.find('\0') != std::string::npos)
        warn_of_unknown_line(line, line_end);
    else if (!found->apply(words))
        config_warning(found->if_missing);
}

} // namespace

void read_config()
{
    const std::optional<std::string> prefix = find_config_prefix();
    score_file_path = prefix.value_or("") + "scores";
    default_save_name = prefix.value_or("") + "ZOVAR.SAV";
    if (!prefix)
        return config_warning(format_text("Can't find configuration file `%s'", CONFIG_NAME));

    std::fputs(format_text("Reading configuration from %s%s\n", printable(*prefix), CONFIG_NAME).c_str(),
               stdout);
    std::fflush(stdout);
    wait_seconds(NOTICE_SECONDS);

    std::ifstream file(*prefix + CONFIG_NAME);
    // `eof` is set when the last line had no newline, and a warning then quotes none.
    for (std::string line; std::getline(file, line);)
        apply_line(line, file.eof() ? "" : "\n");
}

} // namespace zovar
