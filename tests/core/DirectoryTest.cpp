// The address directory against a loopback HTTP server: the request, every kind of reply, the
// next step it leads to, the notices of each failure and the alternation of the endpoints.
#include "GameStateFixture.h"
#include "core/BuildSettings.h"
#include "core/FileHelper.h"
#include "core/GameIPDConnect.h"
#include "core/WUtil.h"

#include <httplib.h>

#include <atomic>
#include <mutex>

using namespace coretest;

namespace {

// A directory service on a loopback port: answers every request with the reply set last.
class DirectoryServer {
public:
    // The handler runs on the server's thread while the test thread changes the reply, so both
    // sides take lock_. The port is bound before the thread starts, which makes port() valid as
    // soon as the constructor returns.
    DirectoryServer() {
        server_.Get("/", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard hold(lock_);
            requests_.push_back(req);
            res.status = status_;
            res.set_content(reply_, "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the accept loop, so that no test asks or stops a server that has not started.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // listen_after_bind() returns only once the server is stopped; joining first would wait
    // forever.
    ~DirectoryServer() {
        server_.stop();
        thread_.join();
    }
    // The reply stays in force for later requests until it is replaced.
    void answer(std::string reply, int status = 200) {
        std::lock_guard hold(lock_);
        reply_ = std::move(reply);
        status_ = status;
    }
    // Returns a copy made under the lock, because the handler may append to the list at any
    // moment.
    std::vector<httplib::Request> requests() {
        std::lock_guard hold(lock_);
        return requests_;
    }
    int port() const { return port_; }

private:
    httplib::Server server_;
    std::mutex lock_;
    std::vector<httplib::Request> requests_;
    std::string reply_;
    int status_ = 200;
    int port_ = 0;
    std::thread thread_;
};

// The directory object is shared by the whole process, so state set by one test would reach the
// next. SetUp() therefore configures and initialises it again, and TearDown() closes it and puts
// default settings back.
class DirectoryTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        pq::BuildSettings settings;
        // Both names lead to the same loopback server, but they arrive as different Host headers,
        // which lets a test tell which endpoint was asked.
        settings.directoryHosts = {"127.0.0.1", "localhost"};
        settings.directoryPort = server.port();
        pq::setBuildSettings(settings);
        WKVT_GLOBAL.language = "en";
        WKVT_GLOBAL.locale = "cn";
        WKVT_GLOBAL.macAddress = "00:11:22:aa:bb:cc";
        directory.init();
        // Scene changes are recorded as numbers in scenes.made: the tests below expect 104 for the
        // splash, 102 for the login and 178 for the download.
        scenes.fill(pq::navigation().splash);
        scenes.fill(pq::navigation().login);
        scenes.fill(pq::navigation().download);
    }
    void TearDown() override {
        directory.connectclose();
        pq::setBuildSettings(pq::BuildSettings{});
        GameStateTest::TearDown();
    }
    /// Asks the directory with this reply waiting, then takes the next step.
    void ask(const std::string& reply, int status = 200) {
        // The reply has to be set first, because the request is finished when connectToIPD()
        // returns. That call only records the outcome; update() then acts on it by opening a scene
        // or showing a notice.
        server.answer(reply, status);
        directory.connectToIPD();
        directory.update(0);
    }

    DirectoryServer server;
    GameIPDConnect& directory = *GameIPDConnect::shareInstant();
    SceneLog scenes;
};

std::string param(const httplib::Request& req, const char* name) {
    return req.has_param(name) ? req.get_param_value(name) : "(absent)";
}

// Reads two hex digits and skips one separator per step: "4A,0F" gives 0x4A at index 0 and 0x0F at
// index 3. A lone digit at the end is ignored, and an empty text gives no bytes.
Bytes hexPairs(const std::string& text) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 3)
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

TEST_F(DirectoryTest, RequestNamesAreaLanguageServerVersionChannelAndScrambledMac) {
    // The first request goes out with no stored server, the second after one was written, so the
    // two show what the server file changes: the area becomes the server's name and a serverid
    // appears.
    ask("0,x");
    FileHelper::writeServerData(7, "East & West");
    ask("0,x");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);

