#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Writing files so that a failure at any point leaves what was there before.
namespace zovar {

/// Whether anything has this name, be it a link that leads nowhere.
bool file_exists(const std::string& path);

/// An open file, closed when this goes. It is false if the file could not be opened.
class open_file {
public:
    /// The flags are those of open(2).
    open_file(const std::string& path, int flags);
    explicit open_file(int open_descriptor) : descriptor(open_descriptor) {}
    ~open_file();
    open_file(const open_file&) = delete;
    open_file& operator=(const open_file&) = delete;

    explicit operator bool() const { return descriptor >= 0; }

    /// Waits for whoever else has locked the file, and keeps them out until it is closed.
    /// Files opened only for reading share the lock.
    void lock() const;

    /// The content, or its first `limit` bytes; nothing if it cannot be read.
    [[nodiscard]] std::optional<std::string> read(std::size_t limit = SIZE_MAX) const;

    [[nodiscard]] bool write(std::string_view bytes, std::size_t offset) const;

    /// Waits until what has been written is on the disk.
    [[nodiscard]] bool sync() const;

    /// Changes the content in place, so that the file keeps its owner and mode, into one that is no shorter.
    /// If that fails, the old content is put back.
    [[nodiscard]] bool rewrite(std::string_view before, std::string_view after) const;

private:
    int descriptor;
};

enum class old_file : std::uint8_t { keep, replace };

/// A file for its owner alone that is written under a name of its own, and takes its real name only once it
/// is complete and on the disk. It is false if it could not be created, or if an old file is in its way.
class staged_file {
public:
    staged_file(const std::string& path, old_file old);
    ~staged_file();
    staged_file(const staged_file&) = delete;
    staged_file& operator=(const staged_file&) = delete;

    explicit operator bool() const { return static_cast<bool>(file); }

    [[nodiscard]] bool commit(std::string_view content);

private:
    old_file policy;
    std::string final_path;
    std::string staging_path;
    open_file file;
    bool committed = false;
};

} // namespace zovar
