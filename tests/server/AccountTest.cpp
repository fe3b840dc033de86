// Accounts against the local server: registering, logging in, changing the password, the
// verification of the account switch, a guest binding its actor to a new account, actor
// names, and the store keeping only salted hashes.
#include "ServerTestSupport.h"

#include "server/PlayerStore.h"

#include <fstream>
#include <sstream>

using namespace pqtest;

namespace {

// Each test starts the server itself and talks to it through clients, reading replies by their
// main and sub numbers. The server keeps its state in a file under dir, which stateFile() reads
// back.
class LocalServerAccounts : public ServerFixture {
protected:
    AbstractData* registerAccount(Client& c, const std::string& account,
                                  const std::string& password) {
        // Sent over the client's current session, so the caller logs in first, as a guest or with
        // an actor; that session decides which guest the new account takes over.
        auto request = std::make_unique<AccountRegister>();
        request->account = scrambledText(account);
        request->password = scrambledText(password);
        request->appVersion = "1.8.0";
        request->platform = "android";
        request->email = scrambledText("player@example.org");
        request->extraInput = scrambledText("abc");
        // Both outcomes are listened for, so ask() returns whichever comes: sub 2 for a new
        // account, sub 3 for a refusal. The caller tells them apart by sub.
        c.listen({{10, 2}, {10, 3}});
        return c.ask(std::move(request));
    }
    std::string stateFile() const {
        // The whole file is read as raw text, so a search covers every field. A file that cannot
        // be opened gives an empty string.
        std::ifstream in(dir / "server-state.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(LocalServerAccounts, RegisterLogInAndChangeThePassword) {
    start();
    {
        auto c = client();
        ASSERT_TRUE(c->logInAsGuest("device-1"));
        AbstractData* ok = registerAccount(*c, "anna", "secret1");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->sub, 2);
        // The name alone decides: a different password does not make a second "anna" possible.
        AbstractData* taken = registerAccount(*c, "anna", "other");
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken->sub, 3);
        auto* fail = dynamic_cast<AccountRegisterFail*>(taken);
        ASSERT_NE(fail, nullptr);
        EXPECT_FALSE(fail->message.empty());
    }
    {
        // The popup restarts the start flow with the remembered account.
        auto c = client();
        EXPECT_FALSE(c->logIn("device-1", "anna", "wrong"));
        EXPECT_NE(c->indexOf(10, 32), -1) << "a wrong password answers 10/32";
        // The same client tries again, so a refused log-in must leave it able to log in.
        ASSERT_TRUE(c->logIn("device-1", "anna", "secret1"));
        // Sub 51 confirms the change and 56 refuses it; listening once covers both requests below.
        c->listen({{10, 51}, {10, 56}});
        auto wrongOld = std::make_unique<AccountModifyPassword>();
        wrongOld->oldPassword = "nope";
        wrongOld->newPassword = "secret2";
        AbstractData* refused = c->ask(std::move(wrongOld));
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->sub, 56);
        auto change = std::make_unique<AccountModifyPassword>();
        change->oldPassword = "secret1";
        change->newPassword = "secret2";
        AbstractData* changed = c->ask(std::move(change));
        ASSERT_NE(changed, nullptr);
        EXPECT_EQ(changed->sub, 51);
    }
    start(); // the change survives a restart
    auto c = client();
    // After the restart the old password must fail as well as the new one work, which shows that
    // the change replaced it and did not add to it.
    EXPECT_FALSE(c->logIn("device-1", "anna", "secret1"));
    auto d = client();
    EXPECT_TRUE(d->logIn("device-1", "anna", "secret2"));

    // The account switch checks the credentials first.
    for (auto [password, result] : {std::pair{"secret2", 0}, std::pair{"secret1", 1}}) {
        // Result 0 means the credentials match and 1 that they do not. "secret1" was right until
        // the change, so it now gives 1.
        auto verify = std::make_unique<AccountVerification>();
        verify->account = scrambledText("anna");
        verify->password = scrambledText(password);
        auto* answer = d->askFor<AccountVerificationOk>(std::move(verify));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->result, result) << password;
    }
    // Read after the last change, so neither the old nor the new password may have been left in
    // the file as text.
    const std::string state = stateFile();
    EXPECT_EQ(state.find("secret1"), std::string::npos);
    EXPECT_EQ(state.find("secret2"), std::string::npos);
}

