#pragma once

#include "zovar/fixed_text.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// How the save and score files hold their values. `field_writer` and `field_reader` are called in the same
// way, so one list of a record's fields serves both directions.
namespace zovar {

/// The first three bytes of either file.
struct file_version {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t patch = 0;

    friend constexpr auto operator<=>(file_version, file_version) = default;
};

inline constexpr file_version CURRENT_VERSION{5, 5, 4};
inline constexpr std::size_t VERSION_SIZE = 3;

std::string version_bytes(file_version version);

/// The version of a file that is long enough to have one.
file_version version_of(std::string_view file);

/// The key, and then each byte combined by exclusive-or with the one stored before it.
std::string chained(std::uint8_t key, std::string_view plain);

/// The plain bytes of a chain that begins with its key.
std::string unchained(std::string_view chain);

template <typename Value>
concept plain_number = std::is_integral_v<Value> || std::is_enum_v<Value>;

/// Numbers go out at their own width, low byte first; a text ends with a NUL.
class field_writer {
public:
    template <typename... Fields>
    void operator()(const Fields&... fields)
    {
        (put(fields), ...);
    }

    /// A yes or no that takes two bytes.
    void wide_flag(bool flag) { put(static_cast<std::uint16_t>(flag)); }

    /// A number that says how many records follow.
    void count(plain_number auto number, int /*least*/, int /*most*/) { put(number); }

    /// A text filled up with NULs, so that it always takes its capacity and one byte more.
    template <std::size_t Capacity>
    void padded(const fixed_text<Capacity>& text)
    {
        written += text.view();
        written.append(Capacity + 1 - text.size(), '\0');
    }

    [[nodiscard]] const std::string& bytes() const { return written; }

private:
    void put(plain_number auto number)
    {
        for (std::size_t byte = 0; byte < sizeof number; ++byte)
            written += static_cast<char>(static_cast<std::uint32_t>(number) >> 8 * byte);
    }

    template <std::size_t Capacity>
    void put(const fixed_text<Capacity>& text)
    {
        written += text.view().substr(0, text.view().find('\0'));
        written += '\0';
    }

    template <typename Value, std::size_t Size>
    void put(const std::array<Value, Size>& values)
    {
        for (const Value& value : values)
            put(value);
    }

    std::string written;
};

/// Reads what `field_writer` wrote. After its first failure it stays failed, and reads only zeros.
class field_reader {
public:
    explicit field_reader(std::string_view bytes) : unread(bytes) {}

    template <typename... Fields>
    void operator()(Fields&... fields)
    {
        (get(fields), ...);
    }

    template <plain_number Number>
    Number next()
    {
        std::uint32_t value = 0;
        for (int shift = 0; const unsigned char byte : take(sizeof(Number))) {
            value |= std::uint32_t{byte} << shift;
            shift += 8;
        }
        return static_cast<Number>(value);
    }

    void wide_flag(bool& flag) { flag = next<std::uint16_t>() != 0; }

    /// Whatever the file says, the number ends up within its limits.
    template <plain_number Number>
    void count(Number& number, int least, int most)
    {
        get(number);
        if (!require(number >= least && number <= most))
            number = static_cast<Number>(least);
    }

    template <std::size_t Capacity>
    void padded(fixed_text<Capacity>& text)
    {
        const std::string_view field = take(Capacity + 1);
        text = field.substr(0, field.find('\0'));
    }

    /// Fails unless the condition holds, and says whether all is still well.
    bool require(bool condition)
    {
        if (!condition) {
            sound = false;
            unread = {};
        }
        return sound;
    }

    [[nodiscard]] bool ok() const { return sound; }

private:
    std::string_view take(std::size_t size)
    {
        if (!require(size <= unread.size()))
            return {};
        const std::string_view taken = unread.substr(0, size);
        unread.remove_prefix(size);
        return taken;
    }

    template <plain_number Number>
    void get(Number& number)
    {
        number = next<Number>();
    }

    template <std::size_t Capacity>
    void get(fixed_text<Capacity>& text)
    {
        const std::size_t length = unread.find('\0');
        if (require(length <= Capacity))
            text = take(length + 1).substr(0, length);
    }

    template <typename Value, std::size_t Size>
    void get(std::array<Value, Size>& values)
    {
        for (Value& value : values)
            get(value);
    }

    std::string_view unread;
    bool sound = true;
};

} // namespace zovar