    const auto& first = requests[0];
    EXPECT_EQ(first.get_header_value("Host"), "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(param(first, "area"), "cn");
    EXPECT_EQ(param(first, "language"), "en");
    EXPECT_EQ(param(first, "serverid"), "(absent)");
    EXPECT_EQ(param(first, "version"), "1.8.0");
    EXPECT_EQ(param(first, "channel"), "0");
    std::string id = param(first, "id");
    // Undoing the hex pairs and the scrambling must give back the address set in SetUp().
    EXPECT_EQ(WUtil::DeCrypt(hexPairs(id)), "00:11:22:aa:bb:cc");
    for (char c : id)
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F') ||
                    c == ',')
            << id;

    const auto& second = requests[1];
    EXPECT_EQ(param(second, "area"), "East & West");
    // The parsed parameter is already decoded, so the escaping is checked on the raw target. A
    // bare "&" in the name would have split the parameter in two.
    EXPECT_NE(second.target.find("area=East%20%26%20West&"), std::string::npos) << second.target;
    EXPECT_EQ(param(second, "serverid"), "7");
    EXPECT_LT(second.target.find("serverid="), second.target.find("version="));
}

struct ReplyCase {
    const char* reply;
    bool succeeded, failureMessage, invalid, requestFailed;
    const char* failureText;
};

TEST_F(DirectoryTest, EveryKindOfReplySetsItsFlag) {
    // The first field selects the outcome and the field count can overrule it. "1" with eight
    // fields succeeds, but "1,too,short" has three and counts as a failure whose message is the
    // second field, "too". A "0" without a second field is invalid, while "2" and "-1" count as
    // failed requests.
    const ReplyCase cases[] = {
        {"1,game.host,9000,x,12,1.8.3,http://up,f7", true, false, false, false, ""},
        {"1,game.host,9000,x,12,1.8.3,http://up,f7,", true, false, false, false, ""},
        {"0,Server is full", false, true, false, false, "Server is full"},
        {"1,too,short", false, true, false, false, "too"},
        {"0", false, false, true, false, ""},
        {"", false, false, true, false, ""},
        {"2,what,is,this,4,5,6,7", false, false, false, true, ""},
        {"-1,x", false, false, false, true, ""},
    };
    for (const ReplyCase& c : cases) {
        directory.connectclose();
        // The failure text outlives the reply that set it, so it is emptied by hand between cases.
        directory.failureText.clear();
        directory.takeReply(c.reply);
        EXPECT_EQ(directory.succeeded, c.succeeded) << c.reply;
        EXPECT_EQ(directory.failureMessage, c.failureMessage) << c.reply;
        EXPECT_EQ(directory.invalidReply, c.invalid) << c.reply;
        EXPECT_EQ(directory.requestFailed, c.requestFailed) << c.reply;
        EXPECT_EQ(directory.failureText, c.failureText) << c.reply;
    }
}

