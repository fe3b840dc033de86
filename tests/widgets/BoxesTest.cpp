// The confirm and not-enough-currency box, the notice boxes and the reward-list popups, driven
// through their real buttons.
#include "widgets/GuideFixture.h"

#include "base/Lifeline.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "core/BuildSettings.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "protocol/bulletin/BulletinMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/WuiScrollLayer.h"
#include "widgets/BoxOpening.h"
#include "widgets/NoticeBoxes.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/RewardListPopups.h"

#include <map>

using namespace eng;

namespace {

using guidetest::extraPicture;

// The boxes are shown in a real running scene and pressed by touches at the centres of their
// buttons, so a button that is covered or misplaced fails its test.
class Boxes : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    pq::ClientTextMap texts = {{"E_BUY_DIAMOND", "Not enough diamonds"},
                               {"E_SPREE_SUCCESS", "You got"}};

    void SetUp() override {
        UiTest::SetUp();
        extraPicture("gameResources/ui/reward/reward_recharge.png", 180, 70);
        extraPicture("gameResources/ui/reward/reward_recharge_sel.png", 180, 70);
        extraPicture("gameResources/ui/payment/information_tickets.png", 32, 32);
        extraPicture("gameResources/ui/bulletin/bulletin_dismantle_bg.png", 580, 480);
        extraPicture("gameResources/ui/bulletin/bulletin_board_title.png", 300, 70);
        extraPicture("gameResources/ui/teach/teach3.png", 300, 300);
        extraPicture("gameResources/ui/teach/box.png", 639, 210);
        pq::setClientTexts(&texts);
        scene = stage();
    }
    void TearDown() override {
        // The texts live in this fixture, and the hints and the scene hold nodes, so all three are
        // let go before UiTest::TearDown() drains the engine.
        pq::setClientTexts(nullptr);
        WKVT_GLOBAL.optionalTeach.reset();
        scene.reset();
        UiTest::TearDown();
    }
    /// Shows a box; the handle keeps it readable after it closed itself.
    template <typename T>
    Ptr<T> add(const Ptr<T>& node, int z = 10) {
        scene->addChild(node, z);
        frames(1);
        return node;
    }
    // tap() runs two frames after the press and two after the release, so the button's callback
    // has had its chance to run when this returns.
    void press(MenuItem* item) { tap(centreOf(item)); }
};

// The currency box --------------------------------------------------------------------------

TEST_F(Boxes, TheDefaultBoxSaysDiamondsAreMissingAndOpensTheRechargeScreen) {
    Ptr<Node> pay = Layer::create();
    pq::navigation().payLayer.fill([&] { return pay; });
    int calls = 0;
    // The empty message makes the box use the E_BUY_DIAMOND text; std::nullopt means there is no
    // caller whose lifetime guards the callback.
    auto box = add(RechargeTipLayer::createTipsBox("", "", "", RechargeTipLayer::kMessageThenIcon,
                                                   RechargeTipLayer::kRechargeButton, std::nullopt,
                                                   [&](int, int, int) { ++calls; }),
                   7);
    EXPECT_EQ(box->messageLabel()->string(), "Not enough diamonds");
    ASSERT_NE(box->icon(), nullptr);
    ASSERT_NE(box->mainButton(), nullptr);
    press(box->mainButton());
    frames(1);
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(pay->parent(), scene.get());
    EXPECT_EQ(pay->tag(), 172);
    // The box was added at order 7 and the recharge screen takes the next one, 8, in the same
    // scene.
    EXPECT_EQ(pay->zOrder(), 8);
    EXPECT_EQ(calls, 0) << "the recharge button calls nobody back";
}

