#pragma once
/// The logged-in player's record inside the game state: the latest copies of the replies that
/// describe the player (kept replies, owned here until the next copy replaces them), the
/// client-text dictionary, the one chat panel and its message collections, the chosen map, and
/// the remembered account name and password with their document file "server.arc".
///
/// "server.arc" holds two records, each an i32 byte count and the text scrambled with the
/// client scrambler (its length + 2 bytes): the account name, then the password. The scrambler
/// only hides the text from a casual look; anyone with the file and the build can read the
/// password back. The file is therefore private to its user (mode 0600), replaced atomically,
/// and the password never goes to the log. UI thread only.
#include "core/ClientTexts.h"
#include "engine/Ref.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

class AbstractData;
class ProtocolReader;
struct TaskTiroTaskOk;
struct BulletintGetWeiboInfoOk;
struct AccountRoleActorLoginOk;
struct TrateGetShopListOk;
struct ExchangeResponseItemList;
struct TrateGetItemPriceOk;
struct PlayerGetStoreEquipmentOk;
struct TaskGetTaskListOk;
struct RoomEnterRoomOk;
struct RoomGetRoomListOk;
struct MapGetMapListOk;
struct TaskGetTaskStatusOk;
struct MailLoginCheckMailOk;
struct BossmapRoomSendRoomInfo;
namespace eng {
class Node;
}
namespace pq {
class ChatPanel;
}

/// What the chat panel keeps for showing messages outside the panel: the received messages
/// waiting for a banner (world, system, colour) or a floating line (current scene, community,
/// private), the newest at the front, each owned; and the floating lines now on the stage, the
/// oldest first, not owned (each line takes itself out when it leaves the stage).
struct ChatRecordList {
    std::deque<std::unique_ptr<AbstractData>> bannerQueue;
    std::deque<std::unique_ptr<AbstractData>> lineQueue;
    std::vector<eng::Node*> floatingLines;
};

class Account {
public:
    static constexpr const char* kAccountFile = "server.arc";
    /// The pair of the attribute push the account listens to.
    static constexpr int kAttributeMain = 21;
    static constexpr int kAttributeSub = 47;

    Account();
    ~Account();
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    /// Empties every reply slot and flag and loads the client texts of the game state's
    /// language.
    void init();
    /// Loads the dictionary of a language (the "zh-Hans" file when that one is missing) and
    /// lends it to the text lookups.
    void loadClientTexts(const std::string& language);
    const pq::ClientTextMap& clientTexts() const { return clientTexts_; }

    /// The one chat panel, made on the first call; later calls switch its touch handling back
    /// on. Null while the social screens have not filled the hook.
    pq::ChatPanel* getChat();
    eng::Node* chatNode() const { return chatNode_.get(); }
    /// Opens the chat panel on a screen: takes it from wherever it stands and adds it to the
    /// parent at the z-order with the tag. Null, with nothing added, when there is no panel.
    pq::ChatPanel* openChat(eng::Node* parent, int zOrder, int tag);

    void setAccount(const std::string& name, const std::string& password);
    /// Writes "server.arc"; false (the previous file kept) when it cannot be written.
    bool saveAccount();
    /// 1 with the name and password when "server.arc" is there and whole; otherwise 0 and
    /// nothing changes.
    int readAccount();
    const std::string& getAccountName() const { return accountName; }
    const std::string& getPassword() const { return password; }

    /// Registers the attribute push (21/47) on the game state's connection, when there is one.
    void registerUpdatePlayerAttribute();
    /// Stores the counters of an attribute push's JSON text into the kept actor reply; an
    /// unparsable text or a missing reply changes nothing.
    void applyPlayerAttributes(const std::string& json);

    /// The two records of an account file; false, both unchanged, when the bytes are not one.
    static bool parseAccountFile(std::span<const uint8_t> bytes, std::string& name,
                                 std::string& password);
    static std::vector<uint8_t> buildAccountFile(const std::string& name,
                                                 const std::string& password);
    static std::string accountFilePath();

    // Kept replies (null until a screen keeps one).
    std::unique_ptr<TaskTiroTaskOk> noviceTasks;
    std::unique_ptr<BulletintGetWeiboInfoOk> weiboInfo;
    std::unique_ptr<AccountRoleActorLoginOk> actorInfo;
    std::unique_ptr<TrateGetShopListOk> shopList;
    /// The actor the kept exchange offer was received for.
    int exchangeActorId = 0;
    std::unique_ptr<ExchangeResponseItemList> exchangeList;
    std::unique_ptr<TrateGetItemPriceOk> itemPrice;
    std::unique_ptr<PlayerGetStoreEquipmentOk> bagList;
    /// 21/4 or 21/6.
    std::unique_ptr<AbstractData> equipmentList;
    /// 21/12 or 21/16.
    std::unique_ptr<AbstractData> skillList;
    /// 21/14 or 21/18.
    std::unique_ptr<AbstractData> propList;
    std::unique_ptr<TaskGetTaskListOk> taskList;
    std::unique_ptr<RoomEnterRoomOk> enterRoomReply;
    std::unique_ptr<RoomGetRoomListOk> roomList;
    std::string roomPassword;
    std::unique_ptr<MapGetMapListOk> mapList;
    /// -1: no map chosen.
    int chosenMap = -1;
    std::unique_ptr<TaskGetTaskStatusOk> taskStatus;
    std::unique_ptr<MailLoginCheckMailOk> mailCheck;

    // The chat panel's records: the queues and floating lines, whether a banner is on the
    // stage (the queue pump waits for it), and a level-up that arrived during a battle for the
    // next screen to show.
    ChatRecordList chatRecords;
    bool bannerOnStage = false;
    bool levelUpPending = false;

    std::vector<int> listA;
    std::vector<int> listB;
    /// 18/6 and the other boss-map replies.
    std::unique_ptr<AbstractData> bossmapEnterReply;
    std::unique_ptr<BossmapRoomSendRoomInfo> bossmapRoomInfo;
    std::string accountName;
    std::string password;
    bool settlementDone = false;
    std::string extraText;

private:
    static void onUpdatePlayerAttribute(ProtocolReader* reader, void* user);
    void clearReplies();

    pq::ClientTextMap clientTexts_;
    eng::Ptr<eng::Node> chatNode_;
    pq::ChatPanel* chat_ = nullptr;
};
