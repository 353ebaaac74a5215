/*
 * Holds both ends of a pseudo-terminal, so that a test can play the terminal while a child process
 * has the other end. Bytes go through the terminal's end, and the modes are read from the
 * program's end. That second end stays open here until destruction, so the last output and the
 * modes can still be read after the program has gone.
 */
#include "programs/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>
#include <utmp.h>

#include <array>
#include <system_error>
#include <utility>

namespace zovar {
namespace {

void check(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

pseudo_terminal::pseudo_terminal(terminal_size size)
{
    check(openpty(&terminal_end, &program_end, nullptr, nullptr, nullptr) == 0, "openpty");
    // A copy of this end in any program would keep the line from ever hanging up.
    fcntl(terminal_end, F_SETFD, FD_CLOEXEC);
    resize(size);
}

pseudo_terminal::~pseudo_terminal()
{
    hang_up();
    close(program_end);
}

void pseudo_terminal::adopt() const
{
    login_tty(program_end);
}

void pseudo_terminal::type(std::string_view keys) const
{
    // A write that takes only some of the keys counts as a failure too.
    check(write(terminal_end, keys.data(), keys.size()) == std::ssize(keys), "typing");
}

std::string pseudo_terminal::receive(std::chrono::milliseconds patience) const
{
    pollfd line{.fd = terminal_end, .events = POLLIN, .revents = 0};
    // With a patience of 0 this looks once and returns at once. An error from poll also gives an
    // empty text.
    if (poll(&line, 1, static_cast<int>(patience.count())) <= 0)
        return {};
    std::array<char, 4096> block{};
    const ssize_t count = read(terminal_end, block.data(), block.size());
    check(count >= 0, "receiving");
    return {block.data(), static_cast<std::size_t>(count)};
}

void pseudo_terminal::resize(terminal_size size) const
{
    winsize window{};
    window.ws_row = size.rows;
    window.ws_col = size.cols;
    check(ioctl(terminal_end, TIOCSWINSZ, &window) == 0, "resizing");
}

void pseudo_terminal::hang_up()
{
    // The number is replaced by -1 so that the destructor, after an earlier hang-up, does not
    // close a descriptor that has since been given to something else.
    if (terminal_end >= 0)
        close(std::exchange(terminal_end, -1));
}

termios pseudo_terminal::modes() const
{
    termios current{};
    check(tcgetattr(program_end, &current) == 0, "tcgetattr");
    return current;
}

} // namespace zovar
