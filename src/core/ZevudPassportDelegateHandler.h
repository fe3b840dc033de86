#pragma once
/// The client's receiver of the passport service: a completed SMS purchase is submitted to the
/// game server with its order number, and the server's confirmation is handed to the screen
/// that waits for it. The service may report from any thread: order numbers wait in a locked
/// queue that the UI thread drains every frame, so no order overwrites another and each is sent
/// once. The handler registers its pairs again on every game connection it is given.
#include "core/Passport.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AbstractData;
class ProtocolReader;
namespace pq {
class GameLink;
class NoticeQueue;
} // namespace pq

/// The screen that waits for SMS purchase confirmations. One that is destroyed while it is the
/// receiver is removed from the handler.
class ZevudPassportDelegateHandler;
class PurchaseSMSProductDelegate {
public:
    virtual ~PurchaseSMSProductDelegate();
    virtual void OnPurchaseSMSProductBuySuccess(AbstractData* message) = 0;

private:
    friend class ZevudPassportDelegateHandler;
    ZevudPassportDelegateHandler* handler_ = nullptr;
};

class ZevudPassportDelegateHandler : public PassportDelegate {
public:
    static constexpr uint8_t kPurchaseMain = 74;
    static constexpr uint8_t kSubmitSub = 16;
    static constexpr uint8_t kConfirmSub = 17;
    static constexpr const char* kLoadingText = "读取中...";

    /// The process-wide handler, made on first use; it wants the confirmation pair 74/17.
    static ZevudPassportDelegateHandler* GetDelegateHandler();

    ZevudPassportDelegateHandler();
    ~ZevudPassportDelegateHandler() override;
    ZevudPassportDelegateHandler(const ZevudPassportDelegateHandler&) = delete;
    ZevudPassportDelegateHandler& operator=(const ZevudPassportDelegateHandler&) = delete;

    void OnCompleteTransaction(const std::string& orderNumber) override;
    void OnProductPurchaseFailed(const std::string& orderNumber) override;
    void OnProductPurchaseCancel(const std::string& orderNumber) override;

    void SetPurchaseSMSProductDelegate(PurchaseSMSProductDelegate* receiver);
    PurchaseSMSProductDelegate* purchaseReceiver() const { return receiver_; }
    /// True when the message went to the receiver.
    bool OnReceiveCallback(AbstractData* message);
    void OnPurchaseSMSProductBuySuccess(AbstractData* message);

    /// Makes the owned passport delegate forward to this handler and hands it to the service.
    void SetPassportDelegate();

    /// The handler's own factory: 74/16 and 74/17, null for anything else.
    static std::unique_ptr<AbstractData> CreateProtocol(uint8_t main, uint8_t sub);

    /// The game connection of the moment (null when there is none); every wanted pair is
    /// registered with each new one.
    void setConnection(pq::GameLink* connection);
    void setNoticeQueue(pq::NoticeQueue* notices) { notices_ = notices; }
    /// Wants the pair and registers it with the connection; false without one.
    bool RegistryNetCallback(int main, int sub);
    /// Unregisters every wanted pair and forgets them.
    void ClearRegistry();
    /// Nothing without a message or a connection (the message is then dropped).
    void Send(std::unique_ptr<AbstractData> message, bool wait, bool showLoading);

    /// UI thread, every frame (the application's frame ticker calls it): submits each order
    /// number that completed since the last frame, in the order they came. Orders wait while
    /// there is no connection.
    void updateTime(float dt);
    size_t pendingOrders() const;
    std::string lastOrderNumber() const;

    /// The function registered with the connection; `user` is the handler.
    static void _OnRegistryCallback(ProtocolReader* reader, void* user);

private:
    struct Pair {
        int main, sub;
        bool operator==(const Pair&) const = default;
    };

    void notice(const std::string& text, int kind);

    std::vector<Pair> wanted_;
    pq::GameLink* connection_ = nullptr;
    pq::NoticeQueue* notices_ = nullptr;
    PurchaseSMSProductDelegate* receiver_ = nullptr;
    std::unique_ptr<PassportDelegate> passportDelegate_;

    mutable std::mutex orderLock_;
    std::deque<std::string> orders_;
    std::string orderNumber_;
};

/// What a store kit reports to its receivers (the purchase processor, the store screens); every
/// operation is empty by default.
class TransactionObj;
class IAPDelegate {
public:
    virtual ~IAPDelegate() = default;
    virtual void OnReceiveProducts() {}
    virtual void OnCompleteTransaction(TransactionObj* transaction) { (void)transaction; }
    virtual void OnProductPurchaseFailed(TransactionObj* transaction) { (void)transaction; }
    virtual void OnProductPurchaseCancel(TransactionObj* transaction) { (void)transaction; }
    virtual void OnProductPurchaseCheck(TransactionObj* transaction) { (void)transaction; }
};
void on_buy_callback(const char* data, int length);
