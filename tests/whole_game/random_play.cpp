// Plays whole games with random keys, and stops at the first thing that must never be.
//
//     random_play SEED KEYS [FILE]
//
// The same seed plays the same games in every build; FILE gets the last save, so that builds can be compared.

#include "base/text.h"
#include "support/scratch_directory.h"
#include "whole_game/campaign.h"

#include <fmt/printf.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv)
try {
    using namespace zovar;
    if (argc < 3) {
        std::fputs("Usage: random_play SEED KEYS [FILE]\n", stderr);
        return EXIT_FAILURE;
    }

    // Said first, since a sanitizer or an assertion leaves no time to say it afterwards.
    fmt::fprintf(stderr, "To replay this: random_play %s %s\n", argv[1], argv[2]);
    const campaign_record record = play_campaign(leading_number(argv[1]), leading_number(argv[2]));
    fmt::fprintf(stderr, "%d keys, %d runs of the program, %d deaths, down to level %d\n", record.keys,
                 record.runs, record.deaths, record.deepest);
    if (argc > 3)
        write_file(argv[3], record.last_save);
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    std::fputs(fault.what(), stderr);
    return EXIT_FAILURE;
}
