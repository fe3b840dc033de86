// The SMS purchase handler against a fake game connection and notice queue.
#include "core/GameLink.h"
#include "core/ILoginSdkObj.h"
#include "core/NoticeQueue.h"
#include "core/ZevudPassportDelegateHandler.h"
#include "net/ProtocolReader.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/purchase/PurchaseMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// Keeps registrations and sent messages in plain vectors so that tests can inspect them, and plays
// the server through deliver. It reaches the handler only through the function and user pointer
// that were registered.
struct FakeConnection : pq::GameLink {
    struct Registration {
        Handler handler;
        void* user;
        int main, sub;
    };
    std::vector<Registration> registrations;
    std::vector<std::unique_ptr<AbstractData>> sent;

    // A registration is identified by all four values. An exact repeat is refused with false, so
    // deliver calls a handler once per message however often it registers.
    bool registerProtocolProcesser(Handler handler, void* user, int main, int sub) override {
        for (const auto& r : registrations)
            if (r.handler == handler && r.user == user && r.main == main && r.sub == sub)
                return false;
        registrations.push_back({handler, user, main, sub});
        return true;
    }
    void unregisterProtocolProcesser(Handler handler, void* user, int main, int sub) override {
        std::erase_if(registrations, [&](const Registration& r) {
            return r.handler == handler && r.user == user && r.main == main && r.sub == sub;
        });
    }
    // Takes ownership of the message, which therefore has to come from new; it lives until the
    // connection is destroyed.
    void send(AbstractData* message, bool) override { sent.emplace_back(message); }

    bool wants(int main, int sub) const {
        for (const auto& r : registrations)
            if (r.main == main && r.sub == sub) return true;
        return false;
    }
    // Hands a server message to every registration of its pair, as the receive pump does.
    void deliver(AbstractData& message) {
        ProtocolReader reader(message.peerDataToBytes());
        // Iterates over a copy because a handler may register or unregister during its call, which
        // would invalidate iterators into the live vector.
        for (const auto& r : std::vector<Registration>(registrations))
            if (r.main == message.main && r.sub == message.sub) {
                r.handler(&reader, r.user);
                // One reader serves all matching registrations, so it is reset after each handler
                // has read from it.
                reader.reset();
            }
    }
};

struct FakeNotices : pq::NoticeQueue {
    std::vector<std::pair<std::string, int>> shown;
    int loadingEnded = 0;
    void SendNotifyToShow(const std::string& text, int kind) override {
        shown.emplace_back(text, kind);
    }
    void EndShowLoading() override { ++loadingEnded; }
};

struct RewardScreen : PurchaseSMSProductDelegate {
    int confirmations = 0;
    void OnPurchaseSMSProductBuySuccess(AbstractData* message) override {
        ++confirmations;
        // The cast relies on the handler passing on only confirmations. The value 1 is the one the
        // confirmation test puts in, so this also shows that the field survives encoding and
        // decoding.
        EXPECT_EQ(static_cast<PurchaseSMSProductBuySuccess*>(message)->value3, 1);
    }
};

struct PassportHandler : testing::Test {
    FakeConnection connection;
    FakeNotices notices;
    ZevudPassportDelegateHandler handler; // goes before what it points to
    // Only the notice queue is connected here. Each test starts without a connection and sets one
    // when it needs it.
    void SetUp() override { handler.setNoticeQueue(&notices); }
};

TEST_F(PassportHandler, RegistersOnEveryConnection) {
    EXPECT_FALSE(connection.wants(74, 17));
    handler.setConnection(&connection);
    EXPECT_TRUE(connection.wants(74, 17));

    // The second connection replaces the first without a ClearRegistry in between, as after a new
    // log-in.
    FakeConnection afterRelogin;
    handler.setConnection(&afterRelogin);
    EXPECT_TRUE(afterRelogin.wants(74, 17));

    handler.ClearRegistry();
    EXPECT_FALSE(afterRelogin.wants(74, 17));
    // afterRelogin is destroyed at the end of this body, before the fixture's handler, so the
    // handler has to let go of it first.
    handler.setConnection(nullptr);
}

TEST_F(PassportHandler, OrdersFromOtherThreadsAreEachSentOnceOnTheUiThread) {
    constexpr int kThreads = 4, kOrdersEach = 25;
    std::vector<std::thread> service;
    for (int t = 0; t < kThreads; ++t)
        service.emplace_back([&, t] {
            // The number encodes thread and position: order 7 of thread 3 is 3007, which the check
            // below splits back into 3 and 7. This works only while kOrdersEach stays at or below
            // 1000.
            for (int i = 0; i < kOrdersEach; ++i)
                handler.OnCompleteTransaction(std::to_string(t * 1000 + i));
        });
    // All orders must be in before the count is checked. From here on the test's own thread plays
    // the UI thread.
    for (auto& thread : service)
        thread.join();

    handler.updateTime(0); // no connection yet: the orders wait
    EXPECT_EQ(handler.pendingOrders(), size_t{kThreads * kOrdersEach});

    handler.setConnection(&connection);
    handler.updateTime(0);
    EXPECT_EQ(handler.pendingOrders(), 0u);
    ASSERT_EQ(connection.sent.size(), size_t{kThreads * kOrdersEach});
    // Starts at -1 so that order 0 of each thread passes the greater-than check.
    std::vector<int> last(kThreads, -1);
    for (const auto& message : connection.sent) {
        // These stop the test on a wrong pair, before the static_cast below relies on the message
        // being an order.
        ASSERT_EQ(message->main, 74);
        ASSERT_EQ(message->sub, 16);
        int order = std::stoi(static_cast<PurchaseSubmitSMSProduct&>(*message).orderNumber);
        // Strictly rising numbers rule out a repeat within a thread. Together with the total of
        // 100 messages, at most 25 per thread, this means that no order was lost or doubled.
        EXPECT_GT(order % 1000, last[order / 1000]); // each thread's orders keep their order
        last[order / 1000] = order % 1000;
    }
    EXPECT_TRUE(connection.wants(74, 16)); // for the server's error reply
    EXPECT_TRUE(notices.shown.empty());    // sent without a loading notice
}

