/*
 * Walks the format once, copying plain text and parsing each conversion into a Spec. The
 * argument's kind is then checked and a small printf format is rebuilt with a length modifier that
 * matches the C type really passed, so snprintf never sees the caller's own format. Refused
 * conversions are logged and copied as written. The result is cut at the length limit and at the
 * first zero byte.
 */
#include "base/Format.h"

#include "base/Log.h"

#include <algorithm>
#include <cstdio>

namespace pq {
namespace {

// Widths and precisions beyond the output limit cannot change the visible text.
constexpr int kMaxFieldWidth = static_cast<int>(kFormatMaxLength);

// A width or precision of -1 means it was not written, which differs from 0: "%.0f" prints no
// decimals, while "%f" prints six.
struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    char conversion = 0;
};

bool isFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}
bool isLengthModifier(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't';
}
bool isIntegerConversion(char c) {
    return c == 'd' || c == 'i' || c == 'u' || c == 'o' || c == 'x' || c == 'X' || c == 'c';
}
bool isFloatingConversion(char c) {
    return c == 'f' || c == 'F' || c == 'e' || c == 'E' || c == 'g' || c == 'G' || c == 'a' ||
           c == 'A';
}

// Reads a decimal field; false when it is not there.
bool readNumber(std::string_view format, size_t& i, int& out) {
    // On false neither i nor out has changed, so the caller's default stays in place.
    if (i >= format.size() || format[i] < '0' || format[i] > '9') return false;
    long value = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        // Clamping at each digit keeps long digit runs from overflowing: 99999 goes 9, 99, 999,
        // 4095, 4095.
        value = std::min<long>(value * 10 + (format[i] - '0'), kMaxFieldWidth);
        ++i;
    }
    out = static_cast<int>(value);
    return true;
}

// A printf conversion for exactly one value whose C type the caller picks.
std::string cSpec(const Spec& spec, const char* length, char conversion) {
    // With flag '-', width 8, length "ll" and conversion 'd' this builds "%-8lld".
    std::string s = "%" + spec.flags;
    if (spec.width >= 0) s += std::to_string(spec.width);
    if (spec.precision >= 0) s += "." + std::to_string(spec.precision);
    s += length;
    s += conversion;
    return s;
}

template <typename T>
void appendC(std::string& out, const std::string& cformat, T value) {
    char buffer[kFormatMaxLength + 64];
    int n = std::snprintf(buffer, sizeof buffer, cformat.c_str(), value);
    // snprintf returns the length of the full text, even when it did not fit. "%.4095f" of 1e300
    // needs 4397 characters but only 4158 are stored, so the smaller number is appended.
    if (n > 0) out.append(buffer, std::min<size_t>(static_cast<size_t>(n), sizeof buffer - 1));
}

void appendText(std::string& out, const Spec& spec, std::string_view text) {
    // Precision cuts before the padding is worked out: "%5.2s" of "abc" keeps "ab" and adds three
    // spaces. Both count bytes, not characters.
    if (spec.precision >= 0) text = text.substr(0, static_cast<size_t>(spec.precision));
    size_t pad = spec.width > 0 && static_cast<size_t>(spec.width) > text.size()
                     ? static_cast<size_t>(spec.width) - text.size()
                     : 0;
    bool left = spec.flags.find('-') != std::string::npos;
    if (!left) out.append(pad, ' ');
    out.append(text);
    if (left) out.append(pad, ' ');
}

// An int of -1 gives 0xFFFFFFFF, a 64-bit -1 gives sixteen f digits, and a short is widened to 32
// bits as well.
uint64_t asUnsignedBits(const FormatArg& arg) {
    if (arg.kind() == FormatArg::Kind::Unsigned) return arg.asUnsigned();
    // A negative int shows as its own width in two's complement, as the C library shows it.
    if (arg.bytes() <= 4) return static_cast<uint32_t>(arg.asSigned());
    return static_cast<uint64_t>(arg.asSigned());
}

