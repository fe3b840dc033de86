/*
 * Carries SMS purchases from the passport callbacks to the server and the confirmations back to
 * the waiting screen. Completed orders are queued under `orderLock_`, and `updateTime` sends them
 * once a connection is set. Replies enter through the static `_OnRegistryCallback`, which builds
 * the message and passes it to the receiver or shows its error. The lock guards only the order
 * queue and the last order number; connection, receiver and wanted pairs must stay on one thread.
 */
#include "core/ZevudPassportDelegateHandler.h"

#include "base/Log.h"
#include "core/GameLink.h"
#include "core/NoticeQueue.h"
#include "net/ProtocolReader.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/ServiceMessageFactories.h"
#include "protocol/purchase/PurchaseMessages.h"

#include <algorithm>

namespace {
constexpr const char* kArea = "passport";
// Bytes of the message head that name status and pair.
constexpr size_t kPairHeadBytes = 3;
} // namespace

PurchaseSMSProductDelegate::~PurchaseSMSProductDelegate() {
    // The receiver detaches itself only if it is still the registered one, so the handler is not
    // left with a pointer to a destroyed screen.
    if (handler_ && handler_->purchaseReceiver() == this)
        handler_->SetPurchaseSMSProductDelegate(nullptr);
}

ZevudPassportDelegateHandler* ZevudPassportDelegateHandler::GetDelegateHandler() {
    // Lives until the process ends, like the connection registrations it holds.
    static auto* instance = new ZevudPassportDelegateHandler();
    return instance;
}

ZevudPassportDelegateHandler::ZevudPassportDelegateHandler()
    : passportDelegate_(std::make_unique<PassportDelegate>()) {
    // No connection is set yet, so this only remembers the pair; `setConnection` registers it
    // later.
    RegistryNetCallback(kPurchaseMain, kConfirmSub);
}

ZevudPassportDelegateHandler::~ZevudPassportDelegateHandler() {
    // Clears the global delegate only if it is this handler's own; one set by others stays.
    if (Passport::delegate() == passportDelegate_.get()) Passport::SetDelegate(nullptr);
    // Breaks the receiver's link back, so that its destructor does not reach into a destroyed
    // handler.
    SetPurchaseSMSProductDelegate(nullptr);
    ClearRegistry();
}

void ZevudPassportDelegateHandler::OnCompleteTransaction(const std::string& orderNumber) {
    pq::logInfo(kArea, "OnCompleteTransaction OrderNum=", orderNumber);
    std::lock_guard<std::mutex> hold(orderLock_);
    // Only stores the order. Sending is left to `updateTime`, so this needs no connection and
    // touches nothing outside the lock.
    orderNumber_ = orderNumber;
    orders_.push_back(orderNumber);
}

void ZevudPassportDelegateHandler::OnProductPurchaseFailed(const std::string& orderNumber) {
    pq::logInfo(kArea, "OnProductPurchaseFailed OrderNum=", orderNumber);
}

void ZevudPassportDelegateHandler::OnProductPurchaseCancel(const std::string& orderNumber) {
    pq::logInfo(kArea, "OnProductPurchaseCancel OrderNum=", orderNumber);
}

void ZevudPassportDelegateHandler::SetPurchaseSMSProductDelegate(
    PurchaseSMSProductDelegate* receiver) {
    // Unlink before relinking: setting the same receiver again clears its link here and restores
    // it below.
    if (receiver_ && receiver_->handler_ == this) receiver_->handler_ = nullptr;
    receiver_ = receiver;
    if (receiver_) receiver_->handler_ = this;
}

bool ZevudPassportDelegateHandler::OnReceiveCallback(AbstractData* message) {
    // False means not consumed, which lets `_OnRegistryCallback` go on to report an error message.
    if (!message || message->isError() || message->main != kPurchaseMain ||
        message->sub != kConfirmSub)
        return false;
    OnPurchaseSMSProductBuySuccess(message);
    return true;
}

void ZevudPassportDelegateHandler::OnPurchaseSMSProductBuySuccess(AbstractData* message) {
    // A confirmation that arrives with no receiver is logged and not kept for a later one.
    if (receiver_)
        receiver_->OnPurchaseSMSProductBuySuccess(message);
    else
        pq::logInfo(kArea, "purchase confirmation with no screen waiting");
}

void ZevudPassportDelegateHandler::SetPassportDelegate() {
    // The inner delegate gets its target before `Passport` is given it, so it is not installed
    // without one.
    passportDelegate_->SetDelegate(this);
    Passport::SetDelegate(passportDelegate_.get());
}

std::unique_ptr<AbstractData> ZevudPassportDelegateHandler::CreateProtocol(uint8_t main,
                                                                           uint8_t sub) {
    return pq::createSmsPurchaseProtocol(main, sub);
}

