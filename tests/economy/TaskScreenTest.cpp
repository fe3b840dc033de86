// The task screen against a loopback peer: a reward claimed after another task's optional
// choice carries only its own items, an unread task is reported once, the detail's buttons
// stand in it clear of its texts, a jump that closes the screen from its own button runs to its
// end, every jump opens its screen or asks for its room, and the rooms asked for are entered
// from the tasks over the screen beneath.
#include "widgets/GuideFixture.h"

#include "core/ClientMessageHooks.h"
#include "core/ClientTexts.h"
#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/kvt_global.h"
#include "economy/tasks/Scene_Task.h"
#include "economy/tasks/TaskJumper.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/task/TaskMessages.h"
#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "ui/WuiScrollLayer.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/TaskItem.h"
#include "widgets/WuiTeachLayerLockTouch.h"

using namespace eng;

namespace {

using uitest::sent;

/// Two finished story tasks: the first offers two suits to choose from, the second pays one
/// cap; then an accepted shop task.
TaskGetTaskListOk threeTasks() {
    TaskGetTaskListOk l;
    l.count = 3;
    l.taskIds = {1, 2, 73};
    l.categories = {0, 0, 0};
    l.names = {"Choose", "Fixed", "Shop"};
    l.descriptions = {"a", "b", "c"};
    l.expRewards = {0, 0, 0};
    l.goldRewards = {10, 20, 30};
    l.diamondRewards = {0, 0, 0};
    l.statuses = {2, 2, 1};
    l.targetCounts = {0, 0, 0};
    l.rewardItemCounts = {2, 1, 0};
    l.rewardIds = {2001, 2002, 3001};
    l.rewardNames = {"Blue", "Red", "Cap"};
    l.rewardIcons = {"a.png", "b.png", "c.png"};
    l.rewardAmounts = {1, 1, 1};
    l.rewardCounts = {-1, -1, -1};
    l.rewardChoices = {true, true, false};
    l.examineFlags = {1, 0, 0};
    l.actionIds = {11, 12, 13};
    l.jumpTargets = {"0", "0", "0"};
    l.finishNowPrices = {0, 0, 0};
    return l;
}

/// The screen beneath the tasks, as the island is: it enters the rooms it hears of itself.
class ScreenBeneath : public Layer_Frame {
public:
    static Ptr<ScreenBeneath> node() { return Ptr<ScreenBeneath>::adopt(new ScreenBeneath()); }
    void InitProtocol() override {
        on<RoomEnterRoomOk>([this](RoomEnterRoomOk&) { ++entered; });
        on<BossmapRoomEnterRoomOk>([this](BossmapRoomEnterRoomOk&) { ++entered; });
    }
    int entered = 0;
};

class TaskScreenTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    Ptr<ScreenBeneath> beneath;
    Scene_Task* tasks = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        for (const char* picture : {"Receive_Reward_Nor.png", "Receive_Reward_Sel.png",
                                    "Receive_Reward_Dis.png", "go_shop.png", "go_shop_sel.png"})
            guidetest::extraPicture(std::string("gameResources/ui/task/") + picture, 200, 60);
        WKVT_GLOBAL.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
        connect();
        scene = stage();
        beneath = ScreenBeneath::node();
        scene->addChild(beneath);
        Ptr<Scene_Task> screen = Scene_Task::node();
        tasks = screen.get();
        scene->addChild(screen, 0, pq::PopupTag::Tasks);
        frames(2);
        flushToPeer();
        serve({threeTasks().peerDataToBytes()});
        frames(3);
    }
    void TearDown() override {
        beneath.reset();
        scene.reset();
        WKVT_GLOBAL.account.actorInfo.reset();
        WKVT_GLOBAL.account.enterRoomReply.reset();
        WKVT_GLOBAL.account.bossmapEnterReply.reset();
        UiTest::TearDown();
    }
    MenuItem* row(int tag) { return dynamic_cast<MenuItem*>(tasks->taskList()->childByTag(tag)); }
    MenuItem* actionButton() { return tasks->actionButton(); }
};

