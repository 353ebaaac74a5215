#pragma once

#include <csignal>
#include <initializer_list>

namespace zovar {

inline sigset_t signal_set(std::initializer_list<int> signals)
{
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : signals)
        sigaddset(&set, signal);
    return set;
}

/// Holds signals back while it lives. A wait under `mask_before` lets them in, so that none can slip between
/// a look at the flags and the sleep.
class held_signals {
public:
    held_signals(std::initializer_list<int> signals)
    {
        const sigset_t held = signal_set(signals);
        sigprocmask(SIG_BLOCK, &held, &before);
    }
    ~held_signals() { sigprocmask(SIG_SETMASK, &before, nullptr); }
    held_signals(const held_signals&) = delete;
    held_signals& operator=(const held_signals&) = delete;

    [[nodiscard]] const sigset_t* mask_before() const { return &before; }

private:
    sigset_t before{};
};

/// Gives a signal another handler while it lives.
class scoped_handler {
public:
    scoped_handler(int signal, void (*handler)(int)) : number(signal)
    {
        struct sigaction action{};
        action.sa_handler = handler;
        action.sa_flags = SA_RESTART;
        sigaction(number, &action, &before);
    }
    ~scoped_handler() { sigaction(number, &before, nullptr); }
    scoped_handler(const scoped_handler&) = delete;
    scoped_handler& operator=(const scoped_handler&) = delete;

private:
    int number;
    struct sigaction before{};
};

} // namespace zovar
