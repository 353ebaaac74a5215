#pragma once

#include "whole_game/chance.h"
#include "zovar/position.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zovar {

/// Whether the game is waiting for a command, and not for the answer to a prompt.
bool at_command_prompt();

/// Types at random, but with enough sense to get somewhere: it mostly heads for stairs, stores, objects and
/// creatures, tries every command on the way, and mostly answers a prompt with something that it offers.
class random_player {
public:
    explicit random_player(std::uint32_t seed) : luck(seed) {}

    /// One or more keys for what the screen shows now.
    std::string next_keys();

private:
    std::string command();
    std::string travel();
    std::string overcome(position obstacle, direction way);
    std::string answer();
    std::string haggle();
    char any_key();
    direction aim();
    void choose_destination();

    chance luck;
    std::vector<position> route;
};

} // namespace zovar
