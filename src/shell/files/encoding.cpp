/*
 * Converts a file version to and from its three bytes, and hides a body behind a running
 * exclusive-or that needs no separately kept key.
 */
#include "shell/files/encoding.h"

#include <functional>
#include <numeric>

namespace zovar {

std::string version_bytes(file_version version)
{
    field_writer file;
    file(version.major, version.minor, version.patch);
    return file.bytes();
}

file_version version_of(std::string_view file)
{
    file_version version;
    field_reader{file}(version.major, version.minor, version.patch);
    return version;
}

std::string chained(std::uint8_t key, std::string_view plain)
{
    std::string chain(1, static_cast<char>(key));
    chain += plain;
    // Key 5 before plain bytes 3 and 6 gives 5, 6, 0.
    std::partial_sum(chain.begin(), chain.end(), chain.begin(), std::bit_xor<char>());
    return chain;
}

std::string unchained(std::string_view chain)
{
    std::string plain(chain);
    // The first byte is copied unchanged, so it is the key and is dropped.
    std::adjacent_difference(chain.begin(), chain.end(), plain.begin(), std::bit_xor<char>());
    return plain.erase(0, 1);
}

} // namespace zovar
