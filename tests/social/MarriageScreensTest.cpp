// The marriage router and its popups on a stage: the screen opens on the island only and every
// answer closes the popups it concerns; the proposal item is asked of the marriage screen alone;
// the letter list's rows show whole inside it; an invitation's answers go out once, closing it
// refuses it; and the boxes and the chat banner leave each other's effects on the scene though
// they share tags.
#include "ChatFixture.h"

#include "core/SceneTag.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "protocol/wedding/WeddingMessages.h"
#include "social/marriage/LoveLetterInfoListLayer.h"
#include "social/marriage/MarriageKit.h"
#include "social/marriage/MarryAdvisingLayer.h"
#include "social/marriage/MarryMainLayer.h"
#include "ui/OwnedNotice.h"
#include "ui/WuiScrollMenu.h"

namespace {

namespace marriage = pq::marriage;

// Path, width and height of the pictures that SetUp adds for every test of this class.
constexpr uitest::Picture kPictures[] = {{"gameResources/ui/marry/marry1_bg.png", 720, 470},
                                         {"gameResources/ui/marry/willing.png", 170, 54},
                                         {"gameResources/ui/marry/consider.png", 170, 54},
                                         {"gameResources/ui/marry/good.png", 170, 54}};

// Puts a stage under the marriage router with player 7 as the own role. Tests hand messages to the
// router through route() and look up the resulting screen or box by its scene tag.
class MarriageTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        chattest::writeChatFiles();
        uitest::addPictures(kPictures);
        WKVT_GLOBAL.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
        // The own id. The tests use 12 for the other player, and the gift messages below are told
        // apart by it.
        WKVT_GLOBAL.account.actorInfo->playerId = 7;
        // The name is global and one of the tests sets it, so it is cleared to keep the tests
        // independent of their order.
        WKVT_GLOBAL.spouseName.clear();
        scene = stage();
    }
    void TearDown() override {
        scene = nullptr;
        WKVT_GLOBAL.account.actorInfo.reset();
        UiTest::TearDown();
    }
    template <typename T>
    T* tagged(int tag) {
        // Null means either that no child has the tag or that the child is of another type. This
        // matters because the marriage screen and the letter list share a tag.
        return dynamic_cast<T*>(scene->childByTag(tag));
    }
    void route(AbstractData& message) {
        // The router must claim the message. The frames after it let boxes that were opened or
        // closed settle before the test looks at the scene.
        EXPECT_TRUE(MarryMainLayer::OnReceiveMarryCallback(&message));
        frames(2);
    }

    eng::Ptr<eng::Scene> scene;
};

TEST_F(MarriageTest, TheRouterOpensTheScreenOnTheIslandOnlyAndAnswersCloseThePopups) {
    WeddingGetMaritalStatusOK status;
    status.marryMark = 2;
    status.weddingStyle = 2;
    // The same status is routed twice and only the scene's tag changes, so the scene alone decides
    // whether the screen opens.
    scene->setTag(pq::SceneTag::Hall);
    route(status);
    EXPECT_EQ(scene->childByTag(marriage::kScreenTag), nullptr) << "not outside the island";
    scene->setTag(pq::SceneTag::Island);
    route(status);
    auto* screen = tagged<MarryMainLayer>(marriage::kScreenTag);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->layerStyle(), MarryMainLayer::Married);
    EXPECT_EQ(screen->weddingStyle(), MarryMainLayer::Luxury) << "server style 2 is the luxury";

    // An invitation to a romantic wedding (server kind 3) takes the screen's place.
    WeddingSendLoveLetterToCouple invitation;
    invitation.senderId = 12;
    invitation.itemKind = 3;
    invitation.letterId = 1;
    route(invitation);
    EXPECT_EQ(scene->childByTag(marriage::kScreenTag), nullptr);
    auto* box = tagged<MarryAdvisingLayer>(marriage::kLetterTag);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->advisingStyle(), MarryAdvisingLayer::InviteRomantic);
    EXPECT_EQ(box->senderId(), 12);

    // The own refusal closes it and shows nothing; the partner's refusal shows the failure.
    WeddingChangeMarryStatusOK own;
    own.isWedding = 1;
    route(own);
    EXPECT_EQ(scene->childByTag(marriage::kLetterTag), nullptr);
    EXPECT_EQ(scene->childByTag(marriage::kNoticeTag), nullptr);
    WeddingChangeMarryStatusToCouple told;
    told.name = "Bo";
    route(told);
    auto* result = tagged<MarryAdvisingLayer>(marriage::kNoticeTag);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->advisingStyle(), MarryAdvisingLayer::AnswerResult);
    EXPECT_FALSE(result->willing());
    // The first answer leaves success at its default and stores no name. The second one, with
    // success and isWedding set, does.
    EXPECT_TRUE(WKVT_GLOBAL.spouseName.empty());
    told.success = true;
    told.isWedding = 1;
    route(told);
    EXPECT_EQ(WKVT_GLOBAL.spouseName, "Bo");

    // The giver's own gift closes the box and the screen; the partner's opens one.
    WeddingGiveDiamondOK gift;
    // Receiver 7 is the own id from SetUp and closes the notice left by the answer above. Receiver
    // 12 is someone else and opens a new notice.
    gift.receiverId = 7;
    route(gift);
    EXPECT_EQ(scene->childByTag(marriage::kNoticeTag), nullptr);
    gift.receiverId = 12;
    route(gift);
    ASSERT_NE(tagged<MarryAdvisingLayer>(marriage::kNoticeTag), nullptr);
    EXPECT_EQ(tagged<MarryAdvisingLayer>(marriage::kNoticeTag)->advisingStyle(),
              MarryAdvisingLayer::DiamondsReceived);
}

