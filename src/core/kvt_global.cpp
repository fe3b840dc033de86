/*
 * Runs the life of the one global game state: filling it at launch, initialising it for each start
 * flow, and opening, replacing and closing the game connection. A connection is replaced through
 * `setConnection`, which detaches the purchase handler and the error log from the old one and
 * attaches them to the new one. Going to the background stamps the time on the connection; coming
 * back reads that stamp and either keeps the connection or closes it and queues a restart notice.
 * Screens are reached through hooks, which may be unset.
 */
#include "core/kvt_global.h"
#include "core/InvitePopups.h"

#include "base/Log.h"
#include "core/EngineRelease.h"
#include "core/GameIPDConnect.h"
#include "core/GameLink.h"
#include "core/GameStateHooks.h"
#include "core/GameStateLinks.h"
#include "core/IFileManager.h"
#include "core/Navigation.h"
#include "core/Passport.h"
#include "core/PushHandler.h"
#include "core/WErrorlog.h"
#include "core/WGameCmUtil.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/ZevudPassportDelegateHandler.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/UserSettings.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/error/ErrorMessages.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"

#include <algorithm>

kvt_global WKVT_GLOBAL;

namespace {

constexpr const char* kArea = "global";
constexpr const char* kFallbackLanguage = "zh-Hans";
constexpr const char* kWidgetMap = "gameResources/widget_map.xml";
constexpr const char* kResourceDirSetting = "DOWNLOAD_RESOUCE_DIR";

// Message pairs the invitation routing knows.
constexpr uint8_t kBossmapRoomMain = 18;
constexpr uint8_t kBossmapEnterRoomOkSub = 6;
constexpr uint8_t kBossmapBeInviteSub = 23;
constexpr uint8_t kRoomMain = 60;
constexpr uint8_t kRoomEnterRoomOkSub = 6;
constexpr uint8_t kRoomBeInviteSub = 22;
constexpr uint8_t kMarriageMain = 84;
constexpr uint8_t kMaritalStateSub = 2;
constexpr uint8_t kChallengeMain = 98;
constexpr uint8_t kChallengeBeInviteSub = 9;

int64_t nowSeconds() {
    return WNetSocketConnection::nowSeconds();
}

} // namespace

kvt_global::kvt_global()
    : worldBossSettlement(std::make_unique<WorldBossHallSendSettlementInfo>()) {
    // Made now, so that they outlive this object at process exit.
    pq::gameStateHooks();
    WNotifyManager::shareNotifyManager();
    WThread::lockedKeyCount(); // the lock registry that closing the connection takes
    // Both calls lend the address of a member, so the destructor has to take them back before the
    // members go.
    pq::setChannelTextSource(&channelText);
    pq::setConnectionServices(&connectionServices_);
}

// Tear-down begins with the threads, because they work on the connection and its services. The
// connection itself goes through `setConnection(nullptr)`, so that the purchase handler does not
// keep a link to it.
kvt_global::~kvt_global() {
    stopThread();
    pq::releaseEngineObject(errorLog);
    // The lent pointer is cleared before the list behind it is freed.
    pq::setKeptSmsCodeList(nullptr);
    smsCodeList_.reset();
    islandState.reset();
    islandReply.reset();
    worldBossSettlement.reset();
    setConnection(nullptr);
    battleGlobal.reset();
    optionalTeach.reset();
    pq::releaseEngineObject(purchaseProcessor);
    if (auto& setMode = pq::gameStateHooks().setPropertyListMode) setMode(false, {});
    pq::setChannelTextSource(nullptr);
    // Withdrawn only while it is still this object's, so that services set by someone else stay in
    // place.
    if (pq::connectionServices() == &connectionServices_) pq::setConnectionServices(nullptr);
}

// `language` has to be filled before the second half runs: the language lock and the name of the
// property list are both taken from it.
void kvt_global::initGameInfomation() {
    macAddress = WUtil::getMacAddr();
    deviceId = WUtil::GetUDID();
    oldDeviceId = deviceId;
    locale = WUtil::getLoacl();
    bundleId = WUtil::GetBundleIdentifier();
    appVersion = WUtil::getAppVersion();
    deviceModel = WUtil::GetDeviceModel();
    language = WUtil::getLanguage();

    GameIPDConnect::shareInstant()->init();
    account.init();
    WGameCmUtil::lockLanguage(language);

    pq::GameStateHooks& hooks = pq::gameStateHooks();
    pq::callHook(hooks.loadWidgetMap, "Widget::init", kWidgetMap);

    // The list is chosen by language, with Simplified Chinese as the fallback. For "en" the name
    // is gameResources/PropertyList_en.plist; if no such file exists,
    // gameResources/PropertyList_zh-Hans.plist is passed to the hook instead.
    std::string propertyList = "gameResources/PropertyList_" + language + ".plist";
    if (!IFileManager::IsFileExist(IFileManager::GetAllFilePathFirstInDocument(propertyList)))
        propertyList = std::string("gameResources/PropertyList_") + kFallbackLanguage + ".plist";
    pq::callHook(hooks.setPropertyListMode, "setOpenLeastFileMode", true, propertyList);

    std::string downloadDir = eng::UserSettings::instance().getString(kResourceDirSetting, "");
    pq::logInfo(kArea, "DOWNLOAD_RESOUCE_DIR : ", downloadDir);
    // With no stored directory the resource path stays as it is. A stored one is set before the
    // download scene's hook runs.
    if (!downloadDir.empty()) IFileManager::setResourcePath(downloadDir);
    pq::callHook(hooks.resetDownloadPath, "Scene_Download::resetResourcePath");
}