TEST_F(TaskScreenTest, AClaimCarriesOnlyTheShownTasksItems) {
    // The first task opens with its first suit chosen; an unread task is reported once.
    ASSERT_EQ(tasks->selectedTask(), 0);
    EXPECT_EQ(tasks->selectedOptional(), 2001);
    auto looked = sent<TaskExamineTask>(flushToPeer());
    ASSERT_EQ(looked.size(), 1u);
    EXPECT_EQ(looked[0].taskId, 11);
    row(0)->activate();
    frames(1);
    EXPECT_TRUE(sent<TaskExamineTask>(flushToPeer()).empty());

    // The second task has no choice: the first task's suit does not follow it.
    row(1)->activate();
    frames(1);
    EXPECT_EQ(tasks->selectedOptional(), 0);
    MenuItem* collect = actionButton();
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(collect->isEnabled());
    collect->activate();
    frames(1);
    auto claims = sent<TaskGetReward>(flushToPeer());
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].taskId, 2);
    EXPECT_EQ(claims[0].gold, 20);
    EXPECT_EQ(claims[0].rewardIds, (std::vector<int32_t>{3001}));
    EXPECT_EQ(claims[0].rewardValues1.size(), 1u);
    EXPECT_EQ(claims[0].rewardValues2.size(), 1u);
}

TEST_F(TaskScreenTest, LookingAtANewTaskTakesItsNewBadgeAway) {
    for (const char* badge : {"Task_New.png", "Task_HasTake.png", "Task_Finish.png"})
        guidetest::extraPicture(std::string("gameResources/ui/task/") + badge, 64, 30);
    TaskGetTaskListOk list = threeTasks();
    list.statuses = {2, 2, 0};
    list.examineFlags = {1, 0, 1};
    serve({list.peerDataToBytes()});
    frames(3);
    auto* fresh = dynamic_cast<TaskItem*>(row(2));
    auto* finished = dynamic_cast<TaskItem*>(row(0));
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(finished, nullptr);
    EXPECT_EQ(fresh->shownBadge(), 0) << "unread: new";
    EXPECT_EQ(finished->shownBadge(), 2) << "looked at as the list opened, still finished";
    fresh->activate();
    frames(1);
    EXPECT_EQ(fresh->shownBadge(), -1) << "looked at: no longer new";
}

TEST_F(TaskScreenTest, ARowShowsTheNameCutToFourteenCharactersThenToItsWidth) {
    TaskGetTaskListOk list = threeTasks();
    // A wide character counts two: ten of them are cut at the width of fifteen.
    list.names = {"Window shopping in the harbour", "一二三四五六七八九十", "Shop"};
    serve({list.peerDataToBytes()});
    frames(3);
    auto* latin = dynamic_cast<TaskItem*>(row(0));
    auto* wide = dynamic_cast<TaskItem*>(row(1));
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(latin->text(), "Window shoppin");
    EXPECT_EQ(wide->text(), "一二三四五六七八...");
}

/// The world box of a node.
Rect worldBox(const Node* node) {
    const Vec2 low = node->convertToWorldSpace(Vec2(0, 0));
    const Vec2 high =
        node->convertToWorldSpace(Vec2(node->contentSize().width, node->contentSize().height));
    return Rect(low, Size(high.x - low.x, high.y - low.y));
}

/// The labels below a node, as the player reads them.
void labelsOf(Node* node, std::vector<Label*>& found) {
    for (const auto& child : node->children()) {
        if (auto* label = dynamic_cast<Label*>(child.get()); label && !label->string().empty())
            found.push_back(label);
        labelsOf(child.get(), found);
    }
}