TEST_F(MarriageTest, AProposalItemIsAskedOfTheMarriageScreenAlone) {
    // The count is compared with its starting value, not with zero, because earlier tests may have
    // left notices behind.
    size_t before = pq::pendingOwnedNotices();
    EXPECT_FALSE(MarryMainLayer::CheckWeddingItem(MarryMainLayer::Dream)) << "no screen";
    // The letter list shares the screen's tag: it holds no items and asks nothing.
    eng::Ptr<LoveLetterInfoListLayer> list = LoveLetterInfoListLayer::node();
    marriage::addToRunning(list.get(), marriage::kScreenTag);
    EXPECT_FALSE(MarryMainLayer::CheckWeddingItem(MarryMainLayer::Dream));
    // The check returns false both without a screen and when it asks to buy, so the unchanged
    // count is what proves that nothing was asked.
    EXPECT_EQ(pq::pendingOwnedNotices(), before);
    // The list has to go, as it holds the tag under which the real screen is looked up next.
    marriage::removeFromRunning({marriage::kScreenTag});

    WeddingGetMaritalStatusOK status;
    status.weddingItems3 = 1; // item 230: the warm proposal
    scene->setTag(pq::SceneTag::Island);
    route(status);
    auto* screen = tagged<MarryMainLayer>(marriage::kScreenTag);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(MarryMainLayer::CheckWeddingItem(MarryMainLayer::Warm));
    // Only the question is queued: what an earlier test left is cleared first.
    uitest::clearNotices();
    // The status above brought only the warm item, so Dream is not held: the check fails again,
    // but with a screen present it now queues the question.
    EXPECT_FALSE(MarryMainLayer::CheckWeddingItem(MarryMainLayer::Dream));
    WNotifyManager* notices = WNotifyManager::shareNotifyManager();
    // Asserted before frontMsg() is read, since the lines below need a message at the front.
    ASSERT_EQ(notices->queuedCount(), 1u) << "the purchase question";
    EXPECT_EQ(notices->frontMsg()->text, marriage::text("E_WEDDING_ITEM"));
    EXPECT_EQ(notices->frontMsg()->kind, WNotifyManager::kMessageBox);
    // The success callback is passed the screen but no item kind. The Dream click comes before it,
    // and it is the Dream count that becomes 1.
    screen->onProposalClick(MarryMainLayer::Dream);
    MarryMainLayer::buyItemSuccessCallBack(screen);
    EXPECT_EQ(screen->itemCount(MarryMainLayer::Dream), 1);
    uitest::clearNotices();
}

TEST_F(MarriageTest, TheLetterListShowsEachRowWholeInsideTheList) {
    // The row picture is wider than the list that its geometry picture gives.
    constexpr uitest::Picture kListPictures[] = {
        {"gameResources/ui/designation/designation_bg.png", 720, 420},
        {"gameResources/ui/community/item_white_bg.png", 880, 60},
        {"gameResources/ui/community/item_sel_bg.png", 880, 60}};
    // These sizes must be in place before route() builds the list. The rows are 880 wide against
    // 720, so a row laid out at its full width would stick out by 160.
    uitest::addPictures(kListPictures);
    WeddingGetMarryMailList letters;
    letters.mailIds = {31, 32};
    letters.names = {"Bo", "Cy"};
    letters.texts = {"letter", "invitation"};
    route(letters);
    auto* list = tagged<LoveLetterInfoListLayer>(marriage::kScreenTag);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->list(), nullptr);
    // Edges are compared in world space, because the list, its rows and their pictures each have
    // their own coordinates.
    const float left = list->list()->convertToWorldSpace(eng::Vec2(0, 0)).x;
    // The right edge is given 10 units of slack; the left edge has none.
    const float right = left + list->list()->contentSize().width + 10;
    for (int row = 0; row < 2; ++row) {
        // Each row carries its index as its tag, so 0 and 1 find the two letters.
        auto* item = dynamic_cast<eng::MenuItemSprite*>(list->list()->childByTag(row));
        ASSERT_NE(item, nullptr);
        // Both pictures are measured, because fitting the normal one does not prove that the
        // pressed one fits.
        for (eng::Node* picture : {item->normalImage(), item->selectedImage()}) {
            const eng::Size size = picture->contentSize();
            EXPECT_GE(picture->convertToWorldSpace(eng::Vec2(0, 0)).x, left) << row;
            // The picture's own width is converted as a point, so any scale on the picture or its
            // parents is counted.
            EXPECT_LE(picture->convertToWorldSpace(eng::Vec2(size.width, 0)).x, right) << row;
        }
        // The texts keep their places on the row, all on its picture.
        for (int tag : {3, 1, 2}) {
            eng::Node* label = item->childByTag(tag);
            ASSERT_NE(label, nullptr);
            // A label's position is given in its parent's space, so the row does the conversion
            // and not the label.
            const float x = item->convertToWorldSpace(label->position()).x;
            EXPECT_GT(x, item->normalImage()->convertToWorldSpace(eng::Vec2(0, 0)).x);
            EXPECT_LT(x, right);
        }
    }
}

