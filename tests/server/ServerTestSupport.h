#pragma once
// What the local server's tests share: a server on loopback in a fresh data folder, and a
// client on the real game connection that records every reply it listens for, in order.
#include "net/NetSocketConnection.h"
#include "net/Scrambler.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/MessageFactory.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "server/LocalServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace pqtest {

using pq::server::LocalServer;
using pq::server::ServerOptions;

inline std::vector<uint8_t> scrambledText(const std::string& text) {
    std::vector<uint8_t> plain(text.begin(), text.end());
    return pq::scramble(plain, pq::scramblerKey());
}

/// A client on the real game connection. It records the replies of the pairs it listens to;
/// `ask` sends a request and pumps until a reply of the wanted pair (or any reply) comes.
class Client {
public:
    explicit Client(int port)
        : own_(std::make_unique<NetSocketConnection>("127.0.0.1", port)), connection_(*own_) {}
    /// A client on a connection that someone else owns (the game state's, for screen tests).
    explicit Client(NetSocketConnection& connection) : connection_(connection) {}
    ~Client() {
        for (auto [main, sub] : listened_)
            connection_.unregisterProtocolProcesser(&Client::collect, this, main, sub);
    }

    void listen(int main, int sub) {
        if (connection_.registerProtocolProcesser(&Client::collect, this, main, sub))
            listened_.emplace_back(main, sub);
    }
    void listen(std::initializer_list<std::pair<int, int>> pairs) {
        for (auto [main, sub] : pairs)
            listen(main, sub);
    }