TEST_F(Boxes, TheLayoutsArrangeMessageIconAndSecondText) {
    // Sixty wide letters do not fit beside the message and icon, so the same layout that keeps "x
    // 30" on the line has to move this text below it.
    const std::string longText(60, 'W');
    struct Case {
        int layout;
        std::string second;
        bool icon;
        // Icon right of the message; second text on a line of its own below.
        bool iconRight, secondBelow;
    } cases[] = {
        {RechargeTipLayer::kMessageThenIcon, "", true, true, false},
        {RechargeTipLayer::kIconThenMessage, "", true, false, false},
        {RechargeTipLayer::kMessageIconSecond, "x 30", true, true, false},
        {RechargeTipLayer::kMessageIconSecond, longText, true, true, true},
        {RechargeTipLayer::kMessageOnly, "", false, false, false},
        {RechargeTipLayer::kMessageAboveIconSecond, "x 30", true, false, true},
    };
    for (const Case& c : cases) {
        auto box = add(RechargeTipLayer::createTipsBox("Spend 30?", "", c.second, c.layout,
                                                       RechargeTipLayer::kOkButton, std::nullopt,
                                                       nullptr));
        const std::string what = std::to_string(c.layout) + " " + c.second.substr(0, 4);
        ASSERT_EQ(box->icon() != nullptr, c.icon) << what;
        const Vec2 message = box->messageLabel()->position();
        // Left or right of the message is checked just where the two share a line;
        // kMessageAboveIconSecond is judged by its second text below.
        if (c.icon && c.layout != RechargeTipLayer::kMessageAboveIconSecond)
            EXPECT_EQ(box->icon()->position().x > message.x, c.iconRight) << what;
        if (box->secondLabel()) {
            EXPECT_EQ(box->secondLabel()->position().y < message.y, c.secondBelow) << what;
            if (!c.secondBelow)
                EXPECT_GT(box->secondLabel()->position().x, box->icon()->position().x) << what;
        }
        if (c.layout == RechargeTipLayer::kMessageOnly)
            EXPECT_FLOAT_EQ(message.x, 480) << "centred";
        // Removed by hand, since no button was pressed; otherwise the boxes of earlier cases would
        // stay in the scene under the next.
        box->removeFromParent(true);
    }
}

TEST_F(Boxes, OkCallsBackAfterTheBoxIsGoneAndCloseCallsOnlyTheExit) {
    std::vector<std::vector<int>> okCalls, exitCalls;
    // The Lifeline plays the caller: the box gets a weak handle to it, and the ok callback runs
    // while the Lifeline is alive.
    auto owner = std::make_unique<pq::Lifeline>();
    auto make = [&](int kind) {
        auto box =
            RechargeTipLayer::createTipsBox("Spend 30?", "", "", RechargeTipLayer::kMessageThenIcon,
                                            kind, owner->weak(), [&](int k, int a, int b) {
                                                okCalls.push_back({k, a, b});
                                            });
        box->RegisterExitCallBack([&](int k, int a, int b) { exitCalls.push_back({k, a, b}); });
        return add(box);
    };
    auto box = make(RechargeTipLayer::kOkButton);
    press(box->mainButton());
    // The callback gets (2, 0, 0) for ok, and the exit callback below gets (2, 1, 0) for close:
    // the first number is the same, the second tells that the box was closed.
    EXPECT_EQ(okCalls, (std::vector<std::vector<int>>{{2, 0, 0}}));
    EXPECT_TRUE(exitCalls.empty());

    box = make(RechargeTipLayer::kOkButton);
    press(box->closeButton());
    EXPECT_EQ(exitCalls, (std::vector<std::vector<int>>{{2, 1, 0}}));
    EXPECT_EQ(okCalls.size(), 1u);

    // Another kind shows only the close button.
    box = make(5);
    EXPECT_EQ(box->mainButton(), nullptr);
    ASSERT_NE(box->closeButton(), nullptr);
    box->removeFromParent(true);

    // Once the caller is gone, nobody is called.
    box = make(RechargeTipLayer::kOkButton);
    // With the Lifeline gone the press still closes the box, but the count of ok calls stays at
    // the 1 from the first box.
    owner.reset();
    press(box->mainButton());
    frames(1);
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(okCalls.size(), 1u);
}

// The notice boxes --------------------------------------------------------------------------