TEST_F(DirectoryTest, SuccessFieldsOptionsAndTheServerFile) {
    // Fields are taken by position, counted from 0: host at 1, port at 2, id at 4, version at 5,
    // link at 6. The "x" at 3 has no expectation here.
    directory.takeReply("1,game.host,9000,x,12,1.8.3,http://up,f7");
    EXPECT_EQ(directory.serverHost, "game.host");
    EXPECT_EQ(directory.serverPort, "9000");
    EXPECT_EQ(directory.serverId, 12);
    EXPECT_EQ(directory.latestVersion, "1.8.3");
    EXPECT_EQ(directory.updateLink, "http://up");
    EXPECT_EQ(directory.replyText7, "f7");
    EXPECT_FALSE(std::filesystem::exists(env.document("server.dat"))) << "8 fields: no file";

    // A name at position 8 is what makes the server file appear. From position 10 on, the fields
    // are options written as name=value.
    directory.takeReply(
        "1,h,1,x,13,1.8.0,l,k,Server One,1,MMPayTime=3,MMPayTwice=4,OrderMonthly=1");
    int32_t id = 0;
    std::string name;
    ASSERT_EQ(FileHelper::readServerData(id, name), 1);
    EXPECT_EQ(id, 13);
    EXPECT_EQ(name, "Server One");
    EXPECT_TRUE(directory.useOldDeviceId);
    EXPECT_EQ(directory.payTime, 3);
    EXPECT_EQ(directory.payTwice, 4);
    EXPECT_EQ(directory.orderMonthly, 1);
    EXPECT_TRUE(WKVT_GLOBAL.directoryFlag);

    directory.connectclose();
    // "MMPayTime" has no equals sign and "MMPayTwice=" nothing after it; both read 0 and not the 3
    // and 4 of the reply before.
    directory.takeReply("1,h,1,x,13,1.8.0,l,k,S,0,MMPayTime,MMPayTwice=,OrderMonthly=7");
    EXPECT_FALSE(directory.useOldDeviceId);
    EXPECT_EQ(directory.payTime, 0) << "an option without a value reads 0";
    EXPECT_EQ(directory.payTwice, 0);
    EXPECT_EQ(directory.orderMonthly, 7);
    EXPECT_FALSE(WKVT_GLOBAL.directoryFlag);
}

TEST_F(DirectoryTest, SuccessOpensTheLoginAfterInitialisingTheState) {
    // The id must be in place before asking, since the state copies it while the login is being
    // opened.
    env.device.id = u"old-device";
    ask("1,game.host,9000,x,12,1.8.0,http://up,f7,S,1");
    EXPECT_EQ(scenes.made, (std::vector<int>{102}));
    EXPECT_TRUE(WKVT_GLOBAL.initialised);
    EXPECT_EQ(WKVT_GLOBAL.oldDeviceId, "old-device");
    // The login scene has been made but becomes the running scene only when a frame passes.
    frames(1);
    ASSERT_NE(eng::Director::instance().runningScene(), nullptr);
    EXPECT_EQ(eng::Director::instance().runningScene()->tag(), 102);
    EXPECT_TRUE(takeNotices().empty());
    directory.update(0);
    EXPECT_EQ(scenes.made.size(), 1u) << "one step per reply";
}

TEST_F(DirectoryTest, PendingDownloadOpensTheDownloadScene) {
    eng::UserSettings::instance().setBool("NEED_DOWNLOAD_MARK", true);
    ask("1,game.host,9000,x,12,1.8.5,http://up,f7");
    // The client is 1.8.0, and 1.8.5 shares its stem "1.8", so the pending download decides the
    // next scene. The state stays uninitialised, unlike on the way to the login.
    EXPECT_EQ(scenes.made, (std::vector<int>{178})) << "1.8.5 needs no update";
    EXPECT_FALSE(WKVT_GLOBAL.initialised);
}

TEST_F(DirectoryTest, NewerVersionShowsTheUpdateNoticeForever) {
    ask("1,game.host,9000,x,12,1.9.0,https://example.org/update,f7");
    EXPECT_TRUE(scenes.made.empty());
    auto notices = takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, WNotifyManager::kMessageBox);
    ASSERT_NE(notices[0].callback, nullptr);
    // Answering the box opens the link from the reply and shows the notice again, so the player
    // cannot get past it.
    notices[0].callback(notices[0].user, 2, 0, 0);
    EXPECT_EQ(env.device.openedUrls, (std::vector<std::string>{"https://example.org/update"}));
    EXPECT_EQ(takeNotices().size(), 1u) << "the notice comes back";

    EXPECT_FALSE(directory.needUpdateVersion("1.8.9"));
    // By the stem rule "1.80" is cut to "1" and "2" stays "2". Both differ from the client's
    // "1.8", whereas "1.8.9" gives the same stem.
    EXPECT_TRUE(directory.needUpdateVersion("1.80"));
    EXPECT_TRUE(directory.needUpdateVersion("2"));
}

