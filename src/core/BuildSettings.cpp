/*
 * Turns a JSON text into checked build settings and holds the one set in force. fromJson starts
 * from the defaults and passes each value through take, which overwrites a setting only when both
 * its type and its check are right, so one bad entry never costs the others. Parsing installs
 * nothing: a host hands the result to setBuildSettings, which also passes on the scrambler key.
 * Code elsewhere reads the shared set through buildSettings.
 */
#include "core/BuildSettings.h"

#include "base/Log.h"
#include "core/LocalFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace pq {

namespace {

constexpr size_t kMaxSettingsFileBytes = 1024 * 1024;
constexpr size_t kMaxLanguageBytes = 16;
constexpr size_t kMaxChannelBytes = 15;

using Json = nlohmann::json;

bool isLowerLetters(const std::string& text) {
    // True for an empty text as well, so the caller has to check the length itself.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A language code becomes part of file names, so it is letters and dashes only.
bool isLanguageCode(const std::string& text) {
    return !text.empty() && text.size() <= kMaxLanguageBytes &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
           });
}

bool isChannel(const std::string& text) {
    // An empty text passes, which matters because an empty channel is a meaningful setting. "1002"
    // passes; "10a" does not.
    return text.size() <= kMaxChannelBytes &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isPort(int port) {
    return port > 0 && port <= 65535;
}

bool isHost(const std::string& text) {
    // The refused characters are those that would end or split a host inside an address. Without a
    // colon in the host, directoryEndpoint can append ":port" unambiguously; "example.com:80" is
    // therefore refused, and so is an IPv6 literal.
    return !text.empty() && text.size() <= BuildSettings::kMaxHostBytes &&
           text.find_first_of(" /:?#\r\n\t") == std::string::npos;
}

// Reads one setting: a missing key is silent, a value of the wrong kind or failing the check
// is logged and ignored.
template <typename T, typename Check>
void take(const Json& json, const char* key, T& target, Check check, const char* rule) {
    auto it = json.find(key);
    if (it == json.end()) return;
    // The value is converted and checked in a local, so the target still holds its default on
    // every early return.
    T value{};
    try {
        value = it->get<T>();
    } catch (const Json::exception&) {
        logWarn("settings", "\"", key, "\" has the wrong type; default kept");
        return;
    }
    if (!check(value)) {
        logWarn("settings", "\"", key, "\" must be ", rule, "; default kept");
        return;
    }
    target = std::move(value);
}

const std::set<std::string>& knownKeys() {
    // Serves only the warning about unknown top-level keys. A new setting needs an entry here as
    // well as its own take call; with the entry missing it would still be read, but logged as
    // ignored.
    static const std::set<std::string> keys{
        "directoryHosts",      "directoryPort", "resourceBaseUrl",  "resourcePassKey",
        "resourceVersion",     "paymentHost",   "paymentPort",      "paymentOrderPath",
        "paymentWebEntryPath", "packageId",     "channelAgentCode", "agentCode",
        "scramblerKey",        "channel",       "language",         "imagePayloadOrder",
        "communityPages"};
    return keys;
}

BuildSettings& current() {
    // Built with the defaults on first use, so a read before any installation already finds a
    // complete set.
    static BuildSettings settings;
    return settings;
}

} // namespace

