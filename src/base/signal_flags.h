#pragma once

#include <atomic>
#include <csignal>

// A signal may arrive in the middle of anything, so its handler only raises one of these flags.
// The game looks at them where it is safe to: when it waits for a key, and between turns.
namespace zovar {

/// SIGINT has arrived and has not been dealt with.
inline volatile std::sig_atomic_t interrupt_requested = 0;

/// SIGHUP or SIGTERM has arrived: from now on the input counts as ended.
inline volatile std::sig_atomic_t hangup_received = 0;

inline constexpr int SIGNALS_ARMED = -1;

/// Each mask that is in force adds one. Under a mask, SIGINT and SIGFPE are only counted.
inline std::atomic<int> signal_state = SIGNALS_ARMED;

/// Masks SIGINT and SIGFPE while it lives.
class signal_mask {
public:
    signal_mask() { ++signal_state; }
    ~signal_mask() { --signal_state; }
    signal_mask(const signal_mask&) = delete;
    signal_mask& operator=(const signal_mask&) = delete;
};

} // namespace zovar
