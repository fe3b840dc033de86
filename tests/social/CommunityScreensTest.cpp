// The community screens against hand-made replies: the applicant approval within the free
// places, the member list's position change for the member it was asked for, the text-entry
// box's checks and what it sends, the hall's own row and application answer, and a founding
// that both the hall and its create box hear.
#include "ui/PackageFixture.h"

#include "core/Account.h"
#include "core/Navigation.h"
#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "protocol/community/CommunityMessages.h"
#include "protocol/mail/MailMessages.h"
#include "social/community/ApproveCommunityLayer.h"
#include "social/community/CommunityInfoLayer.h"
#include "social/community/Scene_CommunityHall.h"
#include "social/community/Scene_CommunityMemberList.h"
#include "social/community/Scene_CommunityRoom.h"
#include "social/community/SendMessageLayer.h"
#include "social/community/UseSkillLayer.h"
#include "ui/Input.h"
#include "ui/TouchableSprite.h"
#include "ui/WuiPopMenu.h"
#include "ui/WuiScrollLayer.h"
#include "ui/WuiScrollMenu.h"

#include <gtest/gtest.h>

using eng::Ptr;

namespace {

// Drives the community screens from both ends: a test calls a screen's handlers, reads the
// requests that reached the peer, and hands back replies it has built itself. Some replies go
// straight into LoadData, others travel as bytes through the connection and need frames before
// they show. Every test shares one stage, a logged-in role and community 101, which TearDown
// undoes. Requests are consumed when read, so the order of flushing, acting and reading decides
// what a check counts.
class CommunityScreensTest : public hubtest::PackageTest {
protected:
    Ptr<eng::Scene> scene;
    void SetUp() override {
        PackageTest::SetUp();
        role();
        connect();
        scene = stage();
        WKVT_GLOBAL.communityId = 101;
    }
    // The navigation stubs may hold references to a test's local variables, so they are cleared
    // before anything else is taken down.
    void TearDown() override {
        pq::navigation().clearAll();
        scene.reset();
        WKVT_GLOBAL.communityId = 0;
        PackageTest::TearDown();
    }
    // Drains everything sent so far and keeps only the messages of type T. A second call sees only
    // what was sent later, and other types in the same batch are lost, so read them in separate
    // steps with care. Pass the sub id where the type's default is not the one wanted.
    template <typename T>
    std::vector<T> sentOf(uint8_t sub = T::kSub) {
        return uitest::sent<T>(flushToPeer(), sub);
    }
    /// A room of `count` members of `places`, on the stage, with its enter reply shown.
    Scene_CommunityRoom* room(int32_t count, int32_t places, int32_t position) {
        Ptr<Scene_CommunityRoom> layer = Scene_CommunityRoom::node();
        scene->addChild(layer);
        // The layer gets a frame on the stage before its reply is loaded.
        frames(1);
        CommunityEnterCommunityOk reply;
        reply.communityId = 101;
        reply.name = "Anchors";
        reply.memberCount = count;
        reply.memberCapacity = places;
        reply.level = 1;
        reply.position = position;
        layer->LoadData(reply);
        // The raw pointer stays valid after the local Ptr is gone, because the scene holds the
        // layer.
        return layer.get();
    }
    // The reply is a set of parallel columns, so each id must add one entry to every column or the
    // rows would no longer line up.
    static CommunitySendApprovingMemberList applicants(std::vector<int32_t> ids) {
        CommunitySendApprovingMemberList list;
        for (int32_t id : ids) {
            list.roleIds.push_back(id);
            list.names.push_back("P" + std::to_string(id));
            list.levels.push_back(10);
            list.sexes.push_back(0);
            list.rebirthRanks.push_back(0);
        }
        return list;
    }
    /// Ticks or unticks a row box as a touch would: the toggle switches, then its handler runs.
    static void press(ApproveCommunityLayer* popup, size_t row) {
        eng::MenuItemToggle* box = popup->rowBoxes()[row].get();
        box->setSelectedIndex(1 - box->selectedIndex());
        popup->onCheckedChanged(box);
    }
};

TEST_F(CommunityScreensTest, ApprovalKeepsToTheFreePlacesOnlyWhenTicking) {
    // Nine members of ten places leave exactly one free, the number the whole test turns on. The
    // popup is not handed it directly.
    Scene_CommunityRoom* home = room(9, 10, pq::community::Elite);
    Ptr<ApproveCommunityLayer> popup = ApproveCommunityLayer::node();
    home->addChild(popup, 0, Scene_CommunityRoom::kApplicantsTag);
    frames(1);
    popup->initScrollMenu(applicants({11, 12, 13}));
    ASSERT_EQ(popup->rowBoxes().size(), 3u);

    // One free place: the second tick is undone with the full notice.
    press(popup.get(), 0);
    uitest::clearNotices();
    press(popup.get(), 1);
    EXPECT_EQ(popup->selectedIds(), std::vector<int32_t>{11});
    // The handler must also set the box back, or the row would look ticked while its id is missing
    // from the selection.
    EXPECT_EQ(popup->rowBoxes()[1]->selectedIndex(), 0u);
    EXPECT_EQ(queued(), 1u);

    // Select-all ignores the places; accepting is then refused, unticking one drops only its id.
    popup->onAllSecletChanged();
    EXPECT_EQ(popup->selectedIds(), (std::vector<int32_t>{11, 12, 13}));
    // Drops earlier traffic, so that the next check sees only what accepting sends.
    flushToPeer();
    popup->onAgreeClick();
    EXPECT_TRUE(sentOf<CommunityApproveMember>().empty());
    press(popup.get(), 2);
    EXPECT_EQ(popup->selectedIds(), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(popup->rowBoxes()[0]->selectedIndex(), 1u);
    EXPECT_EQ(popup->rowBoxes()[1]->selectedIndex(), 1u);
    // Unticking one row must clear the select-all box too, while the other rows keep their ticks.
    EXPECT_EQ(popup->allBox()->selectedIndex(), 0u);
    // Two ids are still more than the one free place, but rejecting takes up no place and so is
    // sent.
    popup->onRejectClick();
    const auto decided = sentOf<CommunityApproveMember>();
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0].roleIds, (std::vector<int32_t>{11, 12}));
    EXPECT_FALSE(decided[0].approve);

