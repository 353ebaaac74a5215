#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zovar {

using command_words = std::vector<std::string>;

/// Waits for something that another process brings about, long enough for the busiest machine.
bool eventually(const std::function<bool()>& condition);

/// A running program, which does not outlive this.
class child_process {
public:
    /// `prepare` runs in the new process, just before the program does.
    explicit child_process(command_words command, const std::function<void()>& prepare = [] {});
    ~child_process();
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    [[nodiscard]] pid_t id() const { return process; }
    void send(int signal) const;
    bool has_ended();

    /// Waits for the end, and tells the status as a shell would; nothing if it does not come.
    std::optional<int> exit_status();

private:
    pid_t process;
    std::optional<int> status;
};

/// Runs a shell command, and returns what it prints.
std::string output_of(const std::string& command);

} // namespace zovar
