// Hostile input on the game port: unknown pairs, every request with no fields or with random
// values, before and after log-in, and bytes that are no packet at all. Each gets an answer or
// ends only its own session; the server keeps serving.
#include "ServerTestSupport.h"

#include "net/ProtocolWriter.h"
#include "protocol/system/SystemMessages.h"
#include "server/HandlerRegistry.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <random>
#include <sstream>

using namespace pqtest;

namespace {

/// A request of any pair whose fields are random values of random kinds.
struct Noise : AbstractData {
    Noise(uint8_t main, uint8_t sub, uint32_t seed) : AbstractData(main, sub), random(seed) {}
    void writeProtocolData(ProtocolWriter* out) override {
        const int fields = static_cast<int>(random() % 8);
        for (int i = 0; i < fields; ++i) {
            switch (random() % 4) {
            case 0: out->writeInt(static_cast<int32_t>(random())); break;
            case 1:
                out->writeString(std::string(random() % 40, static_cast<char>(random())));
                break;
            case 2: out->writeInts(std::vector<int32_t>(random() % 5, -1)); break;
            default: out->writeBytes(std::vector<uint8_t>(random() % 30, 0xAB)); break;
            }
        }
    }
    std::mt19937 random;
};

class LocalServerRobustness : public ServerFixture {
protected:
    /// The client still gets an answer from the server.
    static bool answers(Client& c) {
        return c.askFor<SystemGetIslandStateOk>(std::make_unique<SystemGetIslandState>()) !=
               nullptr;
    }
};

TEST_F(LocalServerRobustness, UnknownPairsGetAnErrorUnderTheirOwnPair) {
    start();
    auto c = client();
    for (auto [main, sub] : {std::pair{99, 1}, {10, 200}, {0, 0}}) {
        auto* error = dynamic_cast<ErrorProtocol*>(
            c->ask(std::make_unique<AbstractData>(main, sub), main, sub));
        ASSERT_NE(error, nullptr) << main << "/" << sub;
        EXPECT_EQ(error->status, kErrorStatus);
        EXPECT_EQ(error->main, main);
        EXPECT_EQ(error->sub, sub);
        EXPECT_FALSE(error->errorText.empty());
    }
}

TEST_F(LocalServerRobustness, EveryRequestWithoutFieldsOrWithRandomFieldsLeavesTheServerServing) {
    start();
    pq::server::HandlerRegistry registry;
    pq::server::registerAllHandlers(registry);
    auto before = client();
    auto after = client();
    ASSERT_NE(after->enterAs("dev-noise", "Noisy"), nullptr);
    uint32_t seed = 1;
    for (Client* c : {before.get(), after.get()}) {
        for (auto [main, sub] : registry.pairs()) {
            c->connection().send(std::make_unique<AbstractData>(main, sub));
            for (int round = 0; round < 3; ++round)
                c->connection().send(std::make_unique<Noise>(main, sub, seed++));
        }
        c->pumpFor(300);
        EXPECT_TRUE(c->connected());
        EXPECT_TRUE(answers(*c));
    }
}

TEST_F(LocalServerRobustness, BytesThatAreNoPacketEndOnlyTheirOwnSession) {
    start();
    auto good = client();
    ASSERT_TRUE(answers(*good));
    int raw = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server->gamePort()));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    ASSERT_EQ(::connect(raw, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::string garbage = "GET / HTTP/1.0\r\n\r\n";
    garbage += std::string(4096, '\xFF');
    ASSERT_GT(::send(raw, garbage.data(), garbage.size(), MSG_NOSIGNAL), 0);
    char buffer[256];
    timeval timeout{3, 0};
    ::setsockopt(raw, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ssize_t n;
    while ((n = ::recv(raw, buffer, sizeof buffer, 0)) > 0) {
    }
    EXPECT_EQ(n, 0) << "the server closes the session";
    ::close(raw);
    EXPECT_TRUE(answers(*good));
    auto fresh = client();
    EXPECT_TRUE(answers(*fresh));
}

TEST_F(LocalServerRobustness, ATextThatIsNotUtf8IsRefusedAndEveryoneCanStillSave) {
    start();
    auto bad = client();
    ASSERT_TRUE(bad->logInAsGuest("dev-bad"));
    // The push token is stored as it comes: a byte 0xFF in it once made every later save fail.
    auto token = std::make_unique<AccountSetToken>();
    token->deviceId = "dev-bad";
    token->pushToken = "token\xFF";
    auto* error = dynamic_cast<ErrorProtocol*>(bad->ask(std::move(token), 10, 26));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->status, kErrorStatus);
    EXPECT_TRUE(answers(*bad));
    // Texts the client scrambles inside the message are checked as well.
    auto login = std::make_unique<AccountLogin>();
    login->deviceId = login->account = login->password = scrambledText("dev-\xFF");
    login->appVersion = "1.8.0";
    error = dynamic_cast<ErrorProtocol*>(bad->ask(std::move(login), 10, 21));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->main, 10);
    EXPECT_EQ(error->sub, 20);
    auto other = client();
    ASSERT_NE(other->enterAs("dev-other", "Other"), nullptr);
    // What the other player made was saved: it is there after a restart.
    start();
    auto again = client();
    ASSERT_TRUE(again->logInAsGuest("dev-other"));
    AccountSendRoleActorList* list = again->actorList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->actorCount, 1);
}

TEST_F(LocalServerRobustness, ASaveThatFailsIsTriedAgainAndTheServerGoesOnAnswering) {
    start();
    // The state file cannot be written while its temporary name is taken by a folder.
    const auto blocker = dir / "server-state.json.new";
    std::filesystem::create_directories(blocker);
    auto c = client();
    ASSERT_NE(c->enterAs("dev-retry", "Retry"), nullptr);
    EXPECT_TRUE(answers(*c));
    std::filesystem::remove(blocker);
    // Saves are tried again about once a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    server->stop();
    std::ifstream in(dir / "server-state.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Retry"), std::string::npos);
}

} // namespace
