// The card order's road to the payment service: a service that cannot be reached is reported
// (so the screen ends its loading notice with the failure notice), the card's number and
// password are wiped from the order once it is sent, and a service away from this machine gets
// no card in plain HTTP.
#include "core/BuildSettings.h"
#include "economy/recharge/PayLayer.h"
#include "net/HttpConnection.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// A loopback port nothing listens on.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    ::close(fd);
    // The discard port, which nothing on this machine serves, when no port was to be had.
    return bound ? ntohs(address.sin_port) : 9;
}

class CardOrder : public testing::Test {
protected:
    void SetUp() override { saved = pq::buildSettings(); }
    void TearDown() override { pq::setBuildSettings(saved); }
    pq::recharge::Parameters order() const {
        return {{"card_medium", "SZX"}, {"pay_amt", "10"},   {"card_amt", "10"},
                {"card_no", "123"},     {"card_pwd", "456"}, {"user_token", "1"}};
    }
    pq::BuildSettings saved;
};

TEST_F(CardOrder, AServiceThatCannotBeReachedIsReportedAndTheCardIsWiped) {
    pq::BuildSettings settings = saved;
    settings.paymentHost = "127.0.0.1";
    settings.paymentPort = closedPort();
    pq::setBuildSettings(settings);
    std::atomic<bool> failed{false};
    pq::recharge::Parameters sent = order();
    std::unique_ptr<HttpConnection> request = PayUtil::DoPay(sent, &failed);
    ASSERT_NE(request, nullptr);
    request->join();
    EXPECT_TRUE(failed.load());
    EXPECT_TRUE(sent["card_no"].empty());
    EXPECT_TRUE(sent["card_pwd"].empty());
    EXPECT_EQ(sent["pay_amt"], "10");
}

TEST_F(CardOrder, AServiceAwayFromThisMachineGetsNoCard) {
    pq::BuildSettings settings = saved;
    settings.paymentHost = "pay.example";
    pq::setBuildSettings(settings);
    std::atomic<bool> failed{false};
    pq::recharge::Parameters sent = order();
    EXPECT_EQ(PayUtil::DoPay(sent, &failed), nullptr);
    EXPECT_TRUE(sent["card_no"].empty()) << "wiped whether or not it is sent";
}

} // namespace
