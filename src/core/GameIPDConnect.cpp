/*
 * Turns one directory lookup into the client's next start-up step. init sets the endpoint,
 * connectToIPD builds the URL and runs the request, and the callbacks leave their result in the
 * reply members and flags, which update consumes on a later frame. Failure boxes lead through
 * retryCallback to changeIP, so the next lookup can use another address. init must run before
 * connectToIPD, since it fills directoryHost and directoryPort.
 */
#include "core/GameIPDConnect.h"

#include "base/Log.h"
#include "core/BuildSettings.h"
#include "core/FileHelper.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/UserSettings.h"
#include "net/HttpConnection.h"
#include "net/UrlText.h"
#include "net/WSocketConnection.h"

#include <cctype>
#include <limits>

namespace {

constexpr const char* kArea = "directory";
constexpr const char* kNeedDownloadSetting = "NEED_DOWNLOAD_MARK";

// Reply fields.
constexpr size_t kStatusField = 0;
constexpr size_t kHostField = 1;
constexpr size_t kPortField = 2;
constexpr size_t kServerIdField = 4;
constexpr size_t kLatestVersionField = 5;
constexpr size_t kUpdateLinkField = 6;
constexpr size_t kKeptField = 7;
constexpr size_t kServerNameField = 8;
constexpr size_t kOldDeviceIdField = 9;

// An option field is its name, "=" and the number.
struct Option {
    // valueOffset is the length of the name plus one for "=", counted from the start of the field:
    // "MMPayTime" has 9 letters, so its number starts at 10. A renamed option needs a new offset.
    const char* name;
    size_t valueOffset;
};
constexpr Option kPayTime{"MMPayTime", 10};
constexpr Option kPayTwice{"MMPayTwice", 11};
constexpr Option kOrderMonthly{"OrderMonthly", 13};

// The number at the start of a text as the C library's atoi reads it (leading space, a sign,
// digits), clamped to an int; 0 when there is none.
int leadingInt(std::string_view text) {
    size_t i = 0;
    // The cast matters because isspace and isdigit are undefined for negative char values, which
    // bytes above 127 can be.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    // The limit is one above the largest int so that -2147483648 can still be read. Clamping at
    // each digit keeps the 64-bit sum from overflowing however long the digit run is; a positive
    // value is cut to 2147483647 afterwards.
    constexpr int64_t kLimit = int64_t(std::numeric_limits<int>::max()) + 1;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), kLimit);
    value = negative ? -value : std::min<int64_t>(value, std::numeric_limits<int>::max());
    return static_cast<int>(value);
}

// The option's value in a field that names it; 0 when the field ends before the value.
int optionValue(const std::string& field, const Option& option) {
    // With "MMPayTime=5" the text after offset 10 is "5", giving 5. "MMPayTime=" has size 10,
    // which is not greater than the offset, so it gives 0.
    return field.size() > option.valueOffset ? leadingInt(field.substr(option.valueOffset)) : 0;
}

} // namespace

GameIPDConnect* GameIPDConnect::shareInstant() {
    // The single instance lives until the program ends, so the pointer handed to the request and
    // to queued message boxes stays valid while they wait for an answer.
    static GameIPDConnect instance;
    return &instance;
}

// Both are defined here because the header only forward-declares HttpConnection, and destroying
// the unique_ptr needs the complete type.
GameIPDConnect::GameIPDConnect() = default;
GameIPDConnect::~GameIPDConnect() = default;

void GameIPDConnect::clearFlags() {
    // useOldDeviceId is cleared too, although hasPendingStep does not count it. The reply values
    // and failureText keep their contents.
    succeeded = requestFailed = failureMessage = invalidReply = useOldDeviceId = false;
}

void GameIPDConnect::init() {
    clearFlags();
    request.reset();
    const pq::BuildSettings& settings = pq::buildSettings();
    // Port and hosts are cut to their byte limits here, once, so changeIP later compares
    // directoryHost and directoryPort with the same shortened texts.
    std::string port = std::to_string(settings.directoryPort).substr(0, kMaxPortBytes);
    for (size_t i = 0; i < endpoints_.size(); ++i)
        endpoints_[i] = {settings.directoryHosts[i].substr(0, kMaxHostBytes), port};
    endpointIndex = 0;
    directoryHost = endpoints_[0].host;
    directoryPort = endpoints_[0].port;
    payTime = payTwice = orderMonthly = 0;
}