void ZevudPassportDelegateHandler::setConnection(pq::GameLink* connection) {
    connection_ = connection;
    if (!connection_) return;
    // Replays the remembered pairs, which is how those requested before there was a connection get
    // registered. A null connection keeps the list for the next one.
    for (const Pair& pair : wanted_)
        connection_->registerProtocolProcesser(&_OnRegistryCallback, this, pair.main, pair.sub);
}

bool ZevudPassportDelegateHandler::RegistryNetCallback(int main, int sub) {
    Pair pair{main, sub};
    if (std::find(wanted_.begin(), wanted_.end(), pair) == wanted_.end()) wanted_.push_back(pair);
    // False means remembered only, not lost.
    if (!connection_) return false;
    connection_->registerProtocolProcesser(&_OnRegistryCallback, this, main, sub);
    return true;
}

void ZevudPassportDelegateHandler::ClearRegistry() {
    if (connection_)
        for (const Pair& pair : wanted_)
            connection_->unregisterProtocolProcesser(&_OnRegistryCallback, this, pair.main,
                                                     pair.sub);
    // The pairs are forgotten even without a connection, so a later `setConnection` registers
    // nothing until new ones are asked for.
    wanted_.clear();
}

void ZevudPassportDelegateHandler::Send(std::unique_ptr<AbstractData> message, bool wait,
                                        bool showLoading) {
    // Without a connection the message is destroyed, not queued.
    if (!message || !connection_) return;
    // Registered before sending, so that the reply already has a callback. It also reads the pair
    // while the message is still owned here.
    RegistryNetCallback(message->main, message->sub);
    if (showLoading) notice(kLoadingText, pq::NoticeQueue::kLoading);
    // `release` gives up ownership; the message must not be used after this.
    connection_->send(message.release(), wait);
}

void ZevudPassportDelegateHandler::updateTime(float) {
    // Without a connection the orders stay queued for a later call; with one, a single call drains
    // the queue.
    while (connection_) {
        std::string order;
        {
            // The lock is confined to this block. Held during `Send`, it would block
            // `OnCompleteTransaction`, and a call back into it from the same thread would
            // deadlock.
            std::lock_guard<std::mutex> hold(orderLock_);
            if (orders_.empty()) return;
            order = std::move(orders_.front());
            orders_.pop_front();
        }
        auto message = CreateProtocol(kPurchaseMain, kSubmitSub);
        // The cast relies on `CreateProtocol` giving a non-null `PurchaseSubmitSMSProduct` for
        // this pair.
        static_cast<PurchaseSubmitSMSProduct&>(*message).orderNumber = order;
        Send(std::move(message), true, false);
    }
}

size_t ZevudPassportDelegateHandler::pendingOrders() const {
    std::lock_guard<std::mutex> hold(orderLock_);
    return orders_.size();
}

std::string ZevudPassportDelegateHandler::lastOrderNumber() const {
    std::lock_guard<std::mutex> hold(orderLock_);
    // Still holds the latest completed order after the queue has been drained.
    return orderNumber_;
}

void ZevudPassportDelegateHandler::_OnRegistryCallback(ProtocolReader* reader, void* user) {
    auto* handler = static_cast<ZevudPassportDelegateHandler*>(user);
    // The status, main and sub bytes are read below, so a shorter message is dropped here.
    if (!reader || !handler || reader->bytes().size() < kPairHeadBytes) return;
    const auto& head = reader->bytes();
    std::unique_ptr<AbstractData> message;
    // The status byte decides before the pair does: an error reply to any pair becomes an
    // `ErrorProtocol`.
    if (head[0] == kErrorStatus)
        message = std::make_unique<ErrorProtocol>();
    else
        message = CreateProtocol(head[1], head[2]);
    if (!message) return;
    message->protocolReaderToAbstractData(reader);
    // The message is used again after the receiver returns, so a receiver that keeps it must not
    // delete it during the call.
    if (!handler->OnReceiveCallback(message.get()) && message->isError()) {
        // A failed request gets no other reply here, so the loading indicator is ended before the
        // error text is queued.
        if (handler->notices_) handler->notices_->EndShowLoading();
        const std::string& text = static_cast<ErrorProtocol&>(*message).errorText;
        handler->notice(text.empty() ? "NULL" : text, pq::NoticeQueue::kFadingText);
    }
    // A receiver that cleared the flag keeps the message.
    if (!message->autoDelete) (void)message.release();
}

void ZevudPassportDelegateHandler::notice(const std::string& text, int kind) {
    // Without a notice queue the text goes to the log, so it is not lost.
    if (notices_)
        notices_->SendNotifyToShow(text, kind);
    else
        pq::logInfo(kArea, "notice (kind ", kind, "): ", text);
}

void on_buy_callback(const char*, int) {}