    // A refill empties the selection; nothing ticked sends nothing.
    popup->initScrollMenu(applicants({14}));
    EXPECT_TRUE(popup->selectedIds().empty());
    popup->onRejectClick();
    EXPECT_TRUE(sentOf<CommunityApproveMember>().empty());
}

// The replies filled in here carry no member id, so the list has to remember whom each request was
// about. Pressing another row between request and answer shows whether it uses that memory or the
// current selection.
TEST_F(CommunityScreensTest, APositionChangeMovesTheMemberItWasAskedFor) {
    Ptr<Scene_CommunityMemberList> list = Scene_CommunityMemberList::node();
    // The own position is set before the list enters the stage. The rights offered in the pop menu
    // depend on it.
    list->setOwnPosition(pq::community::President);
    scene->addChild(list);
    frames(1);
    CommunitySendCommunityMemberList page;
    page.page = 1;
    page.pageCount = 1;
    // A lower number is a higher position. Aino's 3 reads as Elite, and Milo's 4 becomes 3 when he
    // is promoted.
    for (auto [id, name, position] :
         {std::tuple{12345, "Sampo", 0}, {21, "Milo", 4}, {22, "Aino", 3}}) {
        page.memberIds.push_back(id);
        page.names.push_back(name);
        page.positions.push_back(position);
        page.column3.push_back(0);
        page.flags4.push_back(false);
        page.column5.push_back(1);
        page.levels.push_back(10);
        page.column8.push_back("");
        page.column11.push_back(0);
        page.rebirthRanks.push_back(0);
    }
    list->LoadData(page);
    // The own row opens nothing; the rank table decides the pop menu's items.
    list->onItemClick(0);
    EXPECT_FALSE(list->popMenu()->isVisible());
    list->onItemClick(1);
    EXPECT_TRUE(list->popMenu()->isVisible());
    EXPECT_TRUE(list->rightItem(pq::community::Right::Promote)->isEnabled());
    // Milo can rise but not fall from position 4, so a single press shows both an enabled and a
    // disabled item.
    EXPECT_FALSE(list->rightItem(pq::community::Right::Demote)->isEnabled());
    flushToPeer();
    list->onPopAction(Scene_CommunityMemberList::PopAction::Promote);
    ASSERT_EQ(sentOf<CommunityChangePosition>().size(), 1u);
    // Another row is pressed before the answer: the answer still moves Milo.
    list->onItemClick(2);
    CommunityChangePositionOk promoted;
    promoted.promoted = true;
    serve({promoted.peerDataToBytes()});
    // Gives an empty text when the row or its label is missing, so the wait below goes on instead
    // of dereferencing null.
    auto positionText = [&](int row) {
        auto* item = list->list()->childByTag(row);
        auto* label = item ? dynamic_cast<eng::Label*>(
                                 item->childByTag(Scene_CommunityMemberList::kPositionLabelTag))
                           : nullptr;
        return label ? label->string() : std::string();
    };
    ASSERT_TRUE(framesUntil([&] { return positionText(1) == "Elite"; }));
    // Aino's row was pressed last. Had the promotion gone to the current selection, her text would
    // have changed instead of Milo's.
    EXPECT_EQ(positionText(2), "Elite");

    // Aino's removal is asked for, then Milo pressed: the answer's notice still names Aino.
    list->onPopAction(Scene_CommunityMemberList::PopAction::Fire);
    list->onItemClick(1);
    uitest::clearNotices();
    CommunityExitCommunityOk fired;
    fired.sub = 36;
    serve({fired.peerDataToBytes()});
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    ASSERT_TRUE(framesUntil([&] { return notices->frontMsg() != nullptr; }));
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // notice begins with the name.
    EXPECT_EQ(notices->frontMsg()->text.rfind("Aino", 0), 0u) << notices->frontMsg()->text;
}

