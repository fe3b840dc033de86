// The account record: the remembered account file and its faults, the client texts, the chat
// panel hook and the attribute push, also over a real connection.
#include "core/Account.h"
#include "GameStateFixture.h"
#include "core/RecordFile.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"

#include <sys/stat.h>

#include <filesystem>

using namespace coretest;

namespace {

class AccountTest : public GameStateTest {
protected:
    // Some tests read back through a second Account, so what this one holds in memory cannot
    // answer for the disk.
    Account account;
};

TEST_F(AccountTest, RememberedAccountRoundTripsPrivatelyAndAtomically) {
    account.setAccount("player\xE4\xB8\x80", "s3cret pass");
    auto path = env.document("server.arc");
    ASSERT_TRUE(std::filesystem::exists(path));
    struct stat info {};
    // A failed stat would leave the struct zeroed and make the mode check below meaningless, hence
    // the assert.
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask strips the file type bits and keeps the nine permission bits; 0600 lets the owner
    // alone read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No temporary is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
    // The password is not on the disk in the clear.
    EXPECT_EQ(readFile(path).find("s3cret"), std::string::npos);

    Account other;
    ASSERT_EQ(other.readAccount(), 1);
    EXPECT_EQ(other.getAccountName(), "player\xE4\xB8\x80");
    EXPECT_EQ(other.getPassword(), "s3cret pass");
}

// The first four bytes are the count, so eight are left for two empty texts. The fields start as
// "before" to show that a stored empty text overwrites what was there, and the result 1 tells an
// empty account from an absent file, which gives 0.
TEST_F(AccountTest, EmptyAccountIsTwelveBytes) {
    account.setAccount("", "");
    EXPECT_EQ(std::filesystem::file_size(env.document("server.arc")), 12u);
    Account other;
    other.accountName = other.password = "before";
    ASSERT_EQ(other.readAccount(), 1);
    EXPECT_EQ(other.accountName, "");
    EXPECT_EQ(other.password, "");
}

TEST_F(AccountTest, MissingCutOrDamagedFileReadsAsAbsent) {
    Account empty;
    empty.accountName = "kept";
    EXPECT_EQ(empty.readAccount(), 0) << "missing file";
    EXPECT_EQ(empty.accountName, "kept");

    const Bytes good = Account::buildAccountFile("name", "pw");
    // Swaps the leading four-byte count and keeps every later byte, so a refusal can come only
    // from the count disagreeing with the data behind it.
    auto withCount = [&](int32_t count) {
        pq::RecordWriter out;
        out.writeInt(count);
        Bytes b = out.bytes();
        b.insert(b.end(), good.begin() + 4, good.end());
        return b;
    };
    Bytes badPosition = good;
    // Index 4 + 5 = 9 skips the count and lands on the sixth byte after it. 0xEE is 238, far more
    // than a record holding "name" could contain.
    badPosition[4 + 5] = 0xEE; // the first record's position byte points outside it
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"count past the end", withCount(1000)},
        {"negative count", withCount(-1)},
        {"record too short to be scrambled", withCount(1)},
        {"huge count", withCount(0x7FFFFFFF)},
        {"bad position byte", badPosition},
    };
    for (const auto& [what, bytes] : cases) {
        writeFile(env.document("server.arc"), std::string(bytes.begin(), bytes.end()));
        Account reader;
        // Both fields are set beforehand because a refused file must leave the account as it was:
        // a reader that stored the name before finding the fault would fail here.
        reader.accountName = "kept";
        reader.password = "kept";
        EXPECT_EQ(reader.readAccount(), 0) << what;
        EXPECT_EQ(reader.accountName, "kept") << what;
        EXPECT_EQ(reader.password, "kept") << what;
    }
    // Every cut of a good file.
    for (size_t length = 0; length < good.size(); ++length) {
        // The loop runs from 0 bytes to one short of the full length; the full length is left out
        // because that text parses. Each prefix must be refused, whether the cut falls in the
        // count or in a record.
        std::string name, password;
        EXPECT_FALSE(Account::parseAccountFile({good.data(), length}, name, password)) << length;
    }
}