/// The detail's buttons stand inside the pane, beside its texts rather than over them: the
/// action button beside the name, the finish-now button beside the rewards of a daily task.
TEST_F(TaskScreenTest, TheDetailsButtonsStandInThePaneClearOfItsTexts) {
    for (const char* picture : {"finish_now.png", "finish_now_Sel.png", "finish_now_Dis.png"})
        guidetest::extraPicture(std::string("gameResources/ui/task/") + picture, 200, 60);
    TaskGetTaskListOk daily = threeTasks();
    daily.categories = {2, 2, 2};
    daily.expRewards = {5, 5, 5};
    daily.targetCounts = {1, 1, 1};
    daily.targetTexts = {"Win one battle in a room.", "Win two", "Win three"};
    daily.targetProgress = {"0/1", "0/2", "0/3"};
    daily.statuses = {1, 2, 1};
    serve({daily.peerDataToBytes()});
    frames(3);
    for (int task : {0, 1}) {
        SCOPED_TRACE(task);
        row(task)->activate();
        frames(2);
        // What the pane shows: its clip, in the world.
        auto* shown = dynamic_cast<WuiScrollLayer*>(tasks->detailPane());
        ASSERT_NE(shown, nullptr);
        const Rect pane(shown->convertToWorldSpace(shown->getClipRect().origin),
                        shown->getClipRect().size);
        std::vector<Label*> labels;
        labelsOf(tasks->detailPane(), labels);
        ASSERT_FALSE(labels.empty());
        for (MenuItem* button : {tasks->actionButton(), tasks->finishNowButton()}) {
            ASSERT_NE(button, nullptr);
            const Rect box = worldBox(button);
            EXPECT_GE(box.minX(), pane.minX());
            EXPECT_LE(box.maxX(), pane.maxX());
            EXPECT_GE(box.minY(), pane.minY());
            EXPECT_LE(box.maxY(), pane.maxY());
            for (Label* label : labels) {
                // The reward rows' own texts stand on the rows, not on the buttons.
                if (dynamic_cast<MenuItem*>(label->parent())) continue;
                // The drawn lines, from the top left of the label's box.
                const Rect whole = worldBox(label);
                const Size drawn = label->textSize();
                const Rect ink(Vec2(whole.minX(), whole.maxY() - drawn.height), drawn);
                EXPECT_FALSE(box.intersects(ink)) << label->string();
            }
        }
        EXPECT_EQ(tasks->finishNowButton()->isEnabled(), task == 0);
        EXPECT_EQ(tasks->guideActionButton()->parent()->isVisible(), false);
    }
}

/// The rooms a jump asks for are the tasks' to enter, not the screen's beneath; once the tasks
/// close, that screen hears of rooms again.
TEST_F(TaskScreenTest, TheRoomsOfAJumpAreEnteredFromTheTasksOverAnotherScreen) {
    pq::Navigation& nav = pq::navigation();
    std::vector<int> rooms, bossmaps;
    nav.room.fill([&rooms](int tag) {
        rooms.push_back(tag);
        return Ptr<Scene>();
    });
    nav.bossmapRoom.fill([&bossmaps](int tag) {
        bossmaps.push_back(tag);
        return Ptr<Scene>();
    });
    RoomEnterRoomOk room;
    room.roomId = 7;
    BossmapRoomEnterRoomOk bossmap;
    bossmap.bossmapId = 12;
    serve({room.peerDataToBytes()});
    frames(2);
    serve({bossmap.peerDataToBytes()});
    frames(2);
    EXPECT_EQ(rooms, std::vector<int>{pq::SceneTag::Room});
    EXPECT_EQ(bossmaps, std::vector<int>{pq::SceneTag::BossmapRoom});
    ASSERT_NE(WKVT_GLOBAL.account.enterRoomReply, nullptr);
    EXPECT_EQ(WKVT_GLOBAL.account.enterRoomReply->roomId, 7);
    auto* kept = dynamic_cast<BossmapRoomEnterRoomOk*>(WKVT_GLOBAL.account.bossmapEnterReply.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->bossmapId, 12);
    EXPECT_EQ(beneath->entered, 0);

    tasks->onClose();
    frames(2);
    serve({room.peerDataToBytes()});
    frames(2);
    EXPECT_EQ(beneath->entered, 1);
    EXPECT_EQ(rooms.size(), 1u);

    // Over a room the replies are the room's updates, and they stay the room's.
    scene->setTag(pq::SceneTag::Room);
    scene->addChild(Scene_Task::node(), 0, pq::PopupTag::Tasks);
    frames(2);
    serve({room.peerDataToBytes()});
    frames(2);
    EXPECT_EQ(beneath->entered, 2);
    EXPECT_EQ(rooms.size(), 1u);
    nav.room.clear();
    nav.bossmapRoom.clear();
}

