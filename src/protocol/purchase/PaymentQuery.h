#pragma once
/// The addresses of the payment service, formed the same way by the client that asks and by the
/// local service that answers: the card order's query, the web entry's scrambled key (the query
/// scrambled under the shared key, as upper-case hexadecimal pairs separated by ","), and the
/// checks both ends make on a callback host and port.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pq::recharge {

/// The order address holds at most this many bytes, and each key=value pair under the second;
/// an order that would not fit is refused rather than cut.
inline constexpr size_t kMaxOrderBytes = 512;
inline constexpr size_t kMaxOrderPairBytes = 256;

/// The keys of a card order and of the web entry's query, in the order the service reads them.
inline constexpr std::string_view kOrderKeys[] = {"agent",   "app_name", "card_amt",  "card_medium",
                                                  "card_no", "card_pwd", "channel",   "ip",
                                                  "pay_amt", "port",     "user_token"};
inline constexpr std::string_view kWebKeys[] = {"app_name",   "ip",      "port",
                                                "user_token", "channel", "money"};

using Parameters = std::map<std::string, std::string>;

/// `prefix` followed by every parameter as key=value in key order, "&" between them, each
/// value percent-encoded; empty when a pair or the whole would exceed its bound.
std::string orderAddress(std::string_view prefix, const Parameters& parameters);

/// Key=value pairs joined by "&" in the given order, each value percent-encoded; a key missing
/// from the parameters is sent empty.
std::string joinQuery(std::span<const std::string_view> keys, const Parameters& parameters);
/// A query's pairs with their values percent-decoded; empty for a malformed query (a pair
/// without "=", a broken escape, a key given twice).
std::optional<Parameters> parseQuery(std::string_view query);

/// Bytes as upper-case hexadecimal pairs separated by ",".
std::string hexPairs(std::span<const uint8_t> bytes);
/// The inverse; empty for text that is not such pairs.
std::optional<std::vector<uint8_t>> fromHexPairs(std::string_view text);

/// The web entry's key for a query, and the query back from a key (empty when the key does not
/// unscramble to printable text).
std::string webKey(std::string_view query, std::string_view scramblerKey);
std::optional<std::string> queryOfWebKey(std::string_view key, std::string_view scramblerKey);

/// A callback host the client may put into an order: a dotted IPv4 address or a host name of
/// letters, digits, '-' and '.', at most 63 bytes.
bool isCallbackHost(std::string_view host);
/// A decimal port 1..65535.
bool isCallbackPort(std::string_view port);
/// Whether an address names this machine (plain HTTP is sent only there).
bool isLoopbackHost(std::string_view host);

} // namespace pq::recharge