TEST_F(AccountTest, PasswordNeverReachesTheLog) {
    // The capture has to exist before the first call, so that the lines of the write, the good
    // read and the failed read are all collected.
    AllLogLines log;
    account.setAccount("someone", "hunter2-secret");
    Account other;
    other.readAccount();
    // Sends the second read down its failure path, whose messages are searched as well. The search
    // uses just the front part of the password, so a shortened one would be found too.
    writeFile(env.document("server.arc"), "garbage");
    other.readAccount();
    for (const auto& line : log.taken())
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
}

TEST_F(AccountTest, ClientTextsOfTheLanguageWithFallback) {
    // One file holds three cases: E_A appears twice, E_B is followed by an integer, and E_C comes
    // after that pair, which shows that parsing picks up again behind a dropped key.
    const std::string zh = "<plist><dict><key>E_A</key><string>zh a</string>"
                           "<key>E_B</key><integer>3</integer><key>E_C</key><string>zh c</string>"
                           "<key>E_A</key><string>second</string></dict></plist>";
    env.writePackage({{"gameResources/clientText_zh-Hans.plist", zh},
                      {"gameResources/clientText_en.plist",
                       "<plist><dict><key>E_A</key><string>en a</string></dict></plist>"}});
    account.loadClientTexts("en");
    EXPECT_EQ(lookupClientText("E_A"), "en a");
    EXPECT_EQ(WKVT_GLOBAL.getClientText("E_MISSING"), "");

    // Loading again replaces the earlier table: E_A changes from "en a" to "zh a". The rule that
    // the first text stays therefore holds within one file, not from one load to the next.
    account.loadClientTexts("ko"); // no such file: the zh-Hans one
    EXPECT_EQ(lookupClientText("E_A"), "zh a") << "the first text of a key stays";
    EXPECT_EQ(lookupClientText("E_B"), "") << "a key followed by no string is dropped";
    EXPECT_EQ(lookupClientText("E_C"), "zh c");
}

TEST_F(AccountTest, NoTextFileAtAllGivesEmptyTextsAndDestructionStopsTheLending) {
    // The package has neither the requested language nor the zh-Hans fallback, so both lookups
    // fail and the table stays empty.
    env.writePackage({{"other.txt", "x"}});
    {
        Account local;
        local.loadClientTexts("en");
        EXPECT_TRUE(local.clientTexts().empty());
        // What is lent is the address of the account's own table, not a copy. The destructor has
        // to withdraw it, or the lookup after this scope would read a destroyed object.
        EXPECT_EQ(pq::lentClientTexts(), &local.clientTexts());
    }
    EXPECT_EQ(pq::lentClientTexts(), nullptr);
    EXPECT_EQ(lookupClientText("E_A"), "");
}

// Stands in for the real panel as both a node, which can be parented and counted, and a chat
// panel, which can be told to take touches.
struct FakeChat : eng::Node, pq::ChatPanel {
    int touchOn = 0;
    void onTimer(float) override {}
    void enableTouch() override { ++touchOn; }
};

TEST_F(AccountTest, ChatPanelIsMadeOnceThroughItsHook) {
    AllLogLines log;
    EXPECT_EQ(account.getChat(), nullptr);
    EXPECT_TRUE(log.contains("Layer_Chat::node"));

    int made = 0;
    pq::gameStateHooks().makeChatPanel = [&] {
        // Counts how often the hook runs; the second getChat must return the panel already held
        // and leave this at 1.
        ++made;
        // adopt takes over the reference the new object is born with instead of adding one, which
        // is why the count of 1 checked at the end means a single owner.
        return eng::Ptr<eng::Node>::adopt(new FakeChat());
    };
    pq::ChatPanel* first = account.getChat();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(account.getChat(), first);
    EXPECT_EQ(made, 1);
    // Two calls have been made but touch was enabled once: the call that makes the panel does not
    // do it, the later one does.
    EXPECT_EQ(static_cast<FakeChat*>(first)->touchOn, 1) << "later calls switch touch back on";
    EXPECT_EQ(account.chatNode()->refCount(), 1) << "the account holds the one reference";
}