TEST_F(TaskScreenTest, AJumpThatClosesTheScreenRunsToItsEnd) {
    row(2)->activate();
    frames(1);
    MenuItem* jump = actionButton();
    ASSERT_NE(jump, nullptr);
    // The shop task closes the screen, which holds the list the jump reads, then opens the
    // shop (not filled in this program: a notice).
    jump->activate();
    frames(2);
    EXPECT_EQ(scene->childByTag(pq::PopupTag::Tasks), nullptr);
    EXPECT_EQ(WKVT_GLOBAL.account.taskList, nullptr);
}

// Every jump of the table lands on its entry of the navigation table, with the tag the task
// gives the scene (0 for most, the sign-in's and growth fund's own), or sends its request.
/// A chat panel whose channel chooser offers channels 1 and 2 only.
class TwoChannelChat : public Node, public pq::ChatPanel {
public:
    void onTimer(float) override {}
    void enableTouch() override {}
    bool selectSendChannel(int channel) override {
        if (channel != 1 && channel != 2) return false;
        chosen = channel;
        return true;
    }
    int chosen = 0;
};

/// The chat jump opens the panel on a channel its chooser offers, and nothing on another.
TEST_F(TaskScreenTest, TheChatJumpOpensThePanelOnlyOnAnOfferedChannel) {
    pq::gameStateHooks().makeChatPanel = [] { return Ptr<Node>::adopt(new TwoChannelChat()); };
    auto* chat = dynamic_cast<TwoChannelChat*>(WKVT_GLOBAL.account.getChat());
    ASSERT_NE(chat, nullptr);
    TaskJumper::perform(pq::tasks::planJump(76, "7"), *tasks);
    EXPECT_EQ(scene->childByTag(pq::ChatPanel::kSceneTag), nullptr) << "no channel 7 is offered";
    TaskJumper::perform(pq::tasks::planJump(76, "2"), *tasks);
    EXPECT_EQ(chat->chosen, 2);
    EXPECT_NE(scene->childByTag(pq::ChatPanel::kSceneTag), nullptr);
    if (Node* open = scene->childByTag(pq::ChatPanel::kSceneTag)) open->removeFromParent(true);
    pq::gameStateHooks().makeChatPanel = nullptr;
}

