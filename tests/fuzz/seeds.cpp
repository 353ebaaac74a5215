/*
 * Stores each seed in its own numbered file and hands libFuzzer one option listing their paths,
 * separated by commas.
 */
#include "fuzz/seeds.h"

#include "base/format.h"
#include "support/scratch_directory.h"

namespace zovar {

void offer_seeds(int& argc, char**& argv, const std::vector<std::string>& seeds)
{
    // Static, as is the argument list, because argv points into both after the return.
    static std::string option = "-seed_inputs=";
    for (int number = 0; const std::string& seed : seeds) {
        const std::string path = format_text("%s.seed-%d", argv[0], ++number);
        write_file(path, seed);
        option += path + ',';
    }
    option.pop_back();

    static std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.end(), {option.data(), nullptr});
    argv = arguments.data();
    ++argc;
}

} // namespace zovar