BuildSettings BuildSettings::fromJson(std::string_view text) {
    BuildSettings settings;
    // The last two arguments make a syntax error give a discarded value instead of an exception,
    // and let the parser skip comments.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false, true);
    if (json.is_discarded() || !json.is_object()) {
        logWarn("settings", "not a JSON object; defaults used");
        return settings;
    }
    for (const auto& [key, value] : json.items()) {
        if (!knownKeys().count(key)) logWarn("settings", "unknown setting \"", key, "\" ignored");
    }
    auto any = [](const auto&) { return true; };
    auto nonEmpty = [](const std::string& s) { return !s.empty(); };

    // The hosts go through a list so that its length can be checked. The list stays empty when the
    // key is missing or refused, so a size of 2 below means the pair was accepted; one bad host
    // rejects both.
    std::vector<std::string> hosts;
    take(
        json, "directoryHosts", hosts,
        [](const std::vector<std::string>& list) {
            return list.size() == 2 && isHost(list[0]) && isHost(list[1]);
        },
        "two host names of at most 63 bytes");
    if (hosts.size() == 2) settings.directoryHosts = {hosts[0], hosts[1]};
    take(json, "directoryPort", settings.directoryPort, isPort, "a port number");
    take(
        json, "resourceBaseUrl", settings.resourceBaseUrl,
        [](const std::string& url) {
            return url.starts_with("http://") && url.ends_with("/jovresource/");
        },
        "an http:// address ending in /jovresource/");
    take(json, "resourcePassKey", settings.resourcePassKey, nonEmpty, "a text");
    take(json, "resourceVersion", settings.resourceVersion, nonEmpty, "a text");
    take(json, "paymentHost", settings.paymentHost, isHost, "a host name");
    take(json, "paymentPort", settings.paymentPort, isPort, "a port number");
    take(json, "paymentOrderPath", settings.paymentOrderPath, nonEmpty, "a path");
    take(json, "paymentWebEntryPath", settings.paymentWebEntryPath, nonEmpty, "a path");
    take(json, "packageId", settings.packageId, nonEmpty, "a text");
    take(json, "channelAgentCode", settings.channelAgentCode, any, "a text");
    take(json, "agentCode", settings.agentCode, any, "a text");
    take(
        json, "scramblerKey", settings.scramblerKey,
        [](const std::string& key) {
            return key.size() == pq::kScramblerKeyLength && isLowerLetters(key);
        },
        "10 lower-case letters");
    take(json, "channel", settings.channel, isChannel, "at most 15 decimal digits");
    take(json, "language", settings.language, isLanguageCode, "a language code such as en");
    // Stays empty when the key is missing or refused. Only "reversed" needs acting on, since
    // Identity is already the default.
    std::string order;
    take(
        json, "imagePayloadOrder", order,
        [](const std::string& o) { return o == "identity" || o == "reversed"; },
        "identity or reversed");
    if (order == "reversed") settings.imagePayloadOrder = ImagePayloadOrder::Reversed;
    if (auto pages = json.find("communityPages"); pages != json.end() && pages->is_object()) {
        CommunityPages& c = settings.communityPages;
        // Only http and https pages are opened, so others are refused here already.
        auto isPage = [](const std::string& url) {
            // An empty address is accepted, so a file can state outright that there is no such
            // page.
            return url.empty() || url.starts_with("http://") || url.starts_with("https://");
        };
        auto isPageTable = [&](const std::map<std::string, std::string>& table) {
            // A table is taken or refused whole: one row with another scheme leaves the entire
            // table at its default.
            return std::all_of(table.begin(), table.end(),
                               [&](const auto& row) { return isPage(row.second); });
        };
        const char* rule = "an http:// or https:// address";
        take(*pages, "facebook", c.facebook, isPageTable, "bundle ids to addresses");
        take(*pages, "twitter", c.twitter, isPageTable, "bundle ids to addresses");
        // The pairs carry pointers because the loop copies each pair; writing through the pointer
        // reaches the settings being built.
        for (auto [key, target] : {std::pair{"sina", &c.sina},
                                   {"qq", &c.qq},
                                   {"publisherSina", &c.publisherSina},
                                   {"publisherQq", &c.publisherQq},
                                   {"forum", &c.forum},
                                   {"koreanPublisher", &c.koreanPublisher}})
            take(*pages, key, *target, isPage, rule);
        take(*pages, "publisherEdition", c.publisherEdition, any, "a bundle id");
        take(*pages, "forumEdition", c.forumEdition, any, "a bundle id");
    }
    return settings;
}

BuildSettings BuildSettings::fromFile(const std::string& path) {
    auto bytes = readLocalFile(path, kMaxSettingsFileBytes);
    if (!bytes) {
        logWarn("settings", "cannot read ", path, "; defaults used");
        return {};
    }
    return fromJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

std::string BuildSettings::directoryEndpoint(int index) const {
    // The remainder lets a caller pass a growing attempt counter: 0 gives the first host, 1 the
    // second, 2 the first again. The cast to unsigned comes first, so a negative index also lands
    // inside the array.
    return directoryHosts[static_cast<size_t>(index) % directoryHosts.size()] + ":" +
           std::to_string(directoryPort);
}

const BuildSettings& buildSettings() {
    return current();
}

void setBuildSettings(const BuildSettings& settings) {
    // The shared object is assigned in place, so references from buildSettings stay valid and see
    // the new values. Nothing here locks, so no other thread may be reading meanwhile.
    current() = settings;
    // The scrambler keeps its own key setting, so changing the settings without this call would
    // leave the previous key in use.
    setScramblerKey(settings.scramblerKey);
}

} // namespace pq