TEST_F(TaskScreenTest, EveryJumpOpensItsScreenOrAsksForItsRoom) {
    std::vector<std::pair<std::string, int>> opened;
    pq::Navigation& nav = pq::navigation();
    std::vector<pq::ScreenEntry*> scenes{
        &nav.selectStrengthen, &nav.communityHall, &nav.exchange, &nav.qualifying,
        &nav.lottery,          &nav.dailyRewards,  &nav.growup,   &nav.merge,
        &nav.strengthen,       &nav.recast,        &nav.transfer};
    for (pq::ScreenEntry* entry : scenes)
        entry->fill([&opened, entry](int tag) {
            opened.emplace_back(entry->name(), tag);
            return Ptr<Scene>();
        });
    std::vector<pq::PopupEntry*> popups{&nav.mail, &nav.payLayer, &nav.shopPopup};
    for (pq::PopupEntry* entry : popups)
        entry->fill([&opened, entry] {
            opened.emplace_back(entry->name(), -1);
            return Ptr<Node>();
        });
    nav.itemBag.fill([&opened](Node*, int entrance) {
        opened.emplace_back("itemBag", entrance);
        return Ptr<Node>();
    });
    struct Case {
        int code;
        const char* parameter;
        const char* entry; // null: nothing opens
        int tag;
    };
    const Case cases[] = {
        {61, "0", "mail", -1},         {62, "0", "selectStrengthen", 0},
        {63, "0", "communityHall", 0}, {65, "0", "payLayer", -1},
        {71, "0", "growup", 170},      {73, "0", "shopPopup", -1},
        {74, "0", "exchange", 0},      {75, "0", "itemBag", -1},
        {80, "0", "qualifying", 0},    {110, "0", "qualifying", 0},
        {84, "0", "merge", 0},         {87, "1", "strengthen", 0},
        {90, "4", "recast", 0},        {94, "0", "recast", 0},
        {93, "5", "transfer", 0},      {88, "2", nullptr, 0},
        {99, "0", "lottery", 0},       {100, "0", "dailyRewards", 166},
        {142, "1", nullptr, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "code " << k.code << " \"" << k.parameter << "\"");
        opened.clear();
        TaskJumper::perform(pq::tasks::planJump(k.code, k.parameter), *tasks);
        if (!k.entry) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].first, k.entry);
        EXPECT_EQ(opened[0].second, k.tag);
    }
    for (pq::ScreenEntry* entry : scenes)
        entry->clear();
    for (pq::PopupEntry* entry : popups)
        entry->clear();
    nav.itemBag.clear();

    // The rooms: a boss map by its number, a room with its settings in wire order a, c, b, 0.
    flushToPeer();
    TaskJumper::perform(pq::tasks::planJump(97, "12"), *tasks);
    auto bosses = sent<BossmapRoomCreateRoom>(flushToPeer());
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses[0].bossmapId, 12);
    EXPECT_EQ(bosses[0].password, "-1");
    EXPECT_EQ(bosses[0].difficulty, 1);
    for (const char* parameter : {"1,2,3,9", "1|2|3"}) {
        SCOPED_TRACE(parameter);
        const int code = parameter[1] == '|' ? 130 : 106;
        TaskJumper::perform(pq::tasks::planJump(code, parameter), *tasks);
        auto rooms = sent<RoomCreateRoom>(flushToPeer());
        ASSERT_EQ(rooms.size(), 1u);
        EXPECT_EQ(rooms[0].roomName, "");
        EXPECT_EQ(rooms[0].password, "");
        EXPECT_EQ(rooms[0].battleMode, 1);
        EXPECT_EQ(rooms[0].playerNumMode, 3);
        EXPECT_EQ(rooms[0].startMode, 2);
        EXPECT_EQ(rooms[0].innerMode, 0);
    }
}

class TaskGuideTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    Ptr<Scene_Task> screen;
    pq::ClientMessageHooks hooks;

    void open(int stage) {
        for (const char* picture :
             {"Receive_Reward_Nor.png", "Receive_Reward_Sel.png", "Receive_Reward_Dis.png"})
            guidetest::extraPicture(std::string("gameResources/ui/task/") + picture, 200, 60);
        pq::setMessageHooks(&hooks);
        kvt_global& g = WKVT_GLOBAL;
        g.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
        g.teachRunning = true;
        g.teachStep = stage;
        connect();
        scene = stage_();
        screen = Scene_Task::node();
        scene->addChild(screen, 0, pq::PopupTag::Tasks);
    }
    Ptr<Scene> stage_() { return stage(); }
    void TearDown() override {
        screen.reset();
        scene.reset();
        kvt_global& g = WKVT_GLOBAL;
        g.teachRunning = false;
        g.teachStep = 0;
        g.account.noviceTasks.reset();
        g.account.actorInfo.reset();
        pq::setMessageHooks(nullptr);
        UiTest::TearDown();
    }
    /// The bubble's one text, as the player reads it.
    bool bubbleSays(const char* key) {
        WDialog* bubble = screen->guideBubble();
        return bubble && !findLabel(bubble, lookupClientText(key)).empty();
    }
    static std::vector<Label*> findLabel(Node* root, const std::string& text) {
        std::vector<Label*> found;
        std::vector<Node*> open{root};
        while (!open.empty()) {
            Node* node = open.back();
            open.pop_back();
            if (auto* label = dynamic_cast<Label*>(node); label && label->string() == text)
                found.push_back(label);
            for (const auto& child : node->children())
                open.push_back(child.get());
        }
        return found;
    }
};

