#pragma once
/// The one long-lived receiver of the results of money paid outside the game. It credits the
/// diamonds of a confirmed recharge (the result carries the new total), tells the player, and
/// keeps the purchase archive: every store receipt the server has not confirmed yet, sent again
/// after each log-in on the same server. It also answers two account-level pushes every screen
/// must hear: the account logged in elsewhere, and a web page to open.
///
/// It is never added to a scene: its subscriptions, made when it is built, last its life. The
/// login scene makes a new one each time it opens the game connection.
#include "economy/recharge/PurchaseArchive.h"
#include "economy/recharge/StoreKit.h"
#include "ui/Layer_Frame.h"

#include <string>

class TransactionObj;

class PurchaseMessageProcesser : public Layer_Frame, public IAPDelegate {
public:
    static eng::Ptr<PurchaseMessageProcesser> create();

    /// The processor of the running login, or null before the first one.
    static PurchaseMessageProcesser* current();
    /// Replaces the running processor with a new one (the login scene, opening the connection).
    static void restart();

    /// Re-sends every unconfirmed receipt of the current server under the logged-in role.
    void loginCheckPurchase();

    // What a store kit calls, on the UI thread; a null transaction is ignored.
    void OnReceiveProducts() override {}
    void OnCompleteTransaction(TransactionObj* transaction) override;
    void OnProductPurchaseFailed(TransactionObj* transaction) override;
    void OnProductPurchaseCancel(TransactionObj* transaction) override;

    /// Appends a receipt to the archive under the current server (written before it is sent).
    void saveArchiveData(const std::string& transactionId, const std::string& receipt);
    /// Removes the first record of the transaction.
    void updateArchive(const std::string& transactionId);
    /// Asks the server to check a receipt.
    void sendCheckInfoProtocol(const std::string& transactionId, const std::string& receipt);

    bool checkPending() const { return checkPending_; }
    void setCheckPending(bool pending) { checkPending_ = pending; }
    bool storeFinished() const { return storeFinished_; }
    void setStoreFinished(bool finished) { storeFinished_ = finished; }

    static std::string archivePath();

    bool OnReceiveCallback(AbstractData* message) override;
    std::string describe() const override { return "PurchaseMessageProcesser"; }

private:
    PurchaseMessageProcesser();
    void showBox(const std::string& text);

    bool checkPending_ = false;
    bool storeFinished_ = false;
};
