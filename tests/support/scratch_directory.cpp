/*
 * Gives a test files and environment variables of its own and puts the surroundings back when the
 * objects die. The constructors note the old state and the destructors return to it, while two
 * helpers write and read whole files.
 */
#include "support/scratch_directory.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zovar {
namespace {

void set_variable(const char* name, const char* value)
{
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

} // namespace

scratch_directory::scratch_directory()
{
    // mkdtemp writes the chosen name over the six X's, so it needs a string that it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "zovar-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), pattern);
    scratch = pattern;
    std::filesystem::current_path(scratch);
}

scratch_directory::~scratch_directory()
{
    std::error_code ignored;
    // The directory is left before it is deleted, and errors are dropped because a destructor must
    // not throw.
    std::filesystem::current_path(before, ignored);
    std::filesystem::remove_all(scratch, ignored);
}

scoped_variable::scoped_variable(const char* variable, const char* value) : name(variable)
{
    // The old value is copied, since setenv may invalidate what getenv returned. The name is kept
    // only as a pointer and must outlive this object.
    if (const char* old_value = std::getenv(name))
        before = old_value;
    set_variable(name, value);
}

scoped_variable::~scoped_variable()
{
    set_variable(name, before ? before->c_str() : nullptr);
}

void write_file(const std::filesystem::path& path, std::string_view content)
{
    std::ofstream(path, std::ios::binary) << content;
}

std::string file_content(const std::filesystem::path& path)
{
    std::ostringstream content;
    // A missing file reads as an empty string, just like an empty one.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace zovar