TEST_F(AccountTest, OpeningTheChatMovesTheOnePanelBetweenScreens) {
    auto first = eng::Node::create(), second = eng::Node::create();
    EXPECT_EQ(account.openChat(first.get(), 90, 135), nullptr) << "no panel without its hook";
    EXPECT_EQ(first->childCount(), 0u);

    pq::gameStateHooks().makeChatPanel = [] { return eng::Ptr<eng::Node>::adopt(new FakeChat()); };
    pq::ChatPanel* panel = account.openChat(first.get(), 90, 135);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(account.chatNode()->parent(), first.get());
    EXPECT_EQ(account.chatNode()->tag(), 135);
    EXPECT_EQ(account.openChat(first.get(), 90, 135), panel);
    EXPECT_EQ(first->childCount(), 1u) << "opening it again where it stands adds nothing";
    // A node has one parent at a time, so opening on the second screen must first detach the panel
    // from the first, whose child count drops to 0.
    EXPECT_EQ(account.openChat(second.get(), 100, 135), panel);
    EXPECT_EQ(first->childCount(), 0u);
    EXPECT_EQ(account.chatNode()->parent(), second.get());
    // Without a parent the result is null even though the panel exists by now.
    EXPECT_EQ(account.openChat(nullptr, 0, 0), nullptr);
}

TEST_F(AccountTest, AttributePushUpdatesOnlyTheNamedCounters) {
    account.applyPlayerAttributes(R"({"Gold": 5})"); // no actor reply yet: nothing to change
    account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
    AccountRoleActorLoginOk& actor = *account.actorInfo;
    // Each counter gets a different value, so a push that wrote to the wrong one would show.
    actor.ticket = 1, actor.gold = 2, actor.badge = 3, actor.heart = 4, actor.petnum = 7;

    account.applyPlayerAttributes(R"({"Gold": 500})");
    EXPECT_EQ(actor.gold, 500);
    EXPECT_EQ(actor.ticket, 1);
    EXPECT_EQ(actor.badge, 3);

    // The keys mix upper and lower case on purpose: "TICKET", "Heart" and "petNum" must still
    // reach their counters.
    account.applyPlayerAttributes(
        R"({"TICKET":10,"badge":30,"Heart":40,"suona":50,"ColorSuona":60,"petNum":70,"level":99})");
    EXPECT_EQ(actor.ticket, 10);
    EXPECT_EQ(actor.badge, 30);
    EXPECT_EQ(actor.heart, 40);
    EXPECT_EQ(actor.suona, 50);
    EXPECT_EQ(actor.colorsuona, 60);
    EXPECT_EQ(actor.petnum, 70);
    EXPECT_EQ(actor.level, 0) << "keys outside the seven are not stored";

    // Broken text, an array, an empty text and a value of the wrong type are each ignored, so gold
    // keeps the 500 from the earlier push.
    for (const char* bad : {"not json", "[1,2]", "", R"({"gold": "lots"})"})
        account.applyPlayerAttributes(bad);
    EXPECT_EQ(actor.gold, 500);
    // 99999999999 does not fit in 32 bits; it must stop at the largest int rather than wrap round
    // to an unrelated number.
    account.applyPlayerAttributes(R"({"gold": 99999999999})");
    EXPECT_EQ(actor.gold, 2147483647) << "clamped to an int";
}

TEST_F(AccountTest, AttributePushArrivesOverTheConnection) {
    GameServer server;
    WKVT_GLOBAL.setConnection(std::make_unique<NetSocketConnection>("127.0.0.1", server.port()));
    ASSERT_TRUE(server.accept());
    WKVT_GLOBAL.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
    // Registration and actor reply are both in place before the server sends, because a push with
    // no actor to change is dropped.
    WKVT_GLOBAL.account.registerUpdatePlayerAttribute();

    // Sent ahead of the push on the same connection, so it arrives first; the push getting through
    // afterwards shows that the error did not end the registration.
    server.sendError(21, 47); // an error reply is ignored
    PlayerUpdateAttribute push;
    push.attributeJson = R"({"gold": 321, "petnum": 4})";
    server.send(push);
    // Delivery is asynchronous, so the test pumps until gold changes. petnum came in the same
    // message and can then be checked without waiting.
    ASSERT_TRUE(pumpUntil([] { return WKVT_GLOBAL.account.actorInfo->gold == 321; }));
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->petnum, 4);
}

} // namespace