TEST_F(MarriageTest, AnInvitationIsAnsweredOnceAndClosingItRefusesIt) {
    // The answers are read from what reaches the peer, so this test needs a connection.
    connect();
    WeddingSendLoveLetterToCouple invitation;
    invitation.senderId = 12;
    invitation.itemKind = 1;
    invitation.letterId = 1;
    route(invitation);
    auto* box = tagged<MarryAdvisingLayer>(marriage::kLetterTag);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->okItem(), nullptr);
    tap(centreOf(box->okItem()));
    // The second tap comes straight after the first, while the button is still waiting, and must
    // add no second answer.
    tap(centreOf(box->okItem()));
    std::vector<WeddingChangeMarryStatus> answers =
        uitest::sent<WeddingChangeMarryStatus>(flushToPeer());
    ASSERT_EQ(answers.size(), 1u) << "the button waits two seconds";
    EXPECT_EQ(answers[0].senderId, 12);
    EXPECT_EQ(answers[0].letterId, 1);
    EXPECT_TRUE(answers[0].willing);

    // The invitation is routed again to have a box to close, and the pointer is fetched anew
    // instead of reusing the one already answered.
    route(invitation);
    box = tagged<MarryAdvisingLayer>(marriage::kLetterTag);
    ASSERT_NE(box, nullptr);
    box->onCloseClick(box->closeItem());
    frames(2);
    EXPECT_EQ(scene->childByTag(marriage::kLetterTag), nullptr);
    answers = uitest::sent<WeddingChangeMarryStatus>(flushToPeer());
    // The first answer was taken out by the earlier flush, so this single one comes from closing
    // the box.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].willing);

    // Closing a confirmation sends nothing.
    eng::Ptr<MarryAdvisingLayer> confirm = MarryAdvisingLayer::layerWithString(
        "?", false, false, MarryAdvisingLayer::ConfirmDivorce, 2, MarryAdvisingLayer::kCentred);
    marriage::addToRunning(confirm.get(), marriage::kNoticeTag);
    frames(2);
    confirm->onCloseClick(confirm->closeItem());
    EXPECT_TRUE(uitest::sent<WeddingRemoveEngagement>(flushToPeer()).empty());
}

TEST_F(MarriageTest, TheBoxAndTheBannerLeaveEachOthersEffects) {
    // A banner's firework under a tag the boxes use too.
    eng::Ptr<eng::ParticleSystem> firework =
        eng::ParticleSystem::createFromFile("gameResources/ui/marry/particle/particle1.plist");
    ASSERT_NE(firework, nullptr);
    // The firework is on the scene before the box opens and has the first tag of the effects'
    // range, so a cleanup that goes by tag alone would find it.
    scene->addChild(firework.get(), marriage::kEffectZOrder, marriage::kFirstEffectTag);
    eng::Ptr<MarryAdvisingLayer> box =
        MarryAdvisingLayer::layerWithString("!", false, false, MarryAdvisingLayer::ConfirmLuxurious,
                                            0, "", 1, MarryAdvisingLayer::kCentred);
    ASSERT_NE(box, nullptr);
    marriage::addToRunning(box.get(), marriage::kNoticeTag);
    frames(2);
    EXPECT_EQ(box->effects().size(), 4u) << "the four particle files there are";
    box->removeFromParent(true);
    frames(2);
    // The test's own Ptr keeps the firework alive even if it were taken off the scene, so its
    // parent can be read either way.
    EXPECT_EQ(firework->parent(), scene.get()) << "the banner's firework stays";
    // Starts one past the first tag, which the banner's firework still holds. The rest of the
    // range must be empty, as the box takes its own effects with it.
    for (int tag = marriage::kFirstEffectTag + 1; tag <= marriage::kLastEffectTag; ++tag)
        EXPECT_EQ(scene->childByTag(tag), nullptr) << tag;
}

} // namespace
