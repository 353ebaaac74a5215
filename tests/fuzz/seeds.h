#pragma once

#include <string>
#include <vector>

namespace zovar {

/// Writes inputs beside the program, and adds them to the command line that libFuzzer is about to read.
void offer_seeds(int& argc, char**& argv, const std::vector<std::string>& seeds);

} // namespace zovar
