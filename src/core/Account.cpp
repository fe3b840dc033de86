/*
 * Keeps the logged-in player's data and moves it between the network, the screens and the account
 * file. init empties the kept replies and lends the text dictionary to the global lookups, and the
 * destructor takes that loan back. Name and password pass through the scrambler in both
 * directions, in the same fixed order. Attribute pushes arrive through a static callback and
 * change only an actor reply that is already kept.
 */
#include "core/Account.h"

#include "base/Log.h"
#include "core/EngineRelease.h"
#include "core/GameStateHooks.h"
#include "core/IFileManager.h"
#include "core/LocalFile.h"
#include "core/RecordFile.h"
#include "core/kvt_global.h"
#include "engine/Node.h"
#include "net/NetSocketConnection.h"
#include "net/Scrambler.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/exchange/ExchangeMessages.h"
#include "protocol/mail/MailMessages.h"
#include "protocol/map/MapMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/trate/TrateMessages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

constexpr const char* kArea = "account";
// An account file is two short records; anything far larger is not one.
constexpr size_t kMaxAccountFileBytes = 64 * 1024;
// The scrambler adds a random byte and its position to every record.
constexpr size_t kScrambleOverhead = 2;

std::string lowerCase(std::string_view text) {
    std::string out(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// One scrambled record of the account file; false when it is not one.
bool readRecord(pq::RecordReader& in, std::string& text) {
    int32_t count = 0;
    std::vector<uint8_t> record;
    if (!in.readInt(count) || !in.readBlock(count, record)) return false;
    if (record.size() < kScrambleOverhead) return false;
    std::vector<uint8_t> plain = pq::unscramble(record, pq::scramblerKey());
    // The length must shrink by exactly the overhead, which is how a record that did not
    // unscramble is noticed. The name "anna" is stored as the count 6 followed by 6 bytes, and
    // must come back as 4. An empty text is a valid record of 2 bytes.
    if (plain.size() != record.size() - kScrambleOverhead) return false;
    text.assign(plain.begin(), plain.end());
    return true;
}

void writeRecord(pq::RecordWriter& out, const std::string& text) {
    std::vector<uint8_t> record = pq::scramble(
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), pq::scramblerKey());
    out.writeInt(static_cast<int32_t>(record.size()));
    out.writeBlock(record);
}

// The integer a JSON value gives, clamped to an int; nothing for a value that is no number.
std::optional<int32_t> integerOf(const nlohmann::json& value) {
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    // Unsigned is tested first because the library also counts unsigned values as integers, and
    // one above the int64 range would turn negative if read as signed. 3000000000 gives
    // 2147483647.
    if (value.is_number_unsigned())
        return static_cast<int32_t>(std::min<uint64_t>(value.get<uint64_t>(), kMax));
    if (value.is_number_integer())
        return static_cast<int32_t>(std::clamp<int64_t>(value.get<int64_t>(), kMin, kMax));
    // Clamping comes before the cast, since converting an out-of-range double to an int is
    // undefined. The cast drops the fraction, so 12.9 gives 12.
    if (value.is_number_float())
        return static_cast<int32_t>(
            std::clamp<double>(value.get<double>(), static_cast<double>(kMin), kMax));
    return std::nullopt;
}

} // namespace

Account::Account() = default;

Account::~Account() {
    // The lookups hold a bare pointer to this object's map, so it is withdrawn before the map
    // dies. The comparison leaves alone a dictionary that someone else has lent since.
    if (pq::lentClientTexts() == &clientTexts_) pq::setClientTexts(nullptr);
    // chat_ points into the node that chatNode_ owns, so it is cleared before that node is
    // released.
    chat_ = nullptr;
    pq::releaseEngineObject(chatNode_);
}

// Runs from init only. The remembered name and password are left as they are, so a new reply slot
// belongs in this list but a remembered value does not.
void Account::clearReplies() {
    noviceTasks.reset();
    weiboInfo.reset();
    actorInfo.reset();
    shopList.reset();
    exchangeActorId = 0;
    exchangeList.reset();
    itemPrice.reset();
    bagList.reset();
    equipmentList.reset();
    skillList.reset();
    propList.reset();
    taskList.reset();
    enterRoomReply.reset();
    roomList.reset();
    roomPassword.clear();
    mapList.reset();
    chosenMap = -1;
    taskStatus.reset();
    mailCheck.reset();
    bannerOnStage = false;
    levelUpPending = false;
    listA.clear();
    listB.clear();
    bossmapEnterReply.reset();
    bossmapRoomInfo.reset();
    settlementDone = false;
}

void Account::init() {
    clearReplies();
    loadClientTexts(WKVT_GLOBAL.language);
}

void Account::loadClientTexts(const std::string& language) {
    // The map is replaced in place, so its address stays the same across language changes, but
    // references to entries of the old map do not survive this line.
    clientTexts_ = pq::loadClientTexts(language);
    pq::setClientTexts(&clientTexts_);
}