std::string GameIPDConnect::buildRequestUrl() const {
    int32_t storedId = 0;
    std::string storedName;
    // A stored server supplies both the area and the serverid parameter; without one the locale
    // stands in as the area and serverid is left out.
    bool haveServer = FileHelper::readServerData(storedId, storedName) != 0;
    std::string url = "http://" + directoryHost + ":" + directoryPort;
    url += "/?area=" + pq::percentEncode(haveServer ? storedName : WKVT_GLOBAL.locale);
    url += "&language=" + WKVT_GLOBAL.language;
    if (haveServer) url += "&serverid=" + std::to_string(storedId);
    url += "&version=" + WUtil::getAppVersion();
    url += "&channel=" + std::to_string(WUtil::GetChannelId());
    url += "&id=" + WUtil::transformBytesToString(WUtil::EnCrypt(WKVT_GLOBAL.macAddress));
    return url;
}

void GameIPDConnect::connectToIPD() {
    if (!WSocketConnection::isNetAvailable(directoryHost)) {
        pq::logWarn(kArea, "no network");
        // No request has run at this point, so the notice is queued directly instead of through a
        // flag for update.
        return queueFailure(WNotify::GetNotifyString(WNotify::kNetUnavailable));
    }
    std::string url = buildRequestUrl();
    pq::logInfo(kArea, "asking ", directoryHost, ":", directoryPort);
    request.reset();
    request = std::make_unique<HttpConnection>(url);
    // Both callbacks have to be registered before synConnectUrl, because the request finishes
    // inside that call and reports through them.
    request->registerConnectSucceedCallback(&GameIPDConnect::ConnectSucceed, this);
    request->registerConnectFailedCallback(&GameIPDConnect::ConnectFailed, this);
    request->synConnectUrl();
}

void GameIPDConnect::ConnectSucceed(const std::string& text, void* user) {
    static_cast<GameIPDConnect*>(user)->takeReply(text);
}

void GameIPDConnect::ConnectFailed(void* user) {
    pq::logWarn(kArea, "the directory request failed");
    static_cast<GameIPDConnect*>(user)->requestFailed = true;
}

void GameIPDConnect::takeReply(std::string_view text) {
    std::vector<std::string> fields;
    WUtil::stringSplit(text, ',', fields);
    // An empty reply counts as status 0, and so does a first field that does not start with a
    // number.
    int status = fields.empty() ? 0 : leadingInt(fields[kStatusField]);
    // A status of 1 with fewer than 8 fields does not count as success. It passes the status test
    // below and is handled like status 0.
    if (status == 1 && fields.size() >= kMinSuccessFields) {
        serverHost = fields[kHostField];
        serverPort = fields[kPortField];
        latestVersion = fields[kLatestVersionField];
        updateLink = fields[kUpdateLinkField];
        replyText7 = fields[kKeptField];
        serverId = leadingInt(fields[kServerIdField]);
        // Options are recognised by name, not by position, so they may come in any order from
        // field 8 on. An option that is absent keeps its earlier value, which init set to 0.
        for (size_t i = kServerNameField; i < fields.size(); ++i) {
            const std::string& field = fields[i];
            if (field.find(kPayTime.name) != std::string::npos) {
                payTime = optionValue(field, kPayTime);
            } else if (field.find(kPayTwice.name) != std::string::npos) {
                payTwice = optionValue(field, kPayTwice);
            } else if (field.find(kOrderMonthly.name) != std::string::npos) {
                orderMonthly = optionValue(field, kOrderMonthly);
                pq::logInfo(kArea, "OrderMonthly = ", orderMonthly);
                WKVT_GLOBAL.directoryFlag = orderMonthly == 1;
            }
        }
        // Field 8 is optional: a reply of exactly 8 fields succeeds without storing a server. What
        // is stored here is what buildRequestUrl looks up for the next request.
        if (fields.size() > kServerNameField)
            FileHelper::writeServerData(serverId, fields[kServerNameField]);
        // Option text in this place, such as "MMPayTwice=1", starts with a letter and reads as 0,
        // so it does not switch the old device id on.
        if (fields.size() > kOldDeviceIdField && leadingInt(fields[kOldDeviceIdField]) != 0)
            useOldDeviceId = true;
        succeeded = true;
        return;
    }
    if (status != 0 && status != 1) {
        // Not a reply this client understands: handled as a failed request, so the player gets
        // the connection-failed notice and its retry instead of a splash that waits forever.
        pq::logWarn(kArea, "directory reply with status ", status, "; treated as a failure");
        requestFailed = true;
        return;
    }
    // Here the second field is the directory's message, not a host: "0,Server closed" sets
    // failureText to "Server closed". A reply with a single field has no message and sets
    // invalidReply instead.
    if (fields.size() >= 2) {
        failureText = fields[kHostField];
        failureMessage = true;
    } else {
        pq::logWarn(kArea, "directory reply without a message");
        invalidReply = true;
    }
}

