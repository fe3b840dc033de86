/*
 * Carries a store purchase from the store kit's callback to the server's verdict. The three
 * outcome callbacks archive a receipt and then ask the server to check it; the buy-success and
 * buy-failed replies drop that record, show a box and clear `checkPending_`. A record whose reply
 * never came stays in the archive, and `loginCheckPurchase` sends it again. One processor at a
 * time is held behind `running()`, and `restart` swaps it, so the message subscriptions live
 * exactly as long as the object they capture.
 */
#include "economy/recharge/PurchaseMessageProcesser.h"

#include "base/Log.h"
#include "core/FileHelper.h"
#include "core/IFileManager.h"
#include "core/SinaWeiboDelegate.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "economy/recharge/TransactionObj.h"
#include "net/AbstractData.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/system/SystemMessages.h"

namespace {

constexpr const char* kArea = "purchase";
/// Notices of a recharge: confirmed, failed, and still being processed (result code 2).
constexpr int kPurchaseSuccessNotice = 41;
constexpr int kPurchaseFailedNotice = 42;
constexpr int kPurchaseInProcessNotice = 54;
constexpr int32_t kInProcessCode = 2;
/// The receipts a failed and a cancelled store purchase are checked with.
constexpr const char* kFailedReceipt = "0";
constexpr const char* kCancelledReceipt = "-1";

// The slot is a function-local static, so it exists from its first use and stays empty until
// `restart` fills it. Callers of `current()` have to allow for null.
eng::Ptr<PurchaseMessageProcesser>& running() {
    static eng::Ptr<PurchaseMessageProcesser> processor;
    return processor;
}

// Gives 0 while no role data is loaded, so a check sent that early carries role 0 instead of
// reading through a null pointer.
int32_t roleId() {
    const auto& role = WKVT_GLOBAL.account.actorInfo;
    return role ? role->playerId : 0;
}

/// The logged-elsewhere box's handler, whichever button is pressed: with a live network the
/// game starts again from the splash scene, since this connection belongs to nobody now;
/// without one the connection closes and the no-network notice asks again.
void reconnectCallback(void* user, int, int, int) {
    // `user` is the connection that was current when the box was queued. It is compared with the
    // current one before anything is called on it, so a box answered after the connection was
    // replaced does nothing.
    auto* connection = static_cast<NetSocketConnection*>(user);
    if (!connection || connection != WKVT_GLOBAL.getConnection()) return;
    if (connection->isNetWorkAvailable()) return WKVT_GLOBAL.gotoFirstScene();
    // The notice gets this same function as its handler, so every press repeats the network test
    // until the game can restart or the connection is no longer the current one.
    connection->closeSocket();
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(
        WNotify::GetNotifyString(WNotify::kNetUnavailable), WNotifyManager::kMessageBox,
        &reconnectCallback, connection);
}

} // namespace

eng::Ptr<PurchaseMessageProcesser> PurchaseMessageProcesser::create() {
    return eng::Ptr<PurchaseMessageProcesser>::adopt(new PurchaseMessageProcesser());
}

PurchaseMessageProcesser* PurchaseMessageProcesser::current() {
    return running().get();
}

void PurchaseMessageProcesser::restart() {
    // The old processor is let go before the new one is built. With a single assignment `create()`
    // would run first, and for a moment two processors would be subscribed to the same pushes.
    running() = nullptr;
    running() = create();
}

std::string PurchaseMessageProcesser::archivePath() {
    return IFileManager::GetAllFilePathInDocument(pq::purchase::kArchiveFile);
}

PurchaseMessageProcesser::PurchaseMessageProcesser() {
    on<PurchaseBuySuccess>([this](PurchaseBuySuccess& success) {
        WNotifyManager* notices = WNotifyManager::shareNotifyManager();
        notices->EndShowLoading();
        // The result carries the new total, not what was added.
        if (auto& role = WKVT_GLOBAL.account.actorInfo) role->ticket = success.diamonds;
        // The archive is keyed by the transaction id the server echoes. Removing the record here
        // is what keeps a settled receipt from being sent again at the next log-in.
        updateArchive(success.transactionId);
        showBox(WNotify::GetNotifyString(kPurchaseSuccessNotice));
        checkPending_ = false;
    });
    on<PurchaseBuyFailed>([this](PurchaseBuyFailed& failed) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        updateArchive(failed.transactionId);
        // The reason picks the text: 2 shows notice 54 (still in process), any other value shows
        // notice 42 (failed).
        showBox(WNotify::GetNotifyString(failed.reason == kInProcessCode ? kPurchaseInProcessNotice
                                                                         : kPurchaseFailedNotice));
        checkPending_ = false;
    });
    on<SystemEarthPush>([](SystemEarthPush& push) {
        // Shown by the link display of the sharing side, which opens only http or https links.
        SquareDelegate().viewWeiboInfo(push.link.c_str());
    });
    on<AccountRepeatLogin>([](AccountRepeatLogin& repeat) {
        WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            repeat.message, WNotifyManager::kMessageBox, &reconnectCallback,
            WKVT_GLOBAL.getConnection());
    });
}