// Fills one conversion; false when the argument does not fit it.
bool convert(std::string& out, const Spec& spec, const FormatArg& arg) {
    using Kind = FormatArg::Kind;
    // Every refusal returns before anything is appended, so the caller can add the conversion as
    // written without leftovers in front of it.
    char c = spec.conversion;
    bool integer = arg.kind() == Kind::Signed || arg.kind() == Kind::Unsigned;
    if (c == 's') {
        if (arg.kind() != Kind::Text) return false;
        appendText(out, spec, arg.asText());
        return true;
    }
    if (isIntegerConversion(c)) {
        if (!integer) return false;
        if (c == 'c') {
            // Only the low byte is kept: 321 is 0x141, which prints as 'A'.
            appendC(out, cSpec(spec, "", 'c'), static_cast<int>(asUnsignedBits(arg) & 0xFF));
        } else if (c == 'd' || c == 'i') {
            long long v = arg.kind() == Kind::Signed ? arg.asSigned()
                                                     : static_cast<long long>(arg.asUnsigned());
            // The value is widened to 64 bits, so "ll" fits whatever integer type was passed.
            appendC(out, cSpec(spec, "ll", 'd'), v);
        } else {
            appendC(out, cSpec(spec, "ll", c),
                    static_cast<unsigned long long>(asUnsignedBits(arg)));
        }
        return true;
    }
    if (isFloatingConversion(c)) {
        double v = 0;
        // Integers are accepted here, so "%.1f" of 3 gives "3.0"; the reverse, a double for "%d",
        // is refused.
        if (arg.kind() == Kind::Floating)
            v = arg.asFloating();
        else if (arg.kind() == Kind::Signed)
            v = static_cast<double>(arg.asSigned());
        else if (arg.kind() == Kind::Unsigned)
            v = static_cast<double>(arg.asUnsigned());
        else
            return false;
        appendC(out, cSpec(spec, "", c), v);
        return true;
    }
    return false;
}

} // namespace

std::string formatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    size_t next = 0;
    size_t i = 0;
    while (i < format.size() && out.size() < kFormatMaxLength) {
        char ch = format[i];
        if (ch != '%') {
            out += ch;
            ++i;
            continue;
        }
        // Remembers where the percent sign stands, so that a refused conversion can be copied
        // whole.
        size_t start = i++;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Spec spec;
        while (i < format.size() && isFlag(format[i]))
            spec.flags += format[i++];
        bool starred = false;
        if (i < format.size() && format[i] == '*')
            starred = true, ++i;
        else
            readNumber(format, i, spec.width);
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (i < format.size() && format[i] == '*')
                starred = true, ++i;
            else if (!readNumber(format, i, spec.precision))
                spec.precision = 0;
        }
        // Length modifiers are skipped because the argument carries its own size.
        while (i < format.size() && isLengthModifier(format[i]))
            ++i;
        if (i < format.size()) spec.conversion = format[i++];
        std::string_view written = format.substr(start, i - start);

        // Only the last test consumes an argument. "%n", a star or a missing argument leaves next
        // alone, while a type mismatch uses its argument up: "%d %s" with "a" and "b" gives "%d
        // b".
        const char* refusal = nullptr;
        if (spec.conversion == 'n')
            refusal = "a write-back conversion";
        else if (starred)
            refusal = "a width taken from the arguments";
        else if (next >= args.size())
            refusal = "no argument left";
        else if (!convert(out, spec, args[next++]))
            refusal = "an argument of another type";
        if (refusal != nullptr) {
            logWarn("text", "format conversion '", written, "' at ", start,
                    " left as written: ", refusal);
            out.append(written);
        }
    }
    // The loop checks the limit only between steps, so one conversion can overshoot it.
    if (out.size() > kFormatMaxLength) out.resize(kFormatMaxLength);
    // A "%c" filled with 0 puts a zero byte into the text, which then ends there.
    if (size_t zero = out.find('\0'); zero != std::string::npos) out.resize(zero);
    return out;
}

} // namespace pq

std::string itoa(int value) {
    return Format("%d", value);
}