    /// Pumps the connection until `done` holds or ten seconds pass.
    template <typename Done>
    bool pumpUntil(Done done) {
        for (int i = 0; i < 2000; ++i) {
            connection_.sendListener();
            connection_.receiveListener();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    /// Pumps for a while, for what must not arrive.
    void pumpFor(int ms) {
        for (int waited = 0; waited < ms; waited += 5) {
            connection_.sendListener();
            connection_.receiveListener();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void send(std::unique_ptr<AbstractData> request) {
        // Listening to the request's own pair is how an error reply reaches a screen.
        listen(request->main, request->sub);
        connection_.send(std::move(request));
    }

    /// Sends and waits for the first new reply of (main, sub), an error reply under the
    /// request's pair counting as well; null when none came.
    AbstractData* ask(std::unique_ptr<AbstractData> request, int main = -1, int sub = -1) {
        const int requestMain = request->main, requestSub = request->sub;
        const size_t before = replies_.size();
        if (main >= 0) listen(main, sub);
        send(std::move(request));
        AbstractData* found = nullptr;
        pumpUntil([&] {
            for (size_t i = before; i < replies_.size() && !found; ++i) {
                AbstractData* r = replies_[i].get();
                bool wanted = main < 0 ? true : (r->main == main && r->sub == sub);
                bool error = r->isError() && r->main == requestMain && r->sub == requestSub;
                if (wanted || error) found = r;
            }
            return found != nullptr;
        });
        return found;
    }
    /// Sends and waits for a reply of type Reply, decoded as that type even where the factory
    /// builds nothing for its pair.
    template <typename Reply>
    Reply* askFor(std::unique_ptr<AbstractData> request) {
        Reply probe;
        if (!MessageFactory::CreateProtocol(uint8_t(probe.main), uint8_t(probe.sub)))
            makers_.push_back({probe.main, probe.sub, [] { return std::make_unique<Reply>(); }});
        return dynamic_cast<Reply*>(ask(std::move(request), probe.main, probe.sub));
    }

    /// The first reply of (main, sub) from index `from` on; waits for it.
    AbstractData* waitFor(int main, int sub, size_t from = 0) {
        AbstractData* found = nullptr;
        pumpUntil([&] {
            for (size_t i = from; i < replies_.size() && !found; ++i)
                if (replies_[i]->main == main && replies_[i]->sub == sub) found = replies_[i].get();
            return found != nullptr;
        });
        return found;
    }

    /// Index of the first reply of (main, sub) from `from` on; -1 when none came yet.
    int indexOf(int main, int sub, size_t from = 0) const {
        for (size_t i = from; i < replies_.size(); ++i)
            if (replies_[i]->main == main && replies_[i]->sub == sub) return static_cast<int>(i);
        return -1;
    }
    size_t count() const { return replies_.size(); }
    AbstractData* at(size_t i) const { return replies_[i].get(); }
    bool connected() const { return connection_.getIsConnectionEnable(); }
    NetSocketConnection& connection() { return connection_; }

    /// Logs in with the device id as account and password, as a device with no remembered
    /// account does.
    bool logInAsGuest(const std::string& device) { return logIn(device, device, device); }
    bool logIn(const std::string& device, const std::string& account, const std::string& password) {
        listen({{10, 21}, {10, 32}});
        auto login = std::make_unique<AccountLogin>();
        login->deviceId = scrambledText(device);
        login->account = scrambledText(account);
        login->password = scrambledText(password);
        login->appVersion = "1.8.0";
        login->oldDeviceId = scrambledText(device);
        AbstractData* reply = ask(std::move(login));
        return reply != nullptr && !reply->isError() && reply->sub == 21;
    }
    AccountSendRoleActorList* actorList() {
        return askFor<AccountSendRoleActorList>(std::make_unique<AccountGetRoleActorList>());
    }
    AbstractData* createActor(const std::string& name, int sex = 0) {
        auto create = std::make_unique<AccountCreateRoleActor>();
        create->actorName = name;
        create->sex = static_cast<uint8_t>(sex);
        create->device = "desktop";
        return ask(std::move(create), 10, 13);
    }
    AccountRoleActorLoginOk* actorLogin(const std::string& name) {
        auto login = std::make_unique<AccountRoleActorLogin>();
        login->actorName = name;
        login->macAddress = "00:00:00:00:00:00";
        return askFor<AccountRoleActorLoginOk>(std::move(login));
    }
    /// Guest log-in, then the actor's log-in, creating the actor when the account has none.
    AccountRoleActorLoginOk* enterAs(const std::string& device, const std::string& name) {
        if (!logInAsGuest(device)) return nullptr;
        AccountSendRoleActorList* list = actorList();
        if (list == nullptr) return nullptr;
        if (list->actorCount == 0 && createActor(name) == nullptr) return nullptr;
        return actorLogin(name);
    }
    /// Tells the server which screen the player is on, and waits for the empty answer.
    void changeChannel(int location) {
        auto change = std::make_unique<ChatChangeChannel>();
        change->location = location;
        connection_.send(std::move(change));
        pumpFor(50);
    }

private:
    static void collect(ProtocolReader* reader, void* user) {
        auto* self = static_cast<Client*>(user);
        std::unique_ptr<AbstractData> message;
        if (reader->status == kErrorStatus)
            message = std::make_unique<ErrorProtocol>();
        else if (reader->main == PlayerUpdateAttribute::kMain &&
                 reader->sub == PlayerUpdateAttribute::kSub)
            message = std::make_unique<PlayerUpdateAttribute>(); // the account decodes it itself
        else
            message = MessageFactory::CreateProtocol(reader->main, reader->sub);
        for (const Maker& m : self->makers_)
            if (!message && m.main == reader->main && m.sub == reader->sub) message = m.make();
        if (!message) return;
        message->protocolReaderToAbstractData(reader);
        self->replies_.push_back(std::move(message));
    }

    std::unique_ptr<NetSocketConnection> own_;
    NetSocketConnection& connection_;
    std::vector<std::pair<int, int>> listened_;
    struct Maker {
        int main, sub;
        std::function<std::unique_ptr<AbstractData>()> make;
    };
    std::vector<Maker> makers_; // for replies the factory does not build
    std::vector<std::unique_ptr<AbstractData>> replies_;
};

/// A fresh folder for one test, removed afterwards.
inline std::filesystem::path testFolder(const std::string& kind) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    auto path = std::filesystem::temp_directory_path() /
                ("pq_server_" + kind + "_" + test->test_suite_name() + "_" + test->name() + "_" +
                 std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

/// A local server in a fresh data folder, optionally seeded, restartable on the same folder.
class ServerFixture : public testing::Test {
protected:
    void SetUp() override { dir = testFolder("data"); }
    void TearDown() override {
        if (server) server->stop();
        server.reset();
        std::filesystem::remove_all(dir);
    }

    ServerOptions options() const {
        ServerOptions o;
        o.dataDir = dir.string();
        // Tests run side by side: each payment service takes a port of its own.
        o.paymentPort = 0;
        return o;
    }
    void start(ServerOptions o) {
        if (server) server->stop();
        server = std::make_unique<LocalServer>(o);
        ASSERT_TRUE(server->start());
    }
    void start() { start(options()); }
    /// Starts from a seed file holding `seed`.
    void startSeeded(const std::string& seed) {
        const auto path = dir / "seed.json";
        std::ofstream(path) << seed;
        ServerOptions o = options();
        o.seedFile = path.string();
        start(o);
    }
    std::unique_ptr<Client> client() { return std::make_unique<Client>(server->gamePort()); }

    std::filesystem::path dir;
    std::unique_ptr<LocalServer> server;
};

} // namespace pqtest