/// The guided tutorial's reward step: the screen opens with its lock over the reward button
/// and the bubble that names it, the finished story task first; the reward reports the step and
/// moves the guidance to the close button; closing ends the step.
TEST_F(TaskGuideTest, TheRewardStepLeadsFromTheRewardToTheCloseButton) {
    auto novice = std::make_unique<TaskTiroTaskOk>();
    novice->taskIds = {500};
    novice->levels = {1};
    novice->interfaceIds = {-1};
    novice->steps = {20};
    WKVT_GLOBAL.account.noviceTasks = std::move(novice);
    open(13);
    ASSERT_NE(screen->guideLock(), nullptr);
    EXPECT_EQ(screen->guideLock()->rect(), Rect(Vec2(520, 380), Size(190, 60)));
    frames(40);
    EXPECT_TRUE(bubbleSays("E_TEACH_DIALOG_33"));
    flushToPeer();
    // The guided story task (code 1) is second in the list and comes first on the screen.
    TaskGetTaskListOk list = threeTasks();
    list.taskIds = {2, 1, 73};
    serve({list.peerDataToBytes()});
    frames(3);
    ASSERT_FALSE(screen->taskList()->children().empty());
    EXPECT_EQ(screen->taskList()->children().front()->tag(), 1);
    EXPECT_EQ(screen->selectedTask(), 1);
    // The reward button the player sees stands in the lock's opening, enabled.
    MenuItem* collect = screen->actionButton();
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(collect->isEnabled());
    const Size size = collect->contentSize();
    const Vec2 centre = screen->convertToNodeSpace(
        collect->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    EXPECT_TRUE(screen->guideLock()->rect().contains(centre)) << centre.x << ", " << centre.y;
    flushToPeer();

    serve({TaskGetRewardOk{}.peerDataToBytes()});
    frames(40);
    auto steps = sent<TaskTiroStep>(flushToPeer());
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].taskId, 500);
    EXPECT_EQ(steps[0].step, 29);
    EXPECT_EQ(screen->guideLock()->rect(), Rect(Vec2(720, 565), Size(50, 50)));
    EXPECT_NE(screen->guideFlash(), nullptr);
    EXPECT_TRUE(bubbleSays("E_TEACH_DIALOG_22"));

    screen->onClose();
    EXPECT_EQ(WKVT_GLOBAL.teachStep, 15);
    EXPECT_EQ(screen->guideFlash(), nullptr);
    EXPECT_EQ(screen->guideBubble(), nullptr);
}

/// The first opening locks all but the detail pane and points at it; the stage moves on as the
/// screen opens, and again as it closes.
TEST_F(TaskGuideTest, TheFirstOpeningPointsAtTheDetailAndMovesTheStageOn) {
    open(1);
    EXPECT_EQ(WKVT_GLOBAL.teachStep, 2);
    ASSERT_NE(screen->guideLock(), nullptr);
    EXPECT_EQ(screen->guideLock()->rect(), Rect(Vec2(290, 55), Size(460, 290)));
    EXPECT_NE(screen->guideOverlay(), nullptr);
    screen->onClose();
    EXPECT_EQ(WKVT_GLOBAL.teachStep, 3);
}

} // namespace