void GameIPDConnect::queueFailure(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kMessageBox,
                                                           &GameIPDConnect::retryCallback, this);
}

void GameIPDConnect::update(float) {
    if (succeeded) {
        // Each branch clears its flag before acting. update runs every frame, and a flag left set
        // would queue the same box or open the same screen again.
        succeeded = false;
        if (useOldDeviceId) WKVT_GLOBAL.oldDeviceId = WUtil::GetOldUDID();
        // With an update due, its notice is already queued and neither the download nor the login
        // may open.
        if (needUpdateVersion(latestVersion)) return;
        if (eng::UserSettings::instance().getBool(kNeedDownloadSetting, false)) {
            pq::navigation().download.open();
        } else {
            WKVT_GLOBAL.init();
            pq::navigation().login.open();
        }
    } else if (requestFailed) {
        requestFailed = false;
        queueFailure(WNotify::GetNotifyString(WNotify::kConnectFailed));
    } else if (failureMessage) {
        failureMessage = false;
        queueFailure(WKVT_GLOBAL.language == "pt" ? std::string(kPortugueseFailure) : failureText);
    } else if (invalidReply) {
        invalidReply = false;
        queueFailure(failureText);
    }
}

std::string GameIPDConnect::versionStem(std::string_view version) {
    size_t dot = version.rfind('.');
    return std::string(dot == std::string_view::npos ? version : version.substr(0, dot));
}

void GameIPDConnect::queueUpdateNotice() {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(
        WNotify::GetNotifyString(WNotify::kNeedUpdate), WNotifyManager::kMessageBox,
        &GameIPDConnect::updateCallback, this);
}

bool GameIPDConnect::needUpdateVersion(const std::string& latest) {
    // Stems are tested for difference, not for order: client "2.5.1" accepts latest "2.5.9", while
    // "2.6.0" and also an older "2.4.9" call for the update.
    if (versionStem(latest) == versionStem(WUtil::getAppVersion())) return false;
    pq::logInfo(kArea, "client ", WUtil::getAppVersion(), " needs the update to ", latest);
    queueUpdateNotice();
    return true;
}

void GameIPDConnect::updateCallback(void* user, int, int, int) {
    auto* self = static_cast<GameIPDConnect*>(user);
    WUtil::openURL(self->updateLink);
    // The client cannot go on without the update: the notice comes back.
    self->queueUpdateNotice();
}

void GameIPDConnect::changeIP() {
    // The position is found from the address in use rather than from endpointIndex, because
    // directoryHost and directoryPort are public and can be set without it. endpointCount must not
    // exceed the size of endpoints_, which is kEndpointCount.
    int current = -1;
    for (int i = 0; i < endpointCount; ++i) {
        const Endpoint& candidate = endpoints_[static_cast<size_t>(i)];
        if (candidate.host == directoryHost && candidate.port == directoryPort) {
            current = i;
            break;
        }
    }
    // An address set from elsewhere (a developer's server) is kept: the retry asks it again.
    if (current < 0) {
        pq::logInfo(kArea, "directory address of no endpoint: kept");
        return;
    }
    // With two endpoints, index 0 moves to 1, and index 1 gives (1 + 1) % 2 = 0.
    endpointIndex = (current + 1) % endpointCount;
    directoryHost = endpoints_[static_cast<size_t>(endpointIndex)].host;
    directoryPort = endpoints_[static_cast<size_t>(endpointIndex)].port;
    pq::logInfo(kArea, "next directory endpoint: ", endpointIndex);
}

void GameIPDConnect::retryCallback(void* user, int, int, int) {
    auto* self = static_cast<GameIPDConnect*>(user);
    // The switch comes first, so the network test below asks about the new host. Each further
    // press of a returning box moves on again.
    self->changeIP();
    // Without a network a new splash would only fail again: the box comes back instead.
    if (!WSocketConnection::isNetAvailable(self->directoryHost))
        return self->queueFailure(WNotify::GetNotifyString(WNotify::kNetUnavailable));
    pq::navigation().splash.reset();
}

void GameIPDConnect::connectclose() {
    // Dropping the flags with the request keeps a later update from acting on a reply that belongs
    // to the splash just left.
    request.reset();
    clearFlags();
}
