#include "protocol/purchase/PaymentQuery.h"

#include "net/Scrambler.h"
#include "net/UrlText.h"

#include <charconv>

namespace pq::recharge {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]), low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string pair(std::string_view key, const Parameters& parameters) {
    auto found = parameters.find(std::string(key));
    return std::string(key) + "=" +
           (found == parameters.end() ? std::string() : percentEncode(found->second));
}

} // namespace

std::string orderAddress(std::string_view prefix, const Parameters& parameters) {
    std::string address(prefix);
    bool first = true;
    for (const auto& [key, value] : parameters) {
        const std::string piece = key + "=" + percentEncode(value);
        if (piece.size() >= kMaxOrderPairBytes) return {};
        if (!first) address += '&';
        address += piece;
        first = false;
    }
    if (address.size() >= kMaxOrderBytes) return {};
    return address;
}

std::string joinQuery(std::span<const std::string_view> keys, const Parameters& parameters) {
    std::string query;
    for (std::string_view key : keys) {
        if (!query.empty()) query += '&';
        query += pair(key, parameters);
    }
    return query;
}

std::optional<Parameters> parseQuery(std::string_view query) {
    Parameters parameters;
    while (!query.empty()) {
        const size_t end = query.find('&');
        std::string_view piece = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (piece.empty()) continue;
        const size_t equals = piece.find('=');
        if (equals == std::string_view::npos || equals == 0) return std::nullopt;
        std::optional<std::string> value = percentDecode(piece.substr(equals + 1));
        if (!value) return std::nullopt;
        if (!parameters.emplace(std::string(piece.substr(0, equals)), std::move(*value)).second)
            return std::nullopt;
    }
    return parameters;
}

std::string hexPairs(std::span<const uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) out += ',';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

std::optional<std::vector<uint8_t>> fromHexPairs(std::string_view text) {
    std::vector<uint8_t> bytes;
    if (text.empty()) return bytes;
    // "XX" then ",XX" for each further byte.
    if ((text.size() + 1) % 3 != 0) return std::nullopt;
    bytes.reserve((text.size() + 1) / 3);
    for (size_t i = 0; i < text.size(); i += 3) {
        if (i > 0 && text[i - 1] != ',') return std::nullopt;
        const int high = hexValue(text[i]), low = hexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::string webKey(std::string_view query, std::string_view scramblerKey) {
    return hexPairs(scramble(
        std::span(reinterpret_cast<const uint8_t*>(query.data()), query.size()), scramblerKey));
}

std::optional<std::string> queryOfWebKey(std::string_view key, std::string_view scramblerKey) {
    std::optional<std::vector<uint8_t>> bytes = fromHexPairs(key);
    if (!bytes || bytes->size() < 2) return std::nullopt;
    std::vector<uint8_t> plain = unscramble(*bytes, scramblerKey);
    if (plain.empty()) return std::nullopt;
    std::string query;
    query.reserve(plain.size());
    for (uint8_t byte : plain) {
        if (byte < 0x20 || byte > 0x7E) return std::nullopt;
        query += static_cast<char>(byte);
    }
    return query;
}

bool isCallbackHost(std::string_view host) {
    if (host.empty() || host.size() > 63) return false;
    for (char c : host) {
        const bool fits = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!fits) return false;
    }
    return host.front() != '.' && host.front() != '-';
}

bool isCallbackPort(std::string_view port) {
    if (port.empty() || port.size() > 5) return false;
    int value = 0;
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    return error == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535;
}

bool isLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "::1" || host == "[::1]" || host.starts_with("127.");
}

} // namespace pq::recharge
