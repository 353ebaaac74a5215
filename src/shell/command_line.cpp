/*
 * Turns the program's arguments into a request, and a request into the path of the save file.
 * Options are gathered until the first argument without a dash, which names the save and ends the
 * parsing. `save_name` is only a view of that argument, so the arguments must outlive the request.
 */
#include "shell/command_line.h"

#include "shell/files/paths.h"

#include <cctype>
#include <cstdlib>

namespace zovar {
namespace {

/// An empty variable counts as unset: no game could ever be saved under the path that it would give.
std::optional<std::string> environment_value(const char* name)
{
    const char* const value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return value;
}

void apply_option(int letter, command_line& request)
{
    switch (letter) {
    case 'd': break;
    case 'n': request.new_character = true; break;
    case 'o': request.rogue_keys = false; break;
    case 'r': request.rogue_keys = true; break;
    case 's': request.wish = command_line::purpose::list_scores; break;
    default:  request.wish = command_line::purpose::wrong_option; break;
    }
}

} // namespace

command_line parse_command_line(std::span<const std::string_view> arguments)
{
    command_line request;
    for (const std::string_view argument : arguments) {
        if (!argument.starts_with('-')) {
            request.save_name = argument;
            break;
        }
        // Only the letter right after the dash counts.
        apply_option(argument.size() > 1 ? std::tolower(static_cast<unsigned char>(argument[1])) : 0,
                     request);
        // `-s` and a wrong option settle the purpose, so nothing after them is read: `-s old.sav`
        // leaves `save_name` unset.
        if (request.wish != command_line::purpose::play)
            break;
    }
    return request;
}

std::string choose_save_path(const command_line& request)
{
    if (request.save_name)
        return std::string(*request.save_name);
    if (const auto named = environment_value("ZOVAR_SAV"))
        return *named;
    // An absolute default already says where it lies, so HOME is put before a relative name only.
    if (const auto home = environment_value("HOME"); home && !default_save_name.starts_with('/'))
        return *home + "/" + default_save_name;
    return default_save_name;
}

} // namespace zovar
