// An input is a score file whose entries are not chained: the version, and then for each its key and its
// plain bytes.

#include "fuzz/seeds.h"
#include "shell/files/encoding.h"
#include "shell/files/score_table.h"
#include "terminal/screen.h"

#include <algorithm>

namespace zovar {
namespace {

/// The file with something done to each of its entries, and to the stump of one at its end.
std::string with_each_entry(std::string file, auto change)
{
    for (std::size_t at = VERSION_SIZE; at < file.size(); at += SCORE_ENTRY_SIZE)
        file.replace(at, SCORE_ENTRY_SIZE, change(file.substr(at, SCORE_ENTRY_SIZE)));
    return file;
}

score_rec entry_with(std::int32_t points, std::string_view cause)
{
    score_rec entry{.points = points, .level = 7};
    entry.name = "Fuzzy";
    entry.killed_by = cause;
    return entry;
}

std::string seed_scores()
{
    std::string file;
    for (const score_rec& entry :
         {entry_with(900, "Kobold"), entry_with(50, SAVED_BY_COMMAND), entry_with(0, "")})
        file = with_score(file, entry);
    return with_each_entry(file, [](const std::string& chain) { return chain.front() + unchained(chain); });
}

void list_and_enter(const std::string& file)
{
    const auto before = decode_scores(file);
    for (int rank = 0; const score_rec& entry : before.value_or(std::vector<score_rec>()))
        write_at(score_line(++rank, entry), {2, 0});

    // A new entry may take the place of one, but never shortens the file.
    const std::string changed = with_score(file, entry_with(100, "Quitting"));
    const auto after = decode_scores(changed);
    if (changed.size() < file.size() ||
        (before ? after.value().size() > before->size() + 1 : changed != file))
        std::abort();
}

} // namespace
} // namespace zovar

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zovar::offer_seeds(*argc, *argv, {zovar::seed_scores()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zovar;
    list_and_enter(with_each_entry({data, data + size}, [](const std::string& entry) {
        return chained(entry.front(), entry.substr(1));
    }));
    return 0;
}