// Each box follows the same order: style, any starting text, initial(), and only then the stage.
// The style decides which message is sent and whether blanks are refused.
TEST_F(CommunityScreensTest, TheEntryBoxChecksATrimmedCopyAndSendsTheTextAsTyped) {
    Ptr<SendMessageLayer> mail = SendMessageLayer::node();
    mail->setLayerStyle(SendMessageLayer::GroupMail);
    mail->initial();
    scene->addChild(mail);
    frames(1);
    flushToPeer();
    mail->input()->setString("   ");
    uitest::clearNotices();
    mail->onOkClick();
    EXPECT_TRUE(sentOf<CommunitySendGroupMail>().empty());
    // Three blanks trim to nothing, so the mail is refused with one notice and no message.
    EXPECT_EQ(queued(), 1u);
    mail->input()->setString("  Ahoy all");
    mail->onOkClick();
    const auto sentMail = sentOf<CommunitySendGroupMail>();
    ASSERT_EQ(sentMail.size(), 1u);
    EXPECT_EQ(sentMail[0].content, "  Ahoy all");
    // The box also keeps the text as sent, leading blanks included.
    EXPECT_EQ(mail->text, "  Ahoy all");

    // A notice of blanks is sent as it stands.
    Ptr<SendMessageLayer> notice = SendMessageLayer::node();
    notice->setLayerStyle(SendMessageLayer::Notice);
    // Set before initial(), which puts it into the input field.
    notice->text = "old";
    notice->initial();
    scene->addChild(notice);
    frames(1);
    EXPECT_EQ(notice->input()->getString(), "old");
    notice->input()->setString("  ");
    notice->onOkClick();
    const auto sentNotice = sentOf<CommunityModifyNotice>();
    ASSERT_EQ(sentNotice.size(), 1u);
    EXPECT_EQ(sentNotice[0].notice, "  ");
    EXPECT_EQ(sentNotice[0].communityId, 101);

    // The feedback mail goes to receiver 0 as type 1, from the own id; its answer closes it.
    mail->removeFromParent();
    notice->removeFromParent();
    Ptr<SendMessageLayer> feedback = SendMessageLayer::node();
    feedback->setLayerStyle(SendMessageLayer::Feedback);
    feedback->initial();
    scene->addChild(feedback);
    frames(1);
    feedback->input()->setString("The wind is too strong");
    feedback->onOkClick();
    const auto sentFeedback = sentOf<MailSendMail>();
    ASSERT_EQ(sentFeedback.size(), 1u);
    EXPECT_EQ(sentFeedback[0].receiverId, 0);
    EXPECT_EQ(sentFeedback[0].mailType, 1);
    EXPECT_EQ(sentFeedback[0].senderId, 12345);
    EXPECT_TRUE(sentFeedback[0].receiverName.empty());
    MailSendMailOk done;
    serve({done.peerDataToBytes()});
    // The local Ptr keeps the box alive after it has left the stage, so its parent can still be
    // read.
    EXPECT_TRUE(framesUntil([&] { return feedback->parent() == nullptr; }));
}

