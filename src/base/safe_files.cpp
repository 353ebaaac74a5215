#include "base/safe_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace zovar {
namespace {

constexpr int NOT_OPEN = -1;
constexpr mode_t AS_THE_UMASK_ALLOWS = 0666;

/// Repeats a system call for as long as signals cut it short.
auto uninterrupted(auto call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

std::filesystem::path directory_of(const std::string& path)
{
    return std::filesystem::path(path).remove_filename() / ".";
}

/// Where a name leads, so that replacing a file behind a link leaves the link in place.
std::string real_path(const std::string& path)
{
    std::error_code missing;
    const std::filesystem::path target = std::filesystem::canonical(path, missing);
    return missing ? path : target.string();
}

bool may_take_name(const std::string& path, old_file policy)
{
    struct stat found{};
    if (lstat(path.c_str(), &found) != 0)
        return errno == ENOENT && !path.empty();
    return policy == old_file::replace && S_ISREG(found.st_mode);
}

bool rename_file(const std::string& from, const std::string& to, old_file policy)
{
    if (policy == old_file::keep) {
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        // Some file systems cannot look and rename in one step, and have to do it in two.
        if (file_exists(to))
            return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace

bool file_exists(const std::string& path)
{
    struct stat found{};
    return lstat(path.c_str(), &found) == 0;
}

// Without O_NONBLOCK, a name that belongs to a pipe would hang the game.
open_file::open_file(const std::string& path, int flags)
    : descriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, AS_THE_UMASK_ALLOWS))
{
}

open_file::~open_file()
{
    if (*this)
        ::close(descriptor);
}

void open_file::lock() const
{
    const bool only_reads = (fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDONLY;
    uninterrupted([&] { return flock(descriptor, only_reads ? LOCK_SH : LOCK_EX); });
}

std::optional<std::string> open_file::read(std::size_t limit) const
{
    struct stat status{};
    if (fstat(descriptor, &status) != 0)
        return std::nullopt;

    std::string content(std::min(static_cast<std::size_t>(status.st_size), limit), '\0');
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t count = uninterrupted([&] {
            return pread(descriptor, &content[done], content.size() - done, static_cast<off_t>(done));
        });
        if (count <= 0)
            return std::nullopt;
        done += count;
    }
    return content;
}

bool open_file::write(std::string_view bytes, std::size_t offset) const
{
    while (!bytes.empty()) {
        const ssize_t count = uninterrupted(
            [&] { return pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset)); });
        if (count <= 0)
            return false;
        bytes.remove_prefix(count);
        offset += count;
    }
    return true;
}

bool open_file::sync() const
{
    // EINVAL says that this sort of file has no disk to wait for.
    return uninterrupted([&] { return fsync(descriptor); }) == 0 || errno == EINVAL;
}

bool open_file::rewrite(std::string_view before, std::string_view after) const
{
    // The file grows first, so that a full disk shows before anything old is touched.
    if (write(after.substr(before.size()), before.size()) && write(after.substr(0, before.size()), 0) &&
        sync())
        return true;
    std::ignore = ftruncate(descriptor, std::ssize(before));
    std::ignore = write(before, 0);
    return false;
}

staged_file::staged_file(const std::string& path, old_file old)
    : policy(old), final_path(real_path(path)), staging_path(directory_of(final_path) / ".zovar-XXXXXX"),
      file(may_take_name(final_path, policy) ? mkostemp(staging_path.data(), O_CLOEXEC) : NOT_OPEN)
{
}

staged_file::~staged_file()
{
    if (file && !committed)
        unlink(staging_path.c_str());
}

bool staged_file::commit(std::string_view content)
{
    committed = file.write(content, 0) && file.sync() && rename_file(staging_path, final_path, policy);
    if (committed) // the new name is part of the directory, which reaches the disk on its own account
        std::ignore = open_file(directory_of(final_path), O_RDONLY).sync();
    return committed;
}

} // namespace zovar
