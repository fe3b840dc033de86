#pragma once
/// The settings of a build: where the address directory, the resource service and the payment
/// service are, the resource version, the keys shared with the servers, the distribution
/// channel and the language. They come from one JSON file (comments allowed); every setting
/// the file leaves out or gets wrong keeps its default, which suits the local server. The file
/// shipped with the desktop build is resources/config/pelloquin.json.
#include "net/Scrambler.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pq {

/// How the payload of a scrambled image is stored (and so how it is restored).
enum class ImagePayloadOrder { Identity, Reversed };

/// The game's community pages, opened by the about page's link row. Facebook and Twitter pages
/// belong to an edition, found by its bundle id; an edition without one has no page there.
struct CommunityPages {
    std::map<std::string, std::string> facebook, twitter;
    /// Sina Weibo and QQ: the Chinese publisher's edition has its own pair.
    std::string sina, qq, publisherSina, publisherQq;
    std::string forum, koreanPublisher;
    /// The bundle ids of the Chinese publisher's edition and of the forum edition.
    std::string publisherEdition, forumEdition;
};

struct BuildSettings {
    static constexpr size_t kMaxHostBytes = 63;

    /// The two address-directory hosts, tried in turn; the port is the same for both.
    std::array<std::string, 2> directoryHosts{"127.0.0.1", "127.0.0.1"};
    int directoryPort = 18080;
    /// The resource service, ending in "/jovresource/".
    std::string resourceBaseUrl = "http://127.0.0.1:18080/jovresource/";
    std::string resourcePassKey = "KVTB";
    /// The resource version; the updater asks for it with "_ST" appended.
    std::string resourceVersion = "1";

    std::string paymentHost = "127.0.0.1";
    int paymentPort = 5000;
    std::string paymentOrderPath = "/jovpay/post_order?";
    std::string paymentWebEntryPath = "/jovpay/input?key=";
    std::string packageId = "com.pelloquin.desktop";
    /// The agent code of channel 1002, and of every other channel.
    std::string channelAgentCode = "pq1002";
    std::string agentCode = "pq";

    /// The client scrambler's key: 10 lower-case letters, the same as the servers'.
    std::string scramblerKey{kDefaultScramblerKey};
    /// The distribution channel as decimal text; empty to use the packaged "channelid.dat".
    std::string channel;
    /// The language code the client runs in.
    std::string language = "zh-Hans";
    ImagePayloadOrder imagePayloadOrder = ImagePayloadOrder::Identity;
    CommunityPages communityPages;

    /// The settings in a JSON text; problems are logged and leave the default in place.
    static BuildSettings fromJson(std::string_view text);
    /// The settings in a file; a missing or unreadable file gives the defaults.
    static BuildSettings fromFile(const std::string& path);

    /// "host:port" of a directory endpoint.
    std::string directoryEndpoint(int index) const;
};

/// The settings in force (the defaults until a host installs others, before any thread
/// starts). Installing them also installs their scrambler key.
const BuildSettings& buildSettings();
void setBuildSettings(const BuildSettings& settings);

} // namespace pq
