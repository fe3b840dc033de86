#pragma once
/// printf-style text building for paths, labels and numbers. Formats come from downloadable
/// text files and the server, so the formatter knows the type of every argument it was given:
/// a conversion is filled only by a passed argument of a fitting type, `%n` is never honoured,
/// and a conversion without such an argument stays in the text as written.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace pq {

/// One argument of `Format`, with its type kept.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Floating, Text };

    template <typename T>
    requires std::is_integral_v<T> && std::is_signed_v<T> FormatArg(T v)
        : kind_(Kind::Signed), bytes_(sizeof(T)), signed_(v) {}
    template <typename T>
    requires std::is_integral_v<T> && std::is_unsigned_v<T> &&
        (!std::is_same_v<T, bool>)FormatArg(T v)
        : kind_(Kind::Unsigned), bytes_(sizeof(T)), unsigned_(v) {}
    FormatArg(bool v) : kind_(Kind::Signed), signed_(v ? 1 : 0) {}
    FormatArg(double v) : kind_(Kind::Floating), floating_(v) {}
    FormatArg(float v) : kind_(Kind::Floating), floating_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v != nullptr ? v : "(null)") {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}

    Kind kind() const { return kind_; }
    /// Size of the integer type that was passed, so that `%x` of a negative int shows 32 bits.
    int bytes() const { return bytes_; }
    int64_t asSigned() const { return signed_; }
    uint64_t asUnsigned() const { return unsigned_; }
    double asFloating() const { return floating_; }
    std::string_view asText() const { return text_; }

private:
    Kind kind_;
    int bytes_ = 8;
    union {
        int64_t signed_;
        uint64_t unsigned_;
        double floating_;
    };
    std::string_view text_;
};

/// The longest text `Format` returns; longer output is cut.
inline constexpr size_t kFormatMaxLength = 4095;

std::string formatArgs(std::string_view format, std::span<const FormatArg> args);

} // namespace pq

/// The formatted text, at most 4,095 characters.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const pq::FormatArg list[] = {pq::FormatArg(args)..., pq::FormatArg(0)};
    return pq::formatArgs(format, std::span<const pq::FormatArg>(list, sizeof...(Args)));
}

/// The decimal text of an int.
std::string itoa(int value);