TEST_F(Boxes, TheNoticeBoxDropsBlanksUnlessEnglishAndPadsItsText) {
    pq::BuildSettings settings = pq::buildSettings();
    struct Case {
        const char* language;
        std::string text, shown;
    } cases[] = {
        {"zh-Hans", "Read the board", "Readtheboard  \n  \n  \n"},
        {"en", "Read the board", "Read the board  \n  \n  \n"},
        {"zh-Hans", "", "  \n  \n  \n"},
    };
    for (const Case& c : cases) {
        settings.language = c.language;
        pq::setBuildSettings(settings);
        // In zh-Hans the blanks go, in en they stay, and padding of three lines follows the text,
        // even an empty one. The blanks of the padding itself are not dropped, so it has to be
        // added after the text is stripped.
        auto box = AdvisingCenterLayer::layerWithString(c.text, true, false);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->label()->string(), c.shown) << c.language;
    }
    // The explanation box keeps blanks in Portuguese too.
    settings.language = "pt";
    pq::setBuildSettings(settings);
    auto explanation = DailyRewardsAdvisingLayer::layerWithString(
        "Sign in daily", false, false, DailyRewardsAdvisingLayer::AdvisingStyle::Daily, 'a');
    EXPECT_EQ(explanation->label()->string(), "Sign in daily");
    // Build settings are global and UiTest resets none of them; left on pt, they would change the
    // texts that later tests see.
    settings.language = "zh-Hans";
    pq::setBuildSettings(settings);
}

TEST_F(Boxes, TheNoticeBoxShowsTheServerBulletinWithItsBlanks) {
    // Connected first, so that a request from either box would reach the peer and be counted.
    connect();
    auto quiet = add(AdvisingCenterLayer::layerWithString("Hello", false, false));
    EXPECT_TRUE(quiet->registrations().empty());
    EXPECT_TRUE(flushToPeer().empty()) << "no request without the bulletin flag";
    quiet->removeFromParent(true);

    auto box = add(AdvisingCenterLayer::layerWithString("Hello", true, true));
    // 29 bytes: an 18-byte header, a request of 10 bytes and the trailing byte, so one packet with
    // one request went out.
    EXPECT_EQ(flushToPeer().size(), 18u + 10 + 1) << "the bulletin request";
    BulletintGetBulletinOk reply;
    reply.text = "Sale on Sunday";
    serve({reply.peerDataToBytes()});
    // The reply arrives over the loopback socket at a frame that cannot be foretold, so the wait
    // is for the label to leave its first text.
    ASSERT_TRUE(framesUntil([&] { return box->label()->string() != "Hello  \n  \n  \n"; }));
    // The server's text keeps its blanks and gets four padding lines, against three for the text
    // passed in.
    EXPECT_EQ(box->label()->string(), "Sale on Sunday  \n  \n  \n  \n");
}

/// The hints of the tutorials, as far as the boxes see them: one hint node per slot.
struct Hints : pq::TutorialHints {
    std::map<int, Ptr<Node>> nodes;
    void removeCurrentDialog(int) override {}
    void forgetDialog(int) override {}
    // A slot with no entry gives null, the case the last part of the closing test relies on.
    Node* dialogNode(int slot) const override {
        auto it = nodes.find(slot);
        return it == nodes.end() ? nullptr : it->second.get();
    }
};

