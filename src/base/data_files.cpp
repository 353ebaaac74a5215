/*
 * Finds a data file by trying two places in order, and reads such a file piece by piece until
 * nothing is left.
 */
#include "base/data_files.h"

#include <filesystem>

namespace zovar {
namespace {

std::filesystem::path program_directory()
{
    std::error_code unknown; // leaves an empty path, which names the current directory once more
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

} // namespace

std::optional<std::ifstream> open_data_file(std::string_view name)
{
    for (const std::filesystem::path& path : {std::filesystem::path(name), program_directory() / name}) {
        std::error_code missing;
        // On Linux a stream opens on a directory too, and would then fail at the first read.
        if (!std::filesystem::is_regular_file(path, missing))
            continue;
        if (std::ifstream file(path); file)
            return file;
    }
    return std::nullopt;
}

std::optional<std::string> read_line(std::istream& file, std::size_t limit)
{
    std::string line;
    char next = 0;
    // The line end is stored before it stops the loop, so a blank line comes back as "\n" and is
    // not taken for the end of the file.
    while (line.size() < limit && next != '\n' && file.get(next))
        line += next;
    if (line.empty())
        return std::nullopt;
    return line;
}

} // namespace zovar