TEST_F(PassportHandler, ConfirmationGoesToTheWaitingScreenOnly) {
    handler.setConnection(&connection);
    PurchaseSMSProductBuySuccess confirmation;
    confirmation.value3 = 1;
    connection.deliver(confirmation); // nobody waits: decoded and dropped

    {
        RewardScreen screen;
        handler.SetPurchaseSMSProductDelegate(&screen);
        connection.deliver(confirmation);
        EXPECT_EQ(screen.confirmations, 1);
    }
    // The test never unsets the screen, so its end of life alone must clear the handler's pointer.
    // Otherwise the next delivery would call a destroyed object.
    EXPECT_EQ(handler.purchaseReceiver(), nullptr);
    connection.deliver(confirmation);
    EXPECT_TRUE(notices.shown.empty());
}

TEST_F(PassportHandler, ErrorReplyShowsTheServersText) {
    handler.setConnection(&connection);
    // Sending an order leaves the handler registered for 74, 16. The error replies below carry
    // that pair, and deliver would find nobody to hand them to without it.
    handler.OnCompleteTransaction("9");
    handler.updateTime(0);

    for (const char* text : {"order refused", ""}) {
        ErrorProtocol error;
        error.status = kErrorStatus;
        error.main = 74;
        error.sub = 16;
        error.errorText = text;
        connection.deliver(error);
    }
    ASSERT_EQ(notices.shown.size(), 2u);
    EXPECT_EQ(notices.shown[0], (std::pair<std::string, int>{"order refused", 1}));
    EXPECT_EQ(notices.shown[1].first, "NULL");
    // Each error reply ends the loading once, besides showing its notice.
    EXPECT_EQ(notices.loadingEnded, 2);
}

TEST_F(PassportHandler, FactoryKnowsOnlyItsTwoPairs) {
    auto submit = ZevudPassportDelegateHandler::CreateProtocol(74, 16);
    auto confirm = ZevudPassportDelegateHandler::CreateProtocol(74, 17);
    EXPECT_NE(dynamic_cast<PurchaseSubmitSMSProduct*>(submit.get()), nullptr);
    EXPECT_NE(dynamic_cast<PurchaseSMSProductBuySuccess*>(confirm.get()), nullptr);
    EXPECT_EQ(ZevudPassportDelegateHandler::CreateProtocol(74, 18), nullptr);
    EXPECT_EQ(ZevudPassportDelegateHandler::CreateProtocol(10, 16), nullptr);
    // The log-in object's twin knows the channel log-in pair and its result only.
    auto login = ILoginSdkObj::CreateProtocol(10, 15);
    auto result = ILoginSdkObj::CreateProtocol(10, 16);
    EXPECT_NE(dynamic_cast<AccountChannelLogin*>(login.get()), nullptr);
    EXPECT_NE(dynamic_cast<AccountChannelLoginResult*>(result.get()), nullptr);
    EXPECT_EQ(ILoginSdkObj::CreateProtocol(10, 17), nullptr);
    EXPECT_EQ(ILoginSdkObj::CreateProtocol(74, 16), nullptr);

    RewardScreen screen;
    handler.SetPurchaseSMSProductDelegate(&screen);
    PurchaseSMSProductBuySuccess other;
    // Changes only the pair, not the type, so the message still encodes like a confirmation but
    // has a pair the factory does not know.
    other.sub = 18;
    ProtocolReader reader(other.peerDataToBytes());
    // Called directly because deliver would filter the message out by its pair. The second
    // argument is the user pointer, here the handler itself.
    ZevudPassportDelegateHandler::_OnRegistryCallback(&reader, &handler);
    EXPECT_EQ(screen.confirmations, 0);
    EXPECT_EQ(reader.remaining(), reader.bytes().size()); // not decoded
}

TEST_F(PassportHandler, ServiceReportsReachTheHandlerThroughItsDelegate) {
    handler.SetPassportDelegate();
    ASSERT_NE(Passport::delegate(), nullptr);
    Passport::delegate()->OnCompleteTransaction("42");
    Passport::delegate()->OnProductPurchaseCancel("43");
    // The cancelled order 43 neither replaces the last number nor joins the queue. The completed
    // one stays pending because no updateTime has run.
    EXPECT_EQ(handler.lastOrderNumber(), "42");
    EXPECT_EQ(handler.pendingOrders(), 1u);
}

} // namespace
