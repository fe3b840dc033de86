/*
 * Runs a real LocalServer on loopback and talks to it over HTTP and the game connection, then
 * checks password hashing on its own. The fixture gives a test a started server on an empty data
 * directory. Client turns incoming messages into typed replies and keeps them, while ask sends a
 * request and pumps the connection until something new arrives. Replies come through for
 * subscribed pairs, so a test calls listen before it asks.
 */
#include "server/LocalServer.h"
#include "net/NetSocketConnection.h"
#include "net/Scrambler.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/MessageFactory.h"
#include "protocol/account/AccountMessages.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

using pq::server::LocalServer;
using pq::server::ServerOptions;

// Login fields travel as scrambled bytes, while registerAccount takes the plain text.
std::vector<uint8_t> scrambledText(const std::string& text) {
    std::vector<uint8_t> plain(text.begin(), text.end());
    return pq::scramble(plain, pq::scramblerKey());
}

/// A client on the real game connection that collects every reply it is subscribed to.
struct Client {
    explicit Client(int port) : connection("127.0.0.1", port) {}
    NetSocketConnection connection;
    // Owns the replies. The pointers from ask stay valid as long as the Client lives, since growth
    // of the vector moves the owners and not the messages.
    std::vector<std::unique_ptr<AbstractData>> replies;

    static void collect(ProtocolReader* reader, void* user) {
        auto* self = static_cast<Client*>(user);
        // The status is checked before the pair, because a refusal can carry the pair of an
        // ordinary reply but has to be read as an ErrorProtocol.
        std::unique_ptr<AbstractData> message =
            reader->status == kErrorStatus
                ? std::make_unique<ErrorProtocol>()
                : MessageFactory::CreateProtocol(reader->main, reader->sub);
        // A pair the factory does not know is dropped, so ask would run into its time limit and
        // return null.
        if (!message) return;
        message->protocolReaderToAbstractData(reader);
        self->replies.push_back(std::move(message));
    }
    void listen(int main, int sub) {
        // The connection is handed this object's address, so a Client must stay where it was built
        // while it is in use.
        connection.registerProtocolProcesser(&Client::collect, this, main, sub);
    }
    /// Sends and pumps until a reply arrives (or two seconds pass).
    AbstractData* ask(std::unique_ptr<AbstractData> request) {
        size_t before = replies.size();
        connection.send(std::move(request));
        // At most 200 rounds of 10 ms. The loop ends at the first new reply, and if one round
        // brings several, the last of them is returned.
        for (int i = 0; i < 200 && replies.size() == before; ++i) {
            connection.sendListener();
            connection.receiveListener();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return replies.size() > before ? replies.back().get() : nullptr;
    }
};

class LocalServerTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, so it is cleared before and after use.
        dir = std::filesystem::temp_directory_path() / ("pq_server_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        ServerOptions options;
        options.dataDir = dir.string();
        server = std::make_unique<LocalServer>(options);
        ASSERT_TRUE(server->start());
    }
    void TearDown() override {
        server->stop();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<LocalServer> server;
};

TEST_F(LocalServerTest, DirectoryAnnouncesTheGameServer) {
    httplib::Client http("127.0.0.1", server->httpPort());
    auto reply = http.Get("/?area=cn&language=en&version=1.8.0&channel=0&id=00");
    ASSERT_TRUE(reply);
    // rfind with position 0 can match at the very start alone, which makes this a starts-with
    // check.
    EXPECT_EQ(reply->body.rfind("1,127.0.0.1," + std::to_string(server->gamePort()) + ",", 0), 0u)
        << reply->body;
}

TEST_F(LocalServerTest, GuestLogsInCreatesAnActorAndKeepsItAfterARestart) {
    {
        // The inner block closes this connection before the server is stopped, and list dies with
        // it.
        Client client(server->gamePort());
        for (int sub : {21, 32, 13, 23})
            client.listen(10, sub);
        client.listen(10, 12);
        client.listen(10, 10);
        auto login = std::make_unique<AccountLogin>();
        login->deviceId = scrambledText("device-1");
        login->account = scrambledText("device-1");
        login->password = scrambledText("device-1");
        AbstractData* ok = client.ask(std::move(login));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->sub, 21);

        auto create = std::make_unique<AccountCreateRoleActor>();
        create->actorName = "Pelle";
        create->sex = 1;
        auto* list = dynamic_cast<AccountSendRoleActorList*>(client.ask(std::move(create)));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->actorCount, 1);
        EXPECT_EQ(list->actorNames[0], "Pelle");
    }
    // make_unique builds the new server before the assignment destroys the old one, so the old one
    // is stopped explicitly first.
    server->stop();
    ServerOptions options;
    // The same directory as before is what lets the account and Pelle survive.
    options.dataDir = dir.string();
    server = std::make_unique<LocalServer>(options);
    ASSERT_TRUE(server->start());

    Client again(server->gamePort());
    for (int sub : {21, 13, 23, 32})
        again.listen(10, sub);
    again.listen(10, 12);
    again.listen(10, 22);
    auto login = std::make_unique<AccountLogin>();
    login->deviceId = scrambledText("device-1");
    login->account = scrambledText("device-1");
    login->password = scrambledText("device-1");
    ASSERT_NE(again.ask(std::move(login)), nullptr);
    auto* list = dynamic_cast<AccountSendRoleActorList*>(
        again.ask(std::make_unique<AccountGetRoleActorList>()));
    // The cast gives null for a timeout as well as for a reply of another type, so one check
    // covers both.
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->actorCount, 1);
    auto actorLogin = std::make_unique<AccountRoleActorLogin>();
    actorLogin->actorName = "Pelle";
    auto* record = dynamic_cast<AccountRoleActorLoginOk*>(again.ask(std::move(actorLogin)));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->playerName, "Pelle");
    EXPECT_EQ(record->sex, 1);
}

TEST_F(LocalServerTest, WrongPasswordAndUnknownRequestsAreRefused) {
    Client client(server->gamePort());
    client.listen(10, 21);
    client.listen(10, 32);
    client.listen(10, 3);
    client.listen(99, 1);
    ASSERT_TRUE(server->store().registerAccount("anna", "secret"));
    auto login = std::make_unique<AccountLogin>();
    login->deviceId = scrambledText("device-2");
    login->account = scrambledText("anna");
    login->password = scrambledText("wrong");
    AbstractData* fail = client.ask(std::move(login));
    ASSERT_NE(fail, nullptr);
    // Sub 32 is the refused login, where the guest test above gets 21.
    EXPECT_EQ(fail->sub, 32);

    // Pair 99 and 1 is subscribed to above, so the refusal of this bare request can reach the
    // client.
    auto* error = dynamic_cast<ErrorProtocol*>(client.ask(std::make_unique<AbstractData>(99, 1)));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->main, 99);
    EXPECT_EQ(error->status, kErrorStatus);
}

TEST(PlayerStore, KeepsOnlySaltedHashes) {
    std::string a = pq::server::hashPassword("secret");
    std::string b = pq::server::hashPassword("secret");
    // Equal passwords hash differently, so a stored hash is checked with verifyPassword and not by
    // comparing strings.
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find("secret"), std::string::npos);
    EXPECT_TRUE(pq::server::verifyPassword(a, "secret"));
    EXPECT_FALSE(pq::server::verifyPassword(a, "Secret"));
}

} // namespace
