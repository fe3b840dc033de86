// A damaged players' state file: it is kept aside, the last good copy is loaded and the log
// says so; without a good copy the server does not start over it with an empty store.
#include "ServerTestSupport.h"

#include "base/Log.h"

#include <functional>
#include <mutex>
#include <random>
#include <sstream>

using namespace pqtest;

namespace {

// Guards logged, which the sink fills and the tests read and clear. With the lock a line may come
// from another thread than the test's.
std::mutex logLock;
std::vector<std::string> logged;

// The views are copied into a string of its own, since the text they point to need not outlive the
// call.
void keepLine(pq::LogLevel, std::string_view area, std::string_view text) {
    std::lock_guard<std::mutex> guard(logLock);
    logged.push_back(std::string(area) + ": " + std::string(text));
}

// Reads in binary mode so that the bytes compare exactly, without any change of line ends.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and a
// server started next sees the whole text.
void write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class LocalServerStateFile : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        pq::setLogSink(&keepLine);
    }
    // Undoes SetUp in reverse: the sink is taken away before the base fixture cleans up.
    void TearDown() override {
        pq::setLogSink(nullptr);
        ServerFixture::TearDown();
    }
    std::filesystem::path stateFile() const { return dir / "server-state.json"; }

    /// Three saves: guest A, A's actor, guest B. The kept copy holds A and its actor.
    void playThreeChanges() {
        start();
        auto a = client();
        ASSERT_TRUE(a->logInAsGuest("dev-a"));
        ASSERT_NE(a->createActor("Anni"), nullptr);
        auto b = client();
        ASSERT_TRUE(b->logInAsGuest("dev-b"));
        // Stopping ends the server's use of the folder, so the tests can read and damage the
        // files. Guest B came with the last save and is therefore missing from the kept copy.
        server->stop();
    }
    /// Whether an account exists: a wrong password is refused only for an account that is
    /// there (a guest account that is not is made on sight).
    bool accountIsThere(const std::string& device) {
        auto c = client();
        return !c->logIn(device, device, "wrong-password");
    }
    bool loggedWith(const std::string& words) {
        std::lock_guard<std::mutex> guard(logLock);
        for (const std::string& line : logged)
            if (line.find(words) != std::string::npos) return true;
        return false;
    }
    // Matches by the start of the name, so whatever follows "damaged" in the file name is left
    // open.
    std::vector<std::filesystem::path> keptAside() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("server-state.json.damaged"))
                found.push_back(entry.path());
        return found;
    }
};

TEST_F(LocalServerStateFile, ADamagedFileIsKeptAsideAndTheLastGoodCopyLoaded) {
    const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
        {"a byte flipped inside a value",
         [](std::string text) {
             // Offset 4 is the letter b, and flipping its lowest bit gives c. The file is still
             // well-formed JSON with an account "dev-c", so parsing alone cannot notice this
             // damage.
             text[text.find("dev-b") + 4] ^= 0x01;
             return text;
         }},
        {"a byte flipped in the structure",
         [](std::string text) {
             // The colon becomes a semicolon, which breaks the JSON itself.
             text[text.find(':')] ^= 0x01;
             return text;
         }},
        {"cut in half", [](std::string text) { return text.substr(0, text.size() / 2); }},
        {"emptied", [](std::string) { return std::string(); }},
        {"garbage",
         [](std::string text) {
             // The fixed seed makes the same garbage in each run, so a failure can be repeated.
             std::mt19937 draw(3);
             for (char& c : text)
                 c = static_cast<char>(draw());
             return text;
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Each damage starts in an empty folder. A file set aside by the round before would
        // otherwise spoil the count of exactly one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        playThreeChanges();
        const std::string damaged = damage(contentOf(stateFile()));
        write(stateFile(), damaged);
        {
            std::lock_guard<std::mutex> guard(logLock);
            // Clearing happens after the play and before the restart, so the line found below must
            // come from this load.
            logged.clear();
        }
        start();
        EXPECT_TRUE(loggedWith("loaded the last good copy"));
        const auto aside = keptAside();
        ASSERT_EQ(aside.size(), 1u);
        // The damaged content is kept byte for byte, not repaired or cut.
        EXPECT_EQ(contentOf(aside.front()), damaged);
        EXPECT_TRUE(accountIsThere("dev-a"));
        auto a = client();
        ASSERT_TRUE(a->logInAsGuest("dev-a"));
        AccountSendRoleActorList* list = a->actorList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->actorCount, 1);
        server->stop();
        server.reset();
    }
}

TEST_F(LocalServerStateFile, WithoutAGoodCopyTheServerDoesNotStartOverTheDamagedFile) {
    playThreeChanges();
    write(stateFile(), "{\"accounts\": {\"dev-a\"");
    // An empty file stands where the copy would be and must not pass for a good one.
    write(dir / "server-state.json.prev", "");
    server.reset();
    // The server is made directly so that the test can look at the false result of start.
    auto refused = std::make_unique<LocalServer>(options());
    EXPECT_FALSE(refused->start());
    EXPECT_TRUE(loggedWith("no good copy"));
    // The file has neither been overwritten nor moved away, so what is left in it can still be
    // rescued by hand.
    EXPECT_EQ(contentOf(stateFile()), "{\"accounts\": {\"dev-a\"");
    EXPECT_TRUE(keptAside().empty());
}

TEST_F(LocalServerStateFile, EverySaveKeepsTheFileItReplaces) {
    playThreeChanges();
    const std::string before = contentOf(stateFile());
    start();
    auto c = client();
    ASSERT_TRUE(c->logInAsGuest("dev-c"));
    server->stop();
    // The guest's log-in must be the last save. Another one at the stop would push the content
    // with dev-c into the kept copy, and the comparison would fail.
    EXPECT_EQ(contentOf(dir / "server-state.json.prev"), before);
    EXPECT_NE(contentOf(stateFile()).find("dev-c"), std::string::npos);
    // No half-way file may be left beside the state once a save is complete.
    EXPECT_FALSE(std::filesystem::exists(dir / "server-state.json.new"));
}

} // namespace
