// The account popups against a loopback peer: what each sends after its checks, what a reply
// remembers (the inputs that were sent, not what was typed since), and the account screen's
// buttons for the channel without mail.
#include "hub/AccountPopups.h"
#include "HubFixture.h"
#include "core/ClientTexts.h"
#include "core/GameStateLinks.h"
#include "engine/LabelLengthen.h"
#include "hub/AccountLayer.h"
#include "protocol/account/AccountMessages.h"
#include "ui/TextLayoutCheck.h"

using namespace eng;
using hubtest::HubTest;

namespace {

// Sets up a loopback peer and an empty stage for each test. A test opens a popup, fills its
// inputs, presses onOk(), reads with flushToPeer() what reached the peer, then serves a reply and
// runs frames until the popup has acted on it.
class AccountPopupsTest : public HubTest {
protected:
    Ptr<Scene> scene;
    void SetUp() override {
        HubTest::SetUp();
        connect();
        scene = stage();
    }
    // The channel text source and the label lengthener are global settings made by single tests,
    // so they are cleared here or they would reach the next test. The scene is released before the
    // base fixture is taken down.
    void TearDown() override {
        pq::setChannelTextSource(nullptr);
        eng::setLabelLengthen(nullptr);
        scene.reset();
        HubTest::TearDown();
    }
    // Adds the popup under its own class's tag and runs one frame before the test touches it.
    template <typename T>
    Ptr<T> open(Ptr<T> popup) {
        scene->addChild(popup, 1, T::kTag);
        frames(1);
        return popup;
    }
    // Fills from the first input on. A shorter list leaves the later inputs as they were; a list
    // longer than the form's inputs is not checked for.
    static void fill(AccountForm* form, const std::vector<std::string>& texts) {
        for (size_t i = 0; i < texts.size(); ++i)
            form->input(i)->setString(texts[i]);
    }
    /// The remembered account as the file holds it ("" when there is none).
    static std::pair<std::string, std::string> remembered() {
        // Both fields are emptied before the read, so what comes back is what was stored and not
        // what the popup left in memory. Calling this replaces the account held in WKVT_GLOBAL.
        Account& account = WKVT_GLOBAL.account;
        account.accountName.clear();
        account.password.clear();
        account.readAccount();
        return {account.getAccountName(), account.getPassword()};
    }
    static std::string text(const char* key) { return lookupClientText(key); }
};

TEST_F(AccountPopupsTest, RegistrationSendsItsInputsAndRemembersWhatItSent) {
    auto popup = open(LayerAccountRegistry::node());
    // The rows are account, password, password again, mail and invite code; fill() relies on this
    // order.
    ASSERT_EQ(popup->rowCount(), 5u);
    EXPECT_FALSE(popup->input(0)->textField()->isSecure());
    EXPECT_TRUE(popup->input(1)->textField()->isSecure());
    EXPECT_TRUE(popup->input(2)->textField()->isSecure());
    EXPECT_FALSE(popup->input(3)->textField()->isSecure());

    // A failing check shows its notice and sends nothing.
    fill(popup.get(), {"Sampo", "pw1", "pw2", "s@quin.fi", ""});
    popup->onOk();
    // takeNotices() also empties the queue, so a later check sees just the notices that came after
    // this one.
    EXPECT_EQ(takeNotices(), std::vector<std::string>{text("E_STR_PWD_NOT_SAME")});
    EXPECT_TRUE(sent<AccountRegister>(flushToPeer()).empty());

    // The same popup is used again: a failed check leaves it open and ready for another press.
    fill(popup.get(), {"Sampo", "pw1", "pw1", "s@quin.fi", ""});
    popup->onOk();
    auto requests = sent<AccountRegister>(flushToPeer());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(plain(requests[0].account), "Sampo");
    EXPECT_EQ(plain(requests[0].password), "pw1");
    EXPECT_EQ(plain(requests[0].email), "s@quin.fi");
    EXPECT_EQ(plain(requests[0].extraInput), "abc") << "an empty invite code";
    EXPECT_EQ(requests[0].platform, "android");

    // Typing on while the reply travels changes nothing of what is remembered.
    fill(popup.get(), {"Other", "zz9", "zz9"});
    serve({AccountRegisterOk().peerDataToBytes()});
    // The reply needs some frames to arrive, so the stored account is read again until the name
    // turns up. If the popup read its inputs at this point, the name would be "Other" and the wait
    // would fail.
    ASSERT_TRUE(framesUntil([] { return remembered().first == "Sampo"; }));
    EXPECT_EQ(remembered().second, "pw1");
}

// Here the reply is a refusal: its message is shown word for word, nothing is stored, and the
// popup stays on the scene so the player can correct the inputs.
TEST_F(AccountPopupsTest, AFailedRegistrationShowsTheServersTextAndRemembersNothing) {
    auto popup = open(LayerAccountRegistry::node());
    fill(popup.get(), {"Sampo", "pw1", "pw1", "s@quin.fi", "INV1"});
    popup->onOk();
    auto requests = sent<AccountRegister>(flushToPeer());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(plain(requests[0].extraInput), "INV1");
    AccountRegisterFail fail;
    fail.message = "That account name is taken.";
    serve({fail.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([] { return uitest::UiTest::queued() > 0; }));
    EXPECT_EQ(takeNotices(), std::vector<std::string>{"That account name is taken."});
    EXPECT_EQ(remembered().first, "");
    EXPECT_EQ(popup->parent(), scene.get());
}

TEST_F(AccountPopupsTest, TheChannelWithoutMailRegistersWithAnExampleAddress) {
    // Static because the source is handed over as a pointer, which has to stay valid until
    // TearDown() clears it.
    static const std::string channel = "1078";
    // Set before the popup is made, since the number of rows depends on the channel.
    pq::setChannelTextSource(&channel);
    auto popup = open(LayerAccountRegistry::node());
    ASSERT_EQ(popup->rowCount(), 4u) << "no mail row";
    // Without the mail row the fourth input is the invite code, left empty here.
    fill(popup.get(), {"Sampo", "pw1", "pw1", ""});
    popup->onOk();
    auto requests = sent<AccountRegister>(flushToPeer());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(plain(requests[0].email), "player@example.com");
    // The channel's text "1078" goes out as a number.
    EXPECT_EQ(requests[0].channelId, 1078);

    // Its account screen has no find-password button.
    auto screen = AccountLayer::node();
    scene->addChild(screen);
    frames(1);
    EXPECT_EQ(screen->menu()->childCount(), 3u); // close, change, switch
}

TEST_F(AccountPopupsTest, SwitchingAccountsIsCheckedFirst) {
    auto popup = LayerAccountLogin::node();
    // With this switched on, onOk() asks the server to verify the account first, and the account
    // is stored when the answer is good.
    popup->EnableCheckAccount(true);
    open(popup);
    EXPECT_TRUE(popup->input(1)->textField()->isSecure());
    // The accented letter is two bytes in UTF-8, neither of them an ASCII letter or digit, so the
    // password fails the local check.
    fill(popup.get(), {"Sampo", "p\xc3\xa9"});
    popup->onOk();
    EXPECT_EQ(takeNotices(), std::vector<std::string>{text("E_STR_INPUT_NUM_OR_ALPA")});

    fill(popup.get(), {"Sampo", "pw1"});
    popup->onOk();
    auto checks = sent<AccountVerification>(flushToPeer());
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(plain(checks[0].account), "Sampo");
    AccountVerificationOk wrong;
    // A refusal comes in the same message type as a success: result 1 means the account is wrong,
    // while the default value used further down means it is right.
    wrong.result = 1;
    serve({wrong.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([] { return uitest::UiTest::queued() > 0; }));
    EXPECT_EQ(takeNotices(), std::vector<std::string>{text("E_STR_ACCOUNT_ERROR")});
    EXPECT_EQ(remembered().first, "");

    // The inputs still hold "Sampo" and "pw1", so this sends the same request again. It is flushed
    // before the inputs change, so the reply answers the earlier values.
    popup->onOk();
    flushToPeer();
    fill(popup.get(), {"Typed", "later"});
    AccountVerificationOk right;
    serve({right.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([] { return remembered().first == "Sampo"; }));
    EXPECT_EQ(remembered().second, "pw1");
}

TEST_F(AccountPopupsTest, ChangingThePasswordKeepsTheAccountAndTheNewPassword) {
    // Stores the starting account that both rounds build on.
    WKVT_GLOBAL.account.setAccount("Sampo", "old1");
    struct Case {
        bool accepted;
        std::string password;
    };
    // The refused round has to come first: it expects "old1" to be still stored, and the accepted
    // round replaces it with "new1".
    for (const Case& c : {Case{false, "old1"}, Case{true, "new1"}}) {
        // Each round needs a new popup because the reply closes the one before.
        auto popup = open(LayerChangePassword::node());
        fill(popup.get(), {"old1", "new1", "new1"});
        popup->onOk();
        auto requests = sent<AccountModifyPassword>(flushToPeer());
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].oldPassword, "old1");
        EXPECT_EQ(requests[0].newPassword, "new1");
        // Overwrites the inputs while the request is under way. If the popup stored what it shows
        // when the reply comes, the accepted round would remember "y" instead of "new1".
        fill(popup.get(), {"x", "y", "y"});
        if (c.accepted) {
            serve({AccountModifyPasswordOk().peerDataToBytes()});
        } else {
            AccountModifyPasswordFail fail;
            fail.message = "The old password is wrong.";
            serve({fail.peerDataToBytes()});
        }
        // Either reply closes the popup.
        ASSERT_TRUE(framesUntil([&] { return popup->parent() == nullptr; }));
        EXPECT_EQ(takeNotices(),
                  std::vector<std::string>{c.accepted ? text("E_STR_PWD_CHANGE_SUCCESS")
                                                      : "The old password is wrong."});
        // Compares name and password together, so a change of password that lost the account name
        // would fail too.
        EXPECT_EQ(remembered(), std::make_pair(std::string("Sampo"), c.password));
    }
}

TEST_F(AccountPopupsTest, FindingAPasswordTakesAnyTextWithAnAtSign) {
    auto popup = open(LayerFindPassword::node());
    fill(popup.get(), {"nobody"});
    popup->onOk();
    EXPECT_EQ(takeNotices(), std::vector<std::string>{text("E_STR_MAIL_INPUT_ERROR")});
    // An at sign is enough here, though "x@" would not pass as a mail address at registration.
    fill(popup.get(), {"x@"});
    popup->onOk();
    auto requests = sent<AccountFindPassword>(flushToPeer());
    // Nothing was flushed after the first press, so a count of one also shows that "nobody" was
    // not sent.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].email, "x@");
    serve({AccountFindPasswordOk().peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return popup->parent() == nullptr; }));
    EXPECT_EQ(takeNotices(), std::vector<std::string>{text("E_STR_FIND_PASSWORD_OK")});
}

TEST_F(AccountPopupsTest, CaptionsLongerThanTheirsStayInThePanel) {
    // Laid out as a longer translation would be, every caption still fits beside its input.
    WKVT_GLOBAL.account.setAccount("Sampo", "old1");
    // Has to be set before the forms below are made, so that their captions are created with the
    // longer text.
    eng::setLabelLengthen(pq::longText);
    const std::vector<Ptr<AccountForm>> forms{
        LayerAccountLogin::node(), LayerAccountRegistry::node(), LayerChangePassword::node()};
    // One form is on the scene at a time, because the check walks the whole scene and would
    // otherwise mix the texts of several forms.
    for (const Ptr<AccountForm>& form : forms) {
        scene->addChild(form, 1);
        frames(1);
        std::vector<std::string> faults;
        for (const pq::TextFault& fault : pq::checkTexts(scene.get()))
            faults.push_back(fault.describe());
        // Comparing with an empty list, rather than asking for a count of zero, makes a failure
        // print the description of each fault.
        EXPECT_EQ(faults, std::vector<std::string>{}) << form->describe();
        form->removeFromParent();
    }
}

} // namespace