// Two lists of the same hall both carry community ids, but only the prestige list may tell the
// player's own. The id in the role record starts at 0, so any write to it shows.
TEST_F(CommunityScreensTest, TheHallKeepsTheOwnIdFromThePrestigeListOnly) {
    Ptr<Scene_CommunityHall> hall = Scene_CommunityHall::node();
    scene->addChild(hall);
    frames(1);
    WKVT_GLOBAL.account.actorInfo->communityId = 0;
    CommunitySendSituationList wars;
    wars.communityIds = {7, 8};
    wars.names = {"Sea Dogs", "Reef"};
    wars.column3 = {1, 2};
    wars.column4 = {12, 3};
    wars.winRates = {6000, 3333};
    wars.page = wars.pageCount = 1;
    // The matching tab is clicked before each load, so the hall is showing the kind of list it is
    // given.
    hall->onSituationClick();
    hall->LoadData(wars);
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->communityId, 0);
    CommunitySendCommunityList prestige;
    prestige.communityIds = {101, 7};
    prestige.names = {"Anchors", "Sea Dogs"};
    prestige.levels = {1, 3};
    prestige.column4 = {0, 900};
    prestige.column5 = {3, 1};
    // With this flag set, the hall takes id 101 and the name Anchors from the list into the global
    // state.
    prestige.hasCommunity = true;
    prestige.page = prestige.pageCount = 1;
    hall->onPrestigeClick();
    hall->LoadData(prestige);
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->communityId, 101);
    EXPECT_EQ(WKVT_GLOBAL.communityName, "Anchors");
    // A list with fewer levels than ids shows the rows all its columns have.
    prestige.levels = {1};
    hall->LoadData(prestige);
    // Rows are tagged by index from 0. With two ids but one level only row 0 can be built, and
    // reading a second level would run past the end of the column.
    EXPECT_EQ(hall->list()->childByTag(1), nullptr);

    // The answer to an application, which the factory does not build, closes the information
    // popup without a notice.
    hall->addChild(CommunityInfoLayer::node(), 0, Scene_CommunityHall::kInfoTag);
    frames(1);
    uitest::clearNotices();
    CommunityApplyJoinCommunityOk applied;
    serve({applied.peerDataToBytes()});
    EXPECT_TRUE(
        framesUntil([&] { return hall->childByTag(Scene_CommunityHall::kInfoTag) == nullptr; }));
    EXPECT_EQ(queued(), 0u);
}

TEST_F(CommunityScreensTest, EachFoundingOpensTheRoomOnceWithOneNotice) {
    int rooms = 0;
    // Returning no scene leaves the hall on the stage, so the same hall can go through the next
    // founding. The counter records each opening.
    pq::navigation().communityRoom.fill([&](int) -> Ptr<eng::Scene> {
        ++rooms;
        return nullptr;
    });
    Ptr<Scene_CommunityHall> hall = Scene_CommunityHall::node();
    scene->addChild(hall);
    frames(1);
    // The hall and its create box both hear the reply. A community dismissed and founded again
    // may come back under the same id: it opens the room again.
    for (int founding = 1; founding <= 2; ++founding) {
        // Each round starts with a fresh create box. Removing by tag first makes sure that two
        // never stand side by side.
        hall->removeChildByTag(Scene_CommunityHall::kCreateTag);
        hall->addChild(CreateCommunityLayer::node(), 0, Scene_CommunityHall::kCreateTag);
        frames(1);
        uitest::clearNotices();
        CommunityCreateCommunityOk founded;
        founded.communityId = 1001;
        founded.name = "Anchors";
        serve({founded.peerDataToBytes()});
        // The wait ends as soon as the count is reached, so two more frames run before the exact
        // comparison. A second opening by the other listener would show there.
        EXPECT_TRUE(framesUntil([&] { return rooms >= founding; })) << "founding " << founding;
        frames(2);
        EXPECT_EQ(rooms, founding);
        EXPECT_EQ(queued(), 1u) << "founding " << founding;
        EXPECT_EQ(WKVT_GLOBAL.communityId, 1001);
    }
    // With the box closed before the reply, the hall takes it.
    hall->removeChildByTag(Scene_CommunityHall::kCreateTag);
    CommunityCreateCommunityOk again;
    again.communityId = 1002;
    serve({again.peerDataToBytes()});
    // The count goes from 2 to 3 with no create box on the stage, so the hall cannot rely on the
    // box to open the room.
    EXPECT_TRUE(framesUntil([&] { return rooms == 3; }));
    EXPECT_EQ(WKVT_GLOBAL.communityId, 1002);
}