TEST_F(LocalServerAccounts, AGuestThatRegistersKeepsItsActorUnderTheNewAccount) {
    start();
    {
        auto c = client();
        // The actor has to exist before the registration, since the test is about carrying it
        // over.
        ASSERT_NE(c->enterAs("device-9", "Tove"), nullptr);
        ASSERT_NE(registerAccount(*c, "tove", "pw123"), nullptr);
    }
    auto c = client();
    ASSERT_TRUE(c->logIn("device-9", "tove", "pw123"));
    auto* list = c->actorList();
    ASSERT_NE(list, nullptr);
    // Exactly one actor: the guest's own came along, with no copy and no fresh one beside it.
    ASSERT_EQ(list->actorCount, 1);
    EXPECT_EQ(list->actorNames[0], "Tove");
    EXPECT_NE(c->actorLogin("Tove"), nullptr);
}

TEST_F(LocalServerAccounts, ActorNamesAndRequestsBeforeLogInAreRefusedUnderTheirPair) {
    start();
    auto early = client();
    AbstractData* refused = early->ask(std::make_unique<AccountGetRoleActorList>(), 10, 13);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());
    // The refusal is an error with sub 12, not the 10/13 that was named to ask().
    EXPECT_EQ(refused->sub, 12);

    auto c = client();
    ASSERT_TRUE(c->logInAsGuest("device-5"));
    // Digits only would read as a player id in chat; "-1" is the empty input.
    for (const std::string name : {"", "-1", "12345", "Seventeen_letters", "tab\tname"}) {
        // One client sends all the names in turn, so a refused name must not end its session.
        // "Seventeen_letters" has 17 characters, and the last name holds a tab.
        AbstractData* reply = c->createActor(name);
        ASSERT_NE(reply, nullptr) << name;
        EXPECT_TRUE(reply->isError()) << name;
        EXPECT_EQ(reply->sub, 10) << name;
    }
    // A digit in front is fine as long as the name is not digits only. The count of 1 also shows
    // that none of the refused names left an actor behind.
    auto* made = dynamic_cast<AccountSendRoleActorList*>(c->createActor("7up"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->actorCount, 1);
    auto other = client();
    ASSERT_TRUE(other->logInAsGuest("device-6"));
    // Actor names are unique across accounts, not just within one.
    AbstractData* taken = other->createActor("7up");
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->isError());
    AbstractData* notMine = other->ask(
        [] {
            auto login = std::make_unique<AccountRoleActorLogin>();
            login->actorName = "7up";
            return login;
        }(),
        10, 23);
    ASSERT_NE(notMine, nullptr);
    EXPECT_TRUE(notMine->isError()) << "an actor of another account";
}

TEST_F(LocalServerAccounts, ASecondLogInOfTheActorEndsTheOlderSession) {
    start();
    auto first = client();
    ASSERT_NE(first->enterAs("device-9", "Twice"), nullptr);
    // Listens before the second client enters, because the notice is sent during that log-in.
    first->listen(10, 33);
    auto second = client();
    // The actor already exists, so the same call now logs in to it instead of failing on the taken
    // name.
    ASSERT_NE(second->enterAs("device-9", "Twice"), nullptr);
    auto* notice = dynamic_cast<AccountRepeatLogin*>(first->waitFor(10, 33));
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->message.empty());
    // The notice comes first and the connection closes afterwards, so the client keeps pumping
    // until it sees the close.
    EXPECT_TRUE(first->pumpUntil([&] { return !first->connected(); }));
    // The newer session goes on, and a log-in of another actor ends nobody.
    ASSERT_NE(second->actorList(), nullptr);
    auto third = client();
    ASSERT_NE(third->enterAs("device-10", "Once"), nullptr);
    // Leaves time for an unwanted notice to arrive; without the wait, the checks below could pass
    // too early.
    second->pumpFor(200);
    EXPECT_TRUE(second->connected());
    EXPECT_EQ(second->indexOf(10, 33), -1);
}

TEST(LocalServerStore, KeepsOnlySaltedHashes) {
    std::string a = pq::server::hashPassword("secret");
    std::string b = pq::server::hashPassword("secret");
    // Each call uses a new salt, so equal passwords give different strings. A password can
    // therefore be checked only with verifyPassword(), not by hashing it again and comparing.
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find("secret"), std::string::npos);
    EXPECT_TRUE(pq::server::verifyPassword(a, "secret"));
    EXPECT_FALSE(pq::server::verifyPassword(a, "Secret"));
}

} // namespace