TEST_F(DirectoryTest, VersionStemDropsTheLastPart) {
    EXPECT_EQ(GameIPDConnect::versionStem("1.8.0"), "1.8");
    EXPECT_EQ(GameIPDConnect::versionStem("1.9.0.2"), "1.9.0");
    // Without a dot there is no last part to drop, and the text is returned whole.
    EXPECT_EQ(GameIPDConnect::versionStem("18"), "18");
    EXPECT_EQ(GameIPDConnect::versionStem(""), "");
}

TEST_F(DirectoryTest, FailuresShowTheirNoticeWithTheRetry) {
    env.writePackage({{"gameResources/clientText_zh-Hans.plist",
                       "<plist><dict><key>E_G_NOTIFY_SYS_CONNECTFAILED</key>"
                       "<string>cannot connect</string></dict></plist>"}});
    // The package must be written before this call, because the notice text is read from it.
    WKVT_GLOBAL.account.loadClientTexts("zh-Hans");
    struct Case {
        std::string reply;
        int status;
        std::string language;
        std::string text;
    };
    // The order matters: the last reply brings no message of its own and shows the text left by
    // the cases before it. The first case has a well-formed success reply, but status 500 makes it
    // a failure.
    const Case cases[] = {
        {"1,a,b,c,d,e,f,g", 500, "en", "cannot connect"},
        {"7,strange", 200, "en", "cannot connect"},
        {"0,Server is full", 200, "en", "Server is full"},
        {"0,Server is full", 200, "pt", GameIPDConnect::kPortugueseFailure},
        {"0", 200, "en", "Server is full"}, // an unreadable reply shows the last failure text
    };
    for (const Case& c : cases) {
        WKVT_GLOBAL.language = c.language;
        ask(c.reply, c.status);
        auto notices = takeNotices();
        ASSERT_EQ(notices.size(), 1u) << c.reply;
        EXPECT_EQ(notices[0].text, c.text) << c.reply;
        EXPECT_EQ(notices[0].kind, WNotifyManager::kMessageBox);
        EXPECT_EQ(notices[0].callback, &GameIPDConnect::retryCallback);
    }
    // A failure by itself changes no scene; that waits until the notice's callback is run.
    EXPECT_TRUE(scenes.made.empty());
    EXPECT_FALSE(directory.hasPendingStep());
}

TEST_F(DirectoryTest, RetryMovesToTheOtherEndpointAndRestartsTheSplash) {
    // Three retries and four requests: the endpoint index goes 0, 1, 0, 1.
    for (int i = 0; i < 3; ++i) {
        ask("0,down");
        auto notices = takeNotices();
        ASSERT_EQ(notices.size(), 1u);
        notices[0].callback(notices[0].user, 4, 0, 0);
    }
    ask("0,down");
    std::vector<std::string> hosts;
    for (const auto& req : server.requests())
        hosts.push_back(req.get_header_value("Host").substr(0, 9));
    EXPECT_EQ(hosts,
              (std::vector<std::string>{"127.0.0.1", "localhost", "127.0.0.1", "localhost"}));
    // The fourth failure is not retried, hence three splashes for four requests.
    EXPECT_EQ(scenes.made, (std::vector<int>{104, 104, 104}));
    EXPECT_EQ(directory.endpointIndex, 1);

    // An address pointed at from elsewhere is asked again, not swapped for an endpoint.
    directory.directoryHost = "127.0.0.2";
    directory.changeIP();
    EXPECT_EQ(directory.directoryHost, "127.0.0.2");
    EXPECT_EQ(directory.endpointIndex, 1);
}

TEST_F(DirectoryTest, NoServerAtAllIsAFailedRequest) {
    pq::BuildSettings settings;
    // Both endpoints are the same dead address, so switching between them could not reach a server
    // either.
    settings.directoryHosts = {"127.0.0.1", "127.0.0.1"};
    settings.directoryPort = 1; // nothing listens there
    pq::setBuildSettings(settings);
    directory.init();
    directory.connectToIPD();
    EXPECT_TRUE(directory.requestFailed);
    // Closing before update() discards the waiting step along with the request, so this failure
    // never becomes a notice.
    directory.connectclose();
    EXPECT_FALSE(directory.hasPendingStep());
    EXPECT_EQ(directory.request, nullptr);
}

} // namespace