// Runs again only after `resetGlobal` has cleared the flag. The flag is set at the very end, once
// the rest is done.
void kvt_global::init() {
    if (initialised) return;
    // The connection was closed before (by the restart or the server choice).
    setConnection(nullptr);

    pq::GameStateHooks& hooks = pq::gameStateHooks();
    // The old objects are dropped before the hooks are asked for new ones. An unset hook therefore
    // leaves a null pointer, not the record of the previous flow, and users such as
    // `FromBackGround` test for it.
    battleGlobal.reset();
    optionalTeach.reset();
    purchaseProcessor.reset();
    if (hooks.makeBattleRecord)
        battleGlobal = hooks.makeBattleRecord();
    else
        pq::logMissingHook("WBattleGlobal");
    if (hooks.makeTutorialHints)
        optionalTeach = hooks.makeTutorialHints();
    else
        pq::logMissingHook("OptionalTeach");
    pq::callHook(hooks.loadBattleAnimations, "WAnimationManager::BuildIWcoManagerList");

    Passport::SetLoginUin("");
    account.chosenMap = -1;
    WMusic::shareMusic().start();
    initialised = true;
}

// Only the socket is closed here; the connection object stays until `init` or the next
// `openGameConnection` replaces it. `initialised` is not touched, so `init` does nothing
// afterwards unless `resetGlobal` is called too.
void kvt_global::gotoFirstScene() {
    if (connection) connection->closeSocket();
    Passport::SetLoginUin("");
    pq::navigation().splash.reset();
}

void kvt_global::stopThread() {
    if (connection) connection->stopThreads();
}

WErrorlog* kvt_global::getErrorLog() {
    if (!errorLog) errorLog = WErrorlog::node();
    return errorLog.get();
}

const std::string& kvt_global::getClientText(const std::string& key) const {
    return lookupClientText(key);
}

std::string kvt_global::getLocalResFile(std::string_view name) const {
    return WGameCmUtil::getLocalResFile(name);
}

// Without a connection the token is neither sent nor kept for later, so the call has to be
// repeated once there is one.
void kvt_global::sendToken() {
    if (!connection) return;
    std::string token = PushHandler::GetHandler()->GetToken();
    // Strips the spaces and angle brackets of a printed token: "<ab12 cd34>" is sent as
    // "ab12cd34".
    std::erase_if(token, [](char c) { return c == ' ' || c == '<' || c == '>'; });
    auto message = std::make_unique<AccountSetToken>();
    message->deviceId = deviceId;
    message->pushToken = token;
    connection->send(std::move(message), true);
}

// True means that nothing is left for the caller to do, and it is also the answer for a null
// message and for a pair that no branch knows. The branches are tried by main number and then by
// sub number.
bool kvt_global::OnReceiveInviteCallback(AbstractData* message) {
    if (!message) return true;
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    if (message->isError()) {
        notices->EndShowLoading();
        return false;
    }
    // During the tutorial the message is swallowed: no popup or room opens, and the loading
    // display is left alone.
    if (teachRunning) return true;
    notices->EndShowLoading();
    pq::GameStateHooks& hooks = pq::gameStateHooks();
    const uint8_t main = message->main, sub = message->sub;
    if (main == kBossmapRoomMain && sub == kBossmapEnterRoomOkSub) {
        // The account keeps this reply, so the flag is cleared first; otherwise the caller would
        // delete a message that `bossmapEnterReply` still owns. It is stored before the room
        // opens.
        message->autoDelete = false;
        account.bossmapEnterReply.reset(message);
        pq::navigation().bossmapRoom.open();
    } else if (main == kBossmapRoomMain && sub == kBossmapBeInviteSub) {
        pq::showInvitePopup(hooks.makeBossmapInvite, "BossmapLayerBeInvite", message);
    } else if (main == kRoomMain && sub == kRoomEnterRoomOkSub) {
        notices->EndShowLoading();
        pq::callHook(hooks.enterRoom, "Layer_Frame::doEnterRoomOk", message);
    } else if (main == kRoomMain && sub == kRoomBeInviteSub) {
        pq::showInvitePopup(hooks.makeRoomInvite, "LayerBeInvite", message);
    } else if (main == kMarriageMain) {
        // The marital state answers the wedding building: without the marriage screen the
        // player is told so, as for any screen not built yet.
        if (!hooks.marriage && sub == kMaritalStateSub)
            pq::reportUnfilledEntry("marriage");
        else
            pq::callHook(hooks.marriage, "MarryMainLayer::OnReceiveMarryCallback", message);
    } else if (main == kChallengeMain && sub == kChallengeBeInviteSub) {
        pq::showInvitePopup(hooks.makeChallengeInvite, "BeInviteBattleLayer", message);
    }
    return true;
}