pq::ChatPanel* Account::getChat() {
    if (chat_) {
        chat_->enableTouch();
        return chat_;
    }
    auto& factory = pq::gameStateHooks().makeChatPanel;
    if (!factory) {
        pq::logMissingHook("Layer_Chat::node");
        return nullptr;
    }
    eng::Ptr<eng::Node> node = factory();
    // Both members are set only after the cast succeeds. On failure the local pointer lets the
    // node go and nothing is kept, so the next call asks the factory again.
    auto* panel = dynamic_cast<pq::ChatPanel*>(node.get());
    if (!panel) {
        pq::logWarn(kArea, "the chat panel factory made no chat panel");
        return nullptr;
    }
    chatNode_ = std::move(node);
    chat_ = panel;
    return chat_;
}

pq::ChatPanel* Account::openChat(eng::Node* parent, int zOrder, int tag) {
    pq::ChatPanel* panel = getChat();
    if (!panel || !parent) return nullptr;
    eng::Ptr<eng::Node> node = chatNode_;
    // When the panel already stands on this parent, it keeps its present z-order and tag; the ones
    // passed in are not applied.
    if (node->parent() == parent) return panel;
    // A node has one parent at a time, so it leaves the old screen before it is added to the new
    // one. chatNode_ keeps it alive in between.
    if (node->parent()) node->removeFromParent(false);
    parent->addChild(node.get(), zOrder, tag);
    return panel;
}

std::string Account::accountFilePath() {
    return IFileManager::GetAllFilePathInDocument(kAccountFile);
}

std::vector<uint8_t> Account::buildAccountFile(const std::string& name,
                                               const std::string& password) {
    pq::RecordWriter out;
    writeRecord(out, name);
    writeRecord(out, password);
    return out.bytes();
}

bool Account::parseAccountFile(std::span<const uint8_t> bytes, std::string& name,
                               std::string& password) {
    pq::RecordReader in(bytes);
    // Both records are read into locals first, so a good name followed by a broken password leaves
    // the caller's strings untouched.
    std::string readName, readPassword;
    if (!readRecord(in, readName) || !readRecord(in, readPassword)) return false;
    name = std::move(readName);
    password = std::move(readPassword);
    return true;
}

void Account::setAccount(const std::string& name, const std::string& newPassword) {
    accountName = name;
    password = newPassword;
    saveAccount();
}

bool Account::saveAccount() {
    // The file is created private to its user (see LocalFile) and replaced whole.
    bool saved = pq::writeKeptFile(accountFilePath(), buildAccountFile(accountName, password));
    if (!saved) pq::logWarn(kArea, "the remembered account could not be saved");
    return saved;
}

int Account::readAccount() {
    // This check parses into throwaway strings, so testing a file's bytes never alters the
    // members. Only bytes handed back by readKeptFile are parsed into them below.
    auto usable = [](std::span<const uint8_t> bytes) {
        std::string name, secret;
        return parseAccountFile(bytes, name, secret);
    };
    auto bytes = pq::readKeptFile(accountFilePath(), kMaxAccountFileBytes, usable);
    if (!bytes) return 0;
    parseAccountFile(*bytes, accountName, password);
    return 1;
}

void Account::registerUpdatePlayerAttribute() {
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->registerProtocolProcesser(&Account::onUpdatePlayerAttribute, this,
                                              kAttributeMain, kAttributeSub);
}

void Account::onUpdatePlayerAttribute(ProtocolReader* reader, void* user) {
    PlayerUpdateAttribute message;
    message.protocolReaderToAbstractData(reader);
    if (message.isError()) return;
    // user is the this pointer given at registration, so the cast must name the same type.
    static_cast<Account*>(user)->applyPlayerAttributes(message.attributeJson);
}

void Account::applyPlayerAttributes(const std::string& text) {
    // The false argument turns off exceptions: bad text comes back as a discarded value, which the
    // next line tests.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        pq::logWarn(kArea, "attribute push is not a JSON object; ignored");
        return;
    }
    if (!actorInfo) return;
    AccountRoleActorLoginOk& actor = *actorInfo;
    const std::pair<const char*, int32_t*> fields[] = {
        {"ticket", &actor.ticket}, {"gold", &actor.gold},   {"badge", &actor.badge},
        {"heart", &actor.heart},   {"suona", &actor.suona}, {"colorsuona", &actor.colorsuona},
        {"petnum", &actor.petnum},
    };
    for (auto& [key, value] : json.items()) {
        std::string name = lowerCase(key);
        // Keys match whatever their letter case, so "Gold" sets gold. Keys that match no field are
        // passed over silently, and a bad value spoils only its own counter. To accept another
        // counter, add its lower-case name to the table above.
        for (const auto& [field, target] : fields) {
            if (name != field) continue;
            if (auto number = integerOf(value))
                *target = *number;
            else
                pq::logWarn(kArea, "attribute ", field, " is not a number; kept");
        }
    }
}