TEST_F(Boxes, ClosingTheNoticeBoxGivesBackAHiddenHint) {
    auto hints = std::make_unique<Hints>();
    // Ownership moves into the global state on the next line; this plain pointer stays valid until
    // TearDown() resets optionalTeach.
    Hints* raw = hints.get();
    WKVT_GLOBAL.optionalTeach = std::move(hints);
    Ptr<Node> hint = Node::create();
    Ptr<Node> other = Node::create();
    raw->nodes = {{AdvisingCenterLayer::kHintSlot, hint}, {1, other}};
    for (bool viaOk : {true, false}) {
        // Hidden again for each round, or the second way of closing would find the hint already
        // visible and prove nothing.
        hint->setVisible(false);
        other->setVisible(false);
        auto box = add(AdvisingCenterLayer::layerWithString("Hello", false, false));
        press(viaOk ? box->okItem() : box->closeItem());
        frames(1);
        EXPECT_EQ(box->parent(), nullptr);
        EXPECT_TRUE(hint->isVisible()) << viaOk;
        EXPECT_FALSE(other->isVisible()) << "only the slot-2 hint";
    }
    // Without a tracked hint nothing changes.
    raw->nodes.clear();
    auto box = add(AdvisingCenterLayer::layerWithString("Hello", false, false));
    press(box->okItem());
    // No extra frame is needed: press() has already run two frames after the release.
    EXPECT_EQ(box->parent(), nullptr);
}

TEST_F(Boxes, TheShortExplanationDoesNotScroll) {
    // The two differ in the last argument: 'b' gives a 700 by 120 area with touches off, 'a' a 530
    // by 350 area that scrolls.
    auto centred = DailyRewardsAdvisingLayer::layerWithString(
        "Short", false, false, DailyRewardsAdvisingLayer::AdvisingStyle::Daily, 'b');
    auto tall = DailyRewardsAdvisingLayer::layerWithString(
        "Long", false, false, DailyRewardsAdvisingLayer::AdvisingStyle::Daily, 'a');
    EXPECT_FALSE(centred->scrollLayer()->isTouchEnabled());
    EXPECT_TRUE(tall->scrollLayer()->isTouchEnabled());
    EXPECT_EQ(centred->scrollLayer()->getClipRect().size, Size(700, 120));
    EXPECT_EQ(tall->scrollLayer()->getClipRect().size, Size(530, 350));
}

// The reward-list popups --------------------------------------------------------------------

std::vector<std::string> repeat(const std::string& s, size_t n) {
    return std::vector<std::string>(n, s);
}

TEST_F(Boxes, TheRewardListShowsTenCellsAtMostAndAsksTheSignInListOnClose) {
    connect();
    auto popup = CommonRewardsLayer::node();
    add(popup);
    EXPECT_EQ(popup->titleLabel()->string(), "You got");
    ASSERT_NE(popup->okItem(), nullptr);
    EXPECT_EQ(popup->okItem()->tag(), CommonRewardsLayer::kOkTag);
    // Twelve rewards against ten cells: indices 0 to 9 get an icon, 10 and 11 are left out.
    std::vector<int> counts(12, 3);
    counts[1] = -1;
    popup->loadData(repeat("Gold", 12), repeat("shopitems/gold.png", 12), counts);
    EXPECT_EQ(popup->items().size(), 10u);
    ASSERT_NE(popup->itemIcon(9), nullptr);
    EXPECT_EQ(popup->itemIcon(10), nullptr);
    EXPECT_NE(popup->itemIcon(0)->childByTag(WuiBaseTipsLayer::CountLabelTag), nullptr);
    EXPECT_EQ(popup->itemIcon(1)->childByTag(WuiBaseTipsLayer::CountBarTag), nullptr)
        << "a count of -1 shows no count";

    // Empties what opening may have sent, so the 29 bytes below are the close button's request
    // alone.
    flushToPeer();
    press(popup->closeItem());
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_EQ(flushToPeer().size(), 18u + 10 + 1) << "the sign-in list request";

    auto quiet = CommonRewardsLayer::node();
    quiet->setRefreshOnClose(false);
    add(quiet);
    press(quiet->okItem());
    EXPECT_EQ(quiet->parent(), nullptr);
    EXPECT_TRUE(flushToPeer().empty());
}

