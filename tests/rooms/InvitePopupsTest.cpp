// The invitation popups: who invites to what, the red countdown that closes the popup after ten
// seconds, refusing and closing that send nothing, and accepting that sends one join request.
#include "rooms/InvitePopups.h"
#include "../ui/UiFixture.h"
#include "ui/UI_BackgroundLayer.h"

#include "core/ClientTexts.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "protocol/room/RoomMessages.h"

#include <gtest/gtest.h>

namespace {

using pq::rooms::inviteModeKey;
using pq::rooms::inviteSentence;

using uitest::sent;

// Gives each popup test a connected client and its own stage, so both the popup's place on the
// stage and the requests it sends can be checked.
class InvitePopupsTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        WKVT_GLOBAL.language = "en";
        connect();
        scene = stage();
    }
    void TearDown() override {
        scene.reset();
        UiTest::TearDown();
    }

    /// A room invitation shown the way the game state shows it: added, then given its message.
    eng::Ptr<LayerBeInvite> invite(int battleMode) {
        auto popup = LayerBeInvite::node();
        scene->addChild(popup, 100);
        auto* message = new RoomBeInvite();
        message->roomId = 100007;
        message->battleMode = battleMode;
        message->inviterName = "Anna";
        popup->setData(message);
        frames(1);
        return popup;
    }
    // The handler is called directly, past the menu's own touch handling, so the helper has to
    // check for itself that the button exists and is enabled.
    void press(InvitationPopup* popup, int tag) {
        eng::MenuItem* item = popup->getGlobalMenuItemByTag(tag);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        popup->onClickGlobalMenu(item);
    }

    eng::Ptr<eng::Scene> scene;
};

} // namespace

// The sentence is built in two ways. English joins the parts with spaces and adds a full stop; the
// Japanese text is itself a pattern whose two %s take the name and the mode, so the last part is
// not used.
TEST(InviteSentence, ModesAndLanguages) {
    EXPECT_EQ(inviteModeKey(1), "E_HALL_MODE_ATHLETICS");
    EXPECT_EQ(inviteModeKey(5), "E_HALL_MODE_COMMUNITY");
    EXPECT_EQ(inviteModeKey(4), "") << "the ranked mode has no mode text";
    EXPECT_EQ(inviteSentence("en", "Anna", "invites you to a", "Sports", "battle"),
              "Anna invites you to a Sports battle.");
    EXPECT_EQ(inviteSentence("ja", "Anna", "%sさんが%sに招待", "Sports", "battle"),
              "AnnaさんがSportsに招待");
    const auto& names = pq::rooms::robotInviterNames();
    EXPECT_EQ(names.size(), 40u);
}

TEST_F(InvitePopupsTest, TheCountdownRunsFromNineAndClosesThePopupAfterTenSeconds) {
    auto popup = invite(2);
    ASSERT_NE(popup->countdownLabel(), nullptr);
    // One frame has passed since the popup was added, and the count already stands at 9: ten
    // seconds are shown as 9 down to 0.
    EXPECT_EQ(popup->countdownLabel()->string(), "9");
    ASSERT_NE(popup->sentence(), nullptr);
    EXPECT_EQ(popup->sentence()->string(), "Anna " + lookupClientText("E_ROOM_BEINVITE") + " " +
                                               lookupClientText("E_HALL_MODE_RESURRECTION") + " " +
                                               lookupClientText("E_ROOM_BATTLE") + ".");
    // One number a second (a tick may take a frame or two more than its second at 60 frames a
    // second): 0 after nine seconds, gone after ten.
    auto framesTill = [&](const std::function<bool()>& done) {
        int n = 0;
        // The limit of 1000 frames, over 16 seconds, ends the loop when the popup never reaches
        // the state waited for; the range checks then fail instead of the test hanging.
        while (!done() && n < 1000) {
            frames(1);
            ++n;
        }
        return n;
    };
    const int toZero = framesTill([&] { return popup->countdownLabel()->string() == "0"; });
    // Nine seconds are 540 frames. The range runs from 538, since a frame has already passed, to
    // 567, which allows three late frames for each second.
    EXPECT_GE(toZero, 9 * 60 - 2);
    EXPECT_LE(toZero, 9 * 63);
    EXPECT_NE(popup->parent(), nullptr);
    // Counting starts anew at the 0, so this is the last second alone, about 60 frames. The popup
    // then leaves the stage by itself without sending a join.
    const int toGone = framesTill([&] { return popup->parent() == nullptr; });
    EXPECT_GE(toGone, 58);
    EXPECT_LE(toGone, 63);
    EXPECT_TRUE(sent<RoomEnterRoom>(flushToPeer()).empty());
}

TEST_F(InvitePopupsTest, RefuseAndCloseSendNothingAndAcceptSendsOneJoin) {
    // Both ways of saying no take the popup off the stage at once. The check for join requests
    // after the loop covers the two presses together.
    for (int tag : {InvitationPopup::RefuseButton, int(UI_PushSceneFrame::CloseButton)}) {
        auto popup = invite(1);
        press(popup.get(), tag);
        EXPECT_EQ(popup->parent(), nullptr);
    }
    EXPECT_TRUE(sent<RoomEnterRoom>(flushToPeer()).empty());

    auto popup = invite(1);
    press(popup.get(), UI_PushSceneFrame::OkButton);
    eng::MenuItem* ok = popup->getGlobalMenuItemByTag(UI_PushSceneFrame::OkButton);
    // The popup stays on the stage after accepting, so the disabled button is what keeps the
    // request to one.
    EXPECT_FALSE(ok->isEnabled()) << "a second press cannot send again";
    auto joins = sent<RoomEnterRoom>(flushToPeer());
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].roomId, 100007);
    EXPECT_NE(popup->parent(), nullptr) << "the popup waits for the room";
}

TEST_F(InvitePopupsTest, TheSimulatedInvitationOffersAQuickGame) {
    auto popup = RobotInviteLayer::node();
    scene->addChild(popup, 100);
    frames(1);
    const auto& names = pq::rooms::robotInviterNames();
    // The inviter is checked against the whole list rather than one fixed name, so the test holds
    // whichever name the popup picked.
    EXPECT_NE(std::find(names.begin(), names.end(), popup->inviter()), names.end());
    // With a start position of 0, rfind can match just at the beginning, so this asks whether the
    // sentence starts with the inviter's name and a space.
    EXPECT_EQ(popup->sentence()->string().rfind(popup->inviter() + " ", 0), 0u);
    press(popup.get(), UI_PushSceneFrame::OkButton);
    auto quick = sent<RoomQuickGame>(flushToPeer());
    ASSERT_EQ(quick.size(), 1u);
    EXPECT_EQ(quick[0].filter1, -1);
}
