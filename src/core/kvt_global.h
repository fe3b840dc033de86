#pragma once
/// The one process-wide game state, `WKVT_GLOBAL`: built when the library is loaded and alive
/// until the process ends. It holds the logged-in account, the room settings, the game
/// connection, the battle state record, the feature-tutorial hints, the error log, the device
/// strings, several kept replies and the small cross-screen markers that screens read and write
/// directly. Its operations fill it at launch, initialise it once per start flow, restart the
/// start flow, stop the connection's threads, route invitations that screens leave unhandled,
/// look up client texts and take the host's background and foreground events.
///
/// Every connection it opens or is given is handed to the services that listen on the
/// connection (the error log, the purchase confirmation), so their handlers are registered again
/// after each log-in. UI thread only, except that the heartbeat thread sends on the connection.
#include "core/Account.h"
#include "core/GameConnectionServices.h"
#include "net/WThread.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class NetSocketConnection;
class WErrorlog;
struct PurchaseGetSmsCodeListOk;
struct SystemGetIslandStateOk;
struct WorldBossHallSendSettlementInfo;
namespace pq {
class BattleStateRecord;
class TutorialHints;
class NetGameLink;
} // namespace pq

/// The room settings chosen in the room screens and sent with hall and room requests.
struct Room {
    static constexpr int kDefaultBattleMode = 1;
    static constexpr int kDefaultStartMode = 2;
    static constexpr int kDefaultPlayerNumberMode = 1;
    int battleMode = kDefaultBattleMode;
    int startMode = kDefaultStartMode;
    int playerNumberMode = kDefaultPlayerNumberMode;
};

class kvt_global : public WRunnable {
public:
    /// Seconds a connection may spend in the background and still be kept.
    static constexpr int64_t kMaxBackgroundSeconds = 30;
    /// The receive time-out of a game connection.
    static constexpr int kReceiveTimeoutSeconds = 45;
    static constexpr int kNoOrigin = -100;

    kvt_global();
    ~kvt_global() override;
    kvt_global(const kvt_global&) = delete;
    kvt_global& operator=(const kvt_global&) = delete;
    /// The state runs nothing on a thread of its own.
    void run() override {}

    /// Fills the state at launch: device strings, the address directory, the account's texts,
    /// the language lock, the widget map, the property list and the download directory.
    void initGameInfomation();
    /// Once per start flow (nothing while `initialised`): a fresh battle record and tutorial
    /// hints, no connection, no chosen map, the sound engine started.
    void init();
    void resetGlobal() { initialised = false; }
    /// The one restart path: closes the connection and resets the director to the splash.
    void gotoFirstScene();
    /// Stops the connection's heartbeat, then its sender, each joined.
    void stopThread();
    /// The error log, made on first use.
    WErrorlog* getErrorLog();
    const std::string& getClientText(const std::string& key) const;
    std::string getLocalResFile(std::string_view name) const;
    /// Sends the push token (10/26) when a connection exists.
    void sendToken();
    /// The handling of invitations and replies that screens leave to the game state; false only
    /// for an error reply. The message is the caller's unless this clears its auto-delete flag.
    bool OnReceiveInviteCallback(AbstractData* message);
    void ToBackGround();
    void FromBackGround();

    /// Opens the game connection as the login screen does: the previous one goes (threads
    /// stopped first), the new one gets the receive time-out with its check on, the error log
    /// is made, and the sender and heartbeat (code 1) start.
    NetSocketConnection* openGameConnection(const std::string& host, int port);
    /// Replaces the game connection (null: none) and hands the new one to the listening
    /// services. Never from inside the old connection's receive pump.
    void setConnection(std::unique_ptr<NetSocketConnection> newConnection);
    NetSocketConnection* getConnection() const { return connection.get(); }
    /// Keeps the SMS-code list received at log-in (73/13), replacing the one kept before; the
    /// utilities' SMS lookups read it.
    void keepSmsCodeList(std::unique_ptr<PurchaseGetSmsCodeListOk> list);
    const PurchaseGetSmsCodeListOk* smsCodeList() const { return smsCodeList_.get(); }

    int pageId = 1;
    int parentPageId = 1;
    bool initialised = false;
    Account account;
    std::string marriageText;
    Room room;

private:
    // The services are declared before the connection, so that they outlive its threads. The
    // connection is replaced only through `setConnection`, which keeps its listeners and the
    // utilities' lent pointer right.
    pq::GameConnectionServices connectionServices_;
    std::unique_ptr<NetSocketConnection> connection;
    std::unique_ptr<pq::NetGameLink> connectionLink_;
    std::unique_ptr<PurchaseGetSmsCodeListOk> smsCodeList_;

public:
    /// The purchase processor of the economy screens, retained.
    eng::Ptr<eng::Node> purchaseProcessor;
    std::unique_ptr<pq::BattleStateRecord> battleGlobal;
    int communityId = 0;
    std::string communityName;
    int communityLevel = 0;
    /// The spouse's name, written by the marriage screens on a wedding; a wedding banner of
    /// anyone else sets off the fireworks.
    std::string spouseName;
    /// Event switches set (1) and cleared (0) by system chat banners; the second tells the
    /// three-player challenge whether it is open.
    int firstEventSwitch = 0;
    int secondEventSwitch = 0;
    eng::Ptr<WErrorlog> errorLog;
    std::unique_ptr<SystemGetIslandStateOk> islandState;
    std::unique_ptr<AbstractData> islandReply;
    std::string bulletinText;
    int bossmapSelection = 0;
    int teachStep = 0;
    int friendOrigin = kNoOrigin;
    int communityOrigin = kNoOrigin;
    int equipmentOrigin = kNoOrigin;
    int featureOrigin = 0;
    std::unique_ptr<pq::TutorialHints> optionalTeach;
    bool teachRunning = false;
    std::string teachFlyEvent = "task_teach_flay";
    std::string teachKillBossEvent = "task_teach_killboss";
    std::string teachBeginGameEvent = "task_teach_begingame";
    /// Reserved; the second is copied into invitation and hall requests.
    std::array<int, 4> reserved{-1, -1, -1, -1};
    std::string macAddress;
    std::string deviceId;
    std::string oldDeviceId;
    std::string locale;
    std::string language;
    std::string bundleId;
    std::string appVersion;
    std::string deviceModel;
    /// When set, overrides the packaged channel file.
    std::string channelText;
    bool directoryFlag = false;
    bool rewardSeen = false;
    bool attendanceSeen = false;
    int roomValue = 0;
    /// 1 while in the background, 0 after coming back, -1 before either.
    int backgroundState = -1;
    int islandFlagA = -1;
    std::unique_ptr<WorldBossHallSendSettlementInfo> worldBossSettlement;
    bool returnedFromBackground = false;
    int challengeState = -1;
    bool battleExitFlag = false;
    int challengeTeamId = 0;
};

extern kvt_global WKVT_GLOBAL;
