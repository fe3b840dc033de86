/*
 * Escapes text for URLs and compares ASCII text without regard to case. The two encoders share
 * appendEscaped() and differ in what they let through: "a b/c" becomes "a%20b%2Fc" in
 * percentEncode() but "a%20b/c" in encodeRequestTarget().
 */
#include "net/UrlText.h"

namespace pq {
namespace {

const char kHex[] = "0123456789ABCDEF";

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool isDelimiter(unsigned char c) {
    switch (c) {
    case ':':
    case '/':
    case '?':
    case '#':
    case '[':
    case ']':
    case '@':
    case '!':
    case '$':
    case '&':
    case '\'':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case ';':
    case '=':
    // An existing %20 stays as it is instead of becoming %2520; a lone % also passes unchanged.
    case '%': return true;
    default: return false;
    }
}

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// c must be unsigned: the byte 0xC3 gives the digits C and 3, while a negative char would index
// before kHex.
void appendEscaped(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

} // namespace

std::string percentEncode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (isUnreserved(c))
            out += static_cast<char>(c);
        else
            appendEscaped(out, c);
    }
    return out;
}

bool encodeRequestTarget(std::string_view text, std::string& out) {
    std::string encoded;
    encoded.reserve(text.size());
    for (unsigned char c : text) {
        // A carriage return or line feed let through here could end the request line early.
        if (c < 0x20 || c == 0x7F) return false;
        if (isUnreserved(c) || isDelimiter(c))
            encoded += static_cast<char>(c);
        else
            appendEscaped(encoded, c);
    }
    out = std::move(encoded);
    return true;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // Keeps text[i] in range below; an empty prefix matches any text.
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (lowered(text[i]) != lowered(prefix[i])) return false;
    return true;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && startsWithIgnoringCase(a, b);
}

} // namespace pq