void kvt_global::ToBackGround() {
    backgroundState = 1;
    returnedFromBackground = false;
    if (!connection) return;
    // The overtime check is off while away, since silence is expected then. `FromBackGround` turns
    // it on again and measures the absence from the time stored next.
    connection->setCheckOvertiemFlag(false);
    connection->setBackGroundTime(nowSeconds());
    auto message = std::make_unique<AccountToBackGround>();
    message->date = WUtil::GetCurrentDate();
    connection->send(std::move(message), true);
}

// Decides by the length of the absence whether the connection survives. Without a connection there
// is no stamp to measure from, so only the two markers change and the battle clock is left alone.
void kvt_global::FromBackGround() {
    backgroundState = 0;
    returnedFromBackground = true;
    if (!connection) return;
    int64_t now = nowSeconds();
    int64_t away = now - connection->getBackGroundTime();
    // The limit itself still counts as short. Leaving at 1000 and returning at 1030 gives 30 and
    // keeps the connection; returning at 1031 gives 31 and closes it.
    if (away > kMaxBackgroundSeconds) {
        pq::logInfo(kArea, "back after ", away, " s in the background; the connection is closed");
        connection->setCheckOvertiemFlag(true);
        // The threads are stopped before the socket they use is closed. The connection object
        // stays alive, because the notice queued next is given its pointer.
        stopThread();
        connection->closeSocket();
        pq::GameConnectionServices::queueRestartNotice(WNotify::kLostNet, connection.get());
    } else {
        connection->setLastSendTime(0);
        // The receive time is moved to now before the check is turned on again, so that the
        // seconds spent away are not counted as silence from the server.
        connection->setLastReceiveTime(now);
        connection->setCheckOvertiemFlag(true);
        auto message = std::make_unique<AccountFromBackGround>();
        message->date = WUtil::GetCurrentDate();
        connection->send(std::move(message), true);
    }
    // The turn clock is charged for the absence whether or not the connection was kept. The result
    // is not limited here: 10 seconds left and 25 away passes -15 on.
    if (battleGlobal)
        battleGlobal->setRemainingTurnTime(battleGlobal->remainingTurnTime() -
                                           static_cast<float>(away));
}

// The time-out and its check are set before the threads start, so they apply from the first
// moment. The returned pointer stays owned by this object and is good until the next
// `setConnection`.
NetSocketConnection* kvt_global::openGameConnection(const std::string& host, int port) {
    setConnection(nullptr);
    auto opened = std::make_unique<NetSocketConnection>(host, port);
    opened->setTimeoutSecond(kReceiveTimeoutSeconds);
    opened->setCheckOvertiemFlag(true);
    setConnection(std::move(opened));
    getErrorLog();
    connection->startThreads(1);
    return connection.get();
}

void kvt_global::setConnection(std::unique_ptr<NetSocketConnection> newConnection) {
    if (connection) {
        // The listeners let go of the old connection before it goes.
        ZevudPassportDelegateHandler::GetDelegateHandler()->setConnection(nullptr);
        if (errorLog) errorLog->attachConnection(nullptr);
        connection->closeSocket();
    }
    // The link was built on a reference to the old connection, so it has to go before the
    // assignment below destroys that connection.
    connectionLink_.reset();
    connection = std::move(newConnection);
    // Passed on for null too, so the borrowers of the pointer learn that there is no connection.
    pq::setLentGameConnection(connection.get());
    if (!connection) return;
    connectionLink_ = std::make_unique<pq::NetGameLink>(*connection);
    ZevudPassportDelegateHandler* purchases = ZevudPassportDelegateHandler::GetDelegateHandler();
    // The notice queue is set first, so the handler already has it when it registers its pairs
    // with the new connection.
    purchases->setNoticeQueue(WNotifyManager::shareNotifyManager());
    purchases->setConnection(connectionLink_.get());
    if (errorLog) errorLog->attachConnection(connection.get());
}

// The new pointer is lent before the assignment frees the old list, so the SMS lookups are not
// left with a dangling one. A null list clears both.
void kvt_global::keepSmsCodeList(std::unique_ptr<PurchaseGetSmsCodeListOk> list) {
    pq::setKeptSmsCodeList(list.get());
    smsCodeList_ = std::move(list);
}