TEST_F(Boxes, TheGiftPackOpensItsBoxThenShowsThePack) {
    auto pack = SpreeRewardsLayer::node();
    // Loaded before it is shown; the items are kept back until the box animation is done, which
    // the zero below checks.
    pack->loadData({"Gem", "Gold"}, {"shopitems/tickets.png", "shopitems/gold.png"}, {1, 50});
    add(pack, 200);
    frames(1);
    ASSERT_EQ(pack->stage(), SpreeRewardsLayer::kGrowing);
    ASSERT_NE(pack->box(), nullptr);
    EXPECT_EQ(pack->items().size(), 0u) << "the panel waits for the box";
    int growing = 0, shrinking = 0;
    // Counts the frames of each stage; the limit of 300 ends the loop if the animation does not
    // finish. The two frames run before the loop belong to the growing stage too and fall within
    // the tolerance of 3.
    while (pack->stage() != SpreeRewardsLayer::kDone && growing + shrinking < 300) {
        (pack->stage() == SpreeRewardsLayer::kGrowing ? growing : shrinking)++;
        frames(1);
    }
    EXPECT_NEAR(growing, 60, 3);
    EXPECT_NEAR(shrinking, 23, 3);
    EXPECT_EQ(pack->box(), nullptr);
    EXPECT_EQ(pack->items().size(), 2u);
    EXPECT_EQ(pack->titleLabel()->string(), "You got");
    // The grid's scroll layer stands centred on its place (its lower left corner there spread
    // its clip over the close item, which then took no tap); the close item closes.
    const Rect grid = pack->scrollLayer()->boundingBox();
    EXPECT_EQ(Vec2(grid.midX(), grid.midY()), Vec2(480 - 50, 320 - 50));
    press(pack->closeItem());
    EXPECT_EQ(pack->parent(), nullptr);
}

TEST_F(Boxes, APresentSlidesToItsStopGrowsAndFliesToItsTargetWhileItShrinks) {
    struct Case {
        const char* name;
        bool flies;
        bool label;
    };
    for (Case c : {Case{"in place", false, true}, Case{"to the hero", true, false}}) {
        SCOPED_TRACE(c.name);
        Ptr<Node> parent = Node::create();
        scene->addChild(parent);
        // Stepped by hand at 1/60 s, without the director, so the box's position can be read after
        // each step.
        BoxOpening opening;
        BoxOpening::Path path;
        path.start = Vec2(700, 300);
        path.stopX = 600;
        path.rewardLabel = c.label;
        ASSERT_TRUE(opening.start(*parent, 2, path));
        const Vec2 target(150, 120);
        float grownAt = 0;
        int frames = 0;
        BoxOpening::Stage stage = opening.stage();
        while (stage != BoxOpening::Done && frames++ < 600) {
            // The earlier stage is remembered because the step that ends growing already returns
            // Shrinking; its position still has to be checked against the stop.
            const BoxOpening::Stage before = stage;
            stage = opening.step(1.0f / 60);
            if (before == BoxOpening::Growing) {
                EXPECT_GE(opening.box()->position().x, path.stopX);
                if (stage == BoxOpening::Shrinking) {
                    grownAt = opening.box()->position().x;
                    EXPECT_FLOAT_EQ(opening.box()->scale(), BoxOpening::kLargest);
                    // The flight starts once, at the change of stage, from where the box has
                    // stopped.
                    if (c.flies) opening.flyTo(target);
                }
            }
            // Done leaves no box to ask, so the arrival is read on the last shrinking step, when
            // the smallest scale is reached.
            if (stage == BoxOpening::Shrinking && c.flies &&
                opening.box()->scale() <= BoxOpening::kSmallest) {
                // It arrives as it ends shrinking.
                EXPECT_NEAR(opening.box()->position().x, target.x, 0.01f);
                EXPECT_NEAR(opening.box()->position().y, target.y, 0.01f);
            }
        }
        ASSERT_EQ(stage, BoxOpening::Done);
        EXPECT_FLOAT_EQ(grownAt, path.stopX) << "it grew until it had reached its stop";
        EXPECT_EQ(opening.box(), nullptr);
        // The label hangs under the parent and survives the box; without rewardLabel none may be
        // there.
        EXPECT_EQ(uitest::find<WFadeOutLabel>(parent.get()) != nullptr, c.label);
        parent->removeFromParent();
    }
}

} // namespace
