/*
 * Starts a program by fork and exec, and follows it by polling, so that a program that hangs costs
 * a test its deadline and no more. The constructor returns in the parent alone; the child becomes
 * the program or exits. Once has_ended has reaped the child, the stored status keeps later calls
 * from signalling or awaiting a process number that may have passed to another process.
 */
#include "programs/child_process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <system_error>
#include <thread>

namespace zovar {
namespace {

using namespace std::chrono_literals;

constexpr auto DEADLINE = 60s;
constexpr auto LOOK_INTERVAL = 5ms;

// The statuses by which a shell reports these two.
constexpr int CANNOT_RUN = 127;
constexpr int KILLED_BY_SIGNAL = 128;

} // namespace

bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + DEADLINE;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(LOOK_INTERVAL);
    }
    return true;
}

child_process::child_process(command_words command, const std::function<void()>& prepare) : process(fork())
{
    if (process < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (process > 0)
        return;

    // The kernel kills the child when the thread that forked it ends, even if no destructor runs.
    // The setting outlasts execvp for an ordinary program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    prepare();
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // exit would run handlers and flush stream buffers that were copied from the parent.
    _exit(CANNOT_RUN);
}

child_process::~child_process()
{
    if (has_ended())
        return;
    send(SIGKILL);
    waitpid(process, nullptr, 0);
}

void child_process::send(int signal) const
{
    if (!status)
        kill(process, signal);
}

bool child_process::has_ended()
{
    int report = 0;
    // While the child runs, waitpid gives 0 and the status stays empty. An exit with 3 is kept as
    // 3, a death by SIGKILL as 128 + 9 = 137.
    if (!status && waitpid(process, &report, WNOHANG) == process)
        status = WIFEXITED(report) ? WEXITSTATUS(report) : KILLED_BY_SIGNAL + WTERMSIG(report);
    return status.has_value();
}

std::optional<int> child_process::exit_status()
{
    // The result can be ignored, because after a timeout the status is still empty.
    eventually([this] { return has_ended(); });
    return status;
}

std::string output_of(const std::string& command)
{
    std::FILE* const pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        throw std::system_error(errno, std::generic_category(), command);
    std::string output;
    std::array<char, BUFSIZ> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), pipe))
        output.append(block.data(), count);
    pclose(pipe);
    return output;
}

} // namespace zovar