bool PurchaseMessageProcesser::OnReceiveCallback(AbstractData* message) {
    // An error ends the loading display here and never reaches the base class. A null message
    // skips this branch and is left to the base class.
    if (message && message->isError()) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}

void PurchaseMessageProcesser::showBox(const std::string& text) {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(text, WNotifyManager::kMessageBox);
}

void PurchaseMessageProcesser::saveArchiveData(const std::string& transactionId,
                                               const std::string& receipt) {
    int32_t serverId = 0;
    std::string serverName;
    // The record is stamped with the server read at this moment. `loginCheckPurchase` compares
    // both the id and the name, so a receipt saved under server 3 is passed over while server 4 is
    // the one read.
    FileHelper::readServerData(serverId, serverName);
    if (!pq::purchase::addRecord(archivePath(), {transactionId, receipt, serverId, serverName}))
        pq::logWarn(kArea, "a store receipt could not be kept in the archive");
}

void PurchaseMessageProcesser::updateArchive(const std::string& transactionId) {
    pq::purchase::removeRecord(archivePath(), transactionId);
}

void PurchaseMessageProcesser::sendCheckInfoProtocol(const std::string& transactionId,
                                                     const std::string& receipt) {
    auto check = std::make_unique<PurchaseSendProductCheckInfo>();
    check->transactionId = transactionId;
    // The role is read when the check is sent, as the archive record holds none. A receipt sent
    // again after a log-in therefore goes out under the role of that log-in.
    check->roleId = roleId();
    check->receipt = receipt;
    check->channelId = WUtil::GetChannelId();
    Send(std::move(check), true, false);
}

void PurchaseMessageProcesser::loginCheckPurchase() {
    int32_t serverId = 0;
    std::string serverName;
    FileHelper::readServerData(serverId, serverName);
    // Sending leaves the records in place; each one goes only when a success or failure reply
    // names its transaction. A connection lost during this loop therefore loses no receipt.
    for (const pq::purchase::ArchiveRecord& record : pq::purchase::readArchive(archivePath())) {
        // Another server's receipt waits for a log-in there.
        if (record.serverId != serverId || record.serverName != serverName) continue;
        checkPending_ = true;
        sendCheckInfoProtocol(record.transactionId, record.receipt);
    }
}

void PurchaseMessageProcesser::OnCompleteTransaction(TransactionObj* store) {
    // Set before the null test in all three callbacks, so the store counts as finished even when
    // it hands over no transaction.
    storeFinished_ = true;
    if (!store) return;
    const TransactionObj& transaction = *store;
    const char* id = transaction.GetTransactionIdentifier();
    if (!id) return;
    // Saved first and sent second. If the game stops between the two steps, the receipt is already
    // on disk for the next log-in.
    saveArchiveData(id, transaction.GetTransactionReceipt());
    sendCheckInfoProtocol(id, transaction.GetTransactionReceipt());
}

void PurchaseMessageProcesser::OnProductPurchaseFailed(TransactionObj* store) {
    storeFinished_ = true;
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    notices->EndShowLoading();
    if (!store) return;
    const TransactionObj& transaction = *store;
    // The store's error text is shown before the identifier is looked at, so the player hears of a
    // failure that has no id to archive or check.
    showBox(transaction.GetErrorMsg());
    const char* id = transaction.GetTransactionIdentifier();
    if (!id) return;
    saveArchiveData(id, kFailedReceipt);
    sendCheckInfoProtocol(id, kFailedReceipt);
}

void PurchaseMessageProcesser::OnProductPurchaseCancel(TransactionObj* store) {
    storeFinished_ = true;
    // A cancel clears the pending flag at once, while the failure path leaves it to the server's
    // reply. The cancelled transaction is still archived and checked, with receipt "-1".
    checkPending_ = false;
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    if (!store) return;
    const TransactionObj& transaction = *store;
    const char* id = transaction.GetTransactionIdentifier();
    if (!id) return;
    saveArchiveData(id, kCancelledReceipt);
    sendCheckInfoProtocol(id, kCancelledReceipt);
}
