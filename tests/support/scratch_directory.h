#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zovar {

/// An empty directory that is the current one while this lives, and is gone afterwards.
class scratch_directory {
public:
    scratch_directory();
    ~scratch_directory();
    scratch_directory(const scratch_directory&) = delete;
    scratch_directory& operator=(const scratch_directory&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return scratch; }

private:
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::path scratch;
};

/// Sets an environment variable, or unsets it for a null value, while this lives.
class scoped_variable {
public:
    scoped_variable(const char* variable, const char* value);
    ~scoped_variable();
    scoped_variable(const scoped_variable&) = delete;
    scoped_variable& operator=(const scoped_variable&) = delete;

private:
    const char* name;
    std::optional<std::string> before;
};

void write_file(const std::filesystem::path& path, std::string_view content);
std::string file_content(const std::filesystem::path& path);

} // namespace zovar