// The strip asks for the running skills by itself once it is on the stage, then builds one icon
// for each entry of the reply, tagged by its index.
TEST_F(CommunityScreensTest, TheSkillStripShowsTheRunningSkillsAndOneBubble) {
    Ptr<BattleUseSkillLayer> strip = BattleUseSkillLayer::node();
    strip->setPositionStyle(1);
    scene->addChild(strip);
    frames(1);
    ASSERT_EQ(sentOf<CommunityGetUsedSkill>(53).size(), 1u);
    CommunityGetUsedSkillOk running;
    running.skillIds = {1, 2};
    running.icons = {"community_skill/skill_1_1.png", "community_skill/skill_2_1.png"};
    running.texts = {"Iron Hull 1", "Sharp Eye 1"};
    running.secondsLeft = {125, 60};
    running.descriptions = {"Less damage.", "Closer shots."};
    serve({running.peerDataToBytes()});
    // The reply goes through the connection, so the icons may be looked up only after the strip
    // has taken both skills.
    ASSERT_TRUE(framesUntil([&] { return strip->running().skillIds.size() == 2; }));
    auto* first = dynamic_cast<TouchableSprite*>(strip->strip()->childByTag(0));
    auto* second = dynamic_cast<TouchableSprite*>(strip->strip()->childByTag(1));
    ASSERT_TRUE(first && second);
    strip->onItemClickCallback(first);
    strip->onItemClickCallback(second);
    int bubbles = 0;
    // The bubbles are counted one by one, because a lookup by tag returns a single child and would
    // hide a second bubble left behind by the first icon.
    for (const auto& child : strip->children())
        if (child->tag() == BattleUseSkillLayer::kBubbleTag) ++bubbles;
    EXPECT_EQ(bubbles, 1);
    strip->onTouchBeginCallback();
    EXPECT_EQ(strip->childByTag(BattleUseSkillLayer::kBubbleTag), nullptr);

    // A list without a running skill takes the strip away.
    serve({CommunityGetUsedSkillOk().peerDataToBytes()});
    EXPECT_TRUE(framesUntil([&] { return strip->parent() == nullptr; }));
}

TEST_F(CommunityScreensTest, TheUseBoxUsesItsSkillAndAsksForTheSkillsAgain) {
    Ptr<UseSkillLayer> use = UseSkillLayer::node();
    // The id must be known before the box enters the stage, because its request for the skill's
    // description goes out then.
    use->setSkillId(4);
    scene->addChild(use);
    frames(1);
    const auto asked = sentOf<CommunityGetSkillInfo>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].skillId, 4);
    CommunityGetSkillInfoOk info;
    info.description = "More gold from battles.";
    serve({info.peerDataToBytes()});
    // Waiting for the text to appear proves that the reply arrived and was shown.
    ASSERT_TRUE(framesUntil([&] { return use->description()->string() == info.description; }));
    use->onUseSkillClick();
    const auto used = sentOf<CommunityUseSkill>();
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].skillId, 4);
    CommunityUseSkillOk done;
    // The pair is set by hand before the bytes are made, since the receiver tells replies apart by
    // it.
    done.main = 32;
    done.sub = 52;
    serve({done.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return use->parent() == nullptr; }));
    // Earlier requests were drained by the reads above, so this one was sent after the use request
    // was read. The box asks for the list again as it closes, so that the skills shown elsewhere
    // can be refreshed.
    EXPECT_EQ(sentOf<CommunityGetSkill>().size(), 1u);
}

} // namespace
