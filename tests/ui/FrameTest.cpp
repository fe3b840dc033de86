// The screen frame: its life on stage, dispatch of received messages, server errors, sending,
// global buttons, the enter-room handling, and frames that remove, change or free themselves
// inside their own handlers.
#include "UiFixture.h"
#include "core/GameStateHooks.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/task/TaskMessages.h"
#include "protocol/wedding/WeddingMessages.h"
#include "ui/Layer_Frame.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/WErrShowLayer.h"
#include "ui/WuiCircleLoading.h"
#include "ui/WuiWindowActionContrlor.h"

#include <chrono>
#include <set>
#include <thread>

using namespace eng;
using uitest::UiTest;

namespace {

// Must be the pair that TaskAttendanceGetRewardOk travels under: the tests serve rewards() and
// expect it at screens that subscribe to this pair, and their handlers cast the message to that
// class without a check.
constexpr int kMain = 20, kSub = 22;

/// A screen that records what the frame does to it.
struct Screen : Layer_Frame {
    // The screen starts with the one reference the returned Ptr holds, which lets a handler free
    // it later by dropping that Ptr.
    static Ptr<Screen> create(std::string name = "screen") {
        auto s = Ptr<Screen>::adopt(new Screen());
        s->name = std::move(name);
        return s;
    }
    std::string name;
    // Read again on every InitProtocol, so a change takes effect at the next entry and not at
    // once.
    std::vector<std::pair<int, int>> pairs{{kMain, kSub}};
    // The result goes back to the frame: true means the screen dealt with the message, false on a
    // server error leaves the error for the frame to show. An empty function counts as dealt with.
    std::function<bool(Screen&, AbstractData*)> onMessage;
    // Borrowed and may be shared: two screens that write to one log show the order in which they
    // were served. Null records nothing.
    std::vector<std::string>* log = nullptr;
    // Set it before the first entry or button lookup, since either one builds the buttons and a
    // later entry does not build them again.
    bool withButtons = false;
    int protocols = 0, datas = 0, buttons = 0;
    std::vector<int> clicks;

    // Runs on each entry to the stage, because leaving drops the registrations; InitData runs on
    // the first entry alone.
    void InitProtocol() override {
        ++protocols;
        for (auto [m, s] : pairs)
            RegistryNetCallback(m, s);
    }
    void InitData() override { ++datas; }
    void InitGlobalButton() override {
        // Counted before the guard, so a call that makes no button still shows up in the count.
        // The globalMenu() test keeps a second call from adding both items again.
        ++buttons;
        if (!withButtons || globalMenu()) return;
        addGlobalItem(pq::plistItem("gameResources/ui/common/button_ok.png", "", "", nullptr), 7,
                      200, 100);
        addGlobalItem(pq::plistItem("gameResources/ui/common/close.png", "", "", nullptr), 8, 600,
                      100);
    }
    bool OnReceiveCallback(AbstractData* message) override {
        if (log) log->push_back(name);
        return onMessage ? onMessage(*this, message) : true;
    }
    void onClickGlobalMenu(MenuItem* item) override { clicks.push_back(item->tag()); }
};

std::vector<uint8_t> rewards(std::vector<std::string> names) {
    TaskAttendanceGetRewardOk reply;
    reply.rewardNames = std::move(names);
    return reply.peerDataToBytes();
}

// Main and sub name the request that failed, not a reply; the casts keep one byte of each, so both
// must lie in 0 to 255.
std::vector<uint8_t> serverError(int main, int sub, std::string text) {
    ErrorProtocol error;
    error.status = kErrorStatus;
    error.main = uint8_t(main);
    error.sub = uint8_t(sub);
    error.errorText = std::move(text);
    return error.peerDataToBytes();
}

// Stands in for the guide's hints and notes which types the frame asks to forget. The list is
// borrowed and must outlive this object.
struct Hints : pq::TutorialHints {
    std::vector<int>* forgotten;
    explicit Hints(std::vector<int>* f) : forgotten(f) {}
    void removeCurrentDialog(int) override {}
    void forgetDialog(int type) override { forgotten->push_back(type); }
};

class FrameTest : public UiTest {
protected:
    /// Registrations on the connection besides those the game state's services made.
    size_t registrations() {
        // The difference is unsigned: if the count ever fell below the baseline, it would wrap to
        // a huge number and fail the checks for 0 instead of passing them.
        return WKVT_GLOBAL.getConnection()->framed().registrationCount() - baseline_;
    }
    // The baseline is taken right after connecting, so call this before any screen registers; a
    // screen made earlier would be counted as part of the services.
    NetSocketConnection& connect() {
        NetSocketConnection& c = UiTest::connect();
        baseline_ = c.framed().registrationCount();
        return c;
    }

private:
    size_t baseline_ = 0;
};

TEST_F(FrameTest, BuildsOnceSubscribesWhileOnStageAndTicksOncePerFrame) {
    connect();
    auto scene = stage();
    auto screen = Screen::create();
    scene->addChild(screen);
    EXPECT_EQ(screen->protocols, 1);
    EXPECT_TRUE(screen->getIsRegistryNetCallBack(kMain, kSub));
    frames(1); // a timer starts from the frame after it was scheduled
    // Read only after one frame has passed, so the three frames that follow each add a full 1/60
    // s: 3 / 60 = 0.05 s.
    const float start = screen->elapsedTime();
    frames(3);
    EXPECT_FLOAT_EQ(screen->elapsedTime() - start, 3.0f / 60);

    // The test's own Ptr keeps the screen alive while it has no parent, so its state can be read
    // off stage and it can be added again.
    screen->removeFromParent(false);
    EXPECT_FALSE(screen->getIsRegistryNetCallBack(kMain, kSub));
    EXPECT_TRUE(screen->registrations().empty());
    const float away = screen->elapsedTime();
    frames(2);
    EXPECT_EQ(screen->elapsedTime(), away) << "no pump off stage";

    scene->addChild(screen);
    frames(1);
    const float back = screen->elapsedTime();
    frames(2);
    // Coming back repeats the subscription only: protocols goes to 2 while the data and the
    // buttons stay as first built.
    EXPECT_EQ(screen->protocols, 2);
    EXPECT_EQ(screen->datas, 1);
    EXPECT_EQ(screen->buttons, 1);
    // Had the first entry's timer survived next to the new one, two frames would have added 4 / 60
    // here.
    EXPECT_FLOAT_EQ(screen->elapsedTime() - back, 2.0f / 60) << "one tick a frame, not two";

    // Subscribing twice to one pair makes one registration and one record.
    screen->RegistryNetCallback(kMain, kSub);
    EXPECT_EQ(screen->registrations().size(), 1u);
    // Unsubscribing by hand, then leaving: the second removal is ignored.
    screen->UnRegistryNetCallback(kMain, kSub);
    screen->removeFromParent(true);
    EXPECT_EQ(registrations(), 0u);
}

TEST_F(FrameTest, EveryFrameOnStageDecodesItsOwnCopyInRegistrationOrder) {
    connect();
    auto scene = stage();
    std::vector<std::string> log;
    auto record = [&](Screen&, AbstractData* m) {
        // The cast holds because the pair decides the class a message is decoded into. Comparing
        // the content in both screens shows that the second one does not get an emptied or freed
        // object.
        EXPECT_EQ(static_cast<TaskAttendanceGetRewardOk*>(m)->rewardNames,
                  std::vector<std::string>{"gold"});
        return true;
    };
    auto a = Screen::create("a"), b = Screen::create("b");
    a->log = b->log = &log;
    a->onMessage = b->onMessage = record;
    scene->addChild(a);
    scene->addChild(b);
    serve({rewards({"gold"})});
    ASSERT_TRUE(framesUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // A pair nobody subscribed to reaches nobody; a subscribed pair without a message class
    // is ignored.
    a->RegistryNetCallback(250, 250);
    // The first message has a pair that neither screen subscribes to, the second is for the pair
    // registered just above. Both go out together, so one log check covers them.
    serve({TaskSign().peerDataToBytes(), std::vector<uint8_t>{0, 250, 250, 0, 0, 0, 8, 0}});
    // There is nothing to wait for when nothing should happen, so a fixed run of frames gives a
    // wrong delivery the time to appear.
    frames(30);
    EXPECT_EQ(log.size(), 2u);
}

/// A screen that subscribes to its replies by type and leaves the rest to the frame.
struct TypedScreen : Layer_Frame {
    static Ptr<TypedScreen> create() { return Ptr<TypedScreen>::adopt(new TypedScreen()); }
    // Called on every entry to the stage. Setting it to null before a new entry gives a screen
    // that holds no subscription of its own.
    std::function<void(TypedScreen&)> subscribe;
    void InitProtocol() override {
        if (subscribe) subscribe(*this);
    }
};

TEST_F(FrameTest, ATypedSubscriptionDeliversEachReplyOnceDecodedAndEndsOffStage) {
    connect();
    auto scene = stage();
    auto screen = TypedScreen::create();
    std::vector<std::string> got;
    int replaced = 0;
    screen->subscribe = [&](TypedScreen& s) {
        // This handler must never run; its count stays 0 if the second call below really takes its
        // place.
        s.on<TaskAttendanceGetRewardOk>([&](TaskAttendanceGetRewardOk&) { ++replaced; });
        // A second subscription to the type replaces the first: one delivery, not two.
        s.on<TaskAttendanceGetRewardOk>([&](TaskAttendanceGetRewardOk& reply) {
            got.insert(got.end(), reply.rewardNames.begin(), reply.rewardNames.end());
        });
    };
    scene->addChild(screen);
    EXPECT_TRUE(screen->isSubscribed<TaskAttendanceGetRewardOk>());
    // One registration although on() ran twice: the type's pair is registered once and only the
    // handler changes.
    EXPECT_EQ(screen->registrations().size(), 1u);
    serve({rewards({"gold", "gem"})});
    ASSERT_TRUE(framesUntil([&] { return !got.empty(); }));
    // The wait above ends at the first delivery; ten more frames would reveal a second one, which
    // would leave four names in the list.
    frames(10);
    EXPECT_EQ(got, (std::vector<std::string>{"gold", "gem"}));
    EXPECT_EQ(replaced, 0);

    // A server error under a subscribed request pair is the frame's to show.
    auto* notices = WNotifyManager::shareNotifyManager();
    // The last argument brings up the loading indicator, whose end serves below as the sign that
    // the error has been dispatched.
    screen->Send(std::make_unique<TaskGetSignInList>(), true, true);
    serve({serverError(20, 18, "no sign-in today")});
    ASSERT_TRUE(framesUntil([&] { return !notices->hasLoadingMsg(); }));
    // Still the two names from before: the error went to the frame and not to the typed handler.
    EXPECT_EQ(got.size(), 2u);

    // Off the stage the subscription ends with the registration; by hand, too.
    screen->subscribe = nullptr;
    // With subscribe cleared first, the new entry registers nothing, so whatever is still
    // subscribed afterwards could only be left over from the first stay.
    screen->removeFromParent(false);
    scene->addChild(screen);
    EXPECT_FALSE(screen->isSubscribed<TaskAttendanceGetRewardOk>());
    // Registers the bare pair without a handler. The reply therefore does reach this screen, and a
    // typed handler wrongly kept from before would run and add a third name.
    screen->RegistryNetCallback(TaskAttendanceGetRewardOk::kMain, TaskAttendanceGetRewardOk::kSub);
    serve({rewards({"late"})});
    frames(30);
    EXPECT_EQ(got.size(), 2u) << "no handler outlives the stage";
    screen->on<TaskAttendanceGetRewardOk>(
        [&](TaskAttendanceGetRewardOk& reply) { got.push_back(reply.rewardNames.at(0)); });
    // Taken off before any reply is served, so the handler just installed must never run either.
    screen->off<TaskAttendanceGetRewardOk>();
    EXPECT_FALSE(screen->isSubscribed<TaskAttendanceGetRewardOk>());
    serve({rewards({"later"})});
    frames(30);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(FrameTest, AReplyThatArrivesWhileTheSceneChangesWaitsForTheNextScene) {
    // A screen sends a request and replaces the scene in one touch; a fast server answers
    // before the frame ends. The leaving screen does not subscribe to the reply, so its pump
    // must leave it to the screen that comes.
    connect();
    auto scene = stage();
    auto leaving = TypedScreen::create();
    scene->addChild(leaving);
    // Gives the leaving screen time on stage, so its pump is already running when the reply comes
    // in.
    frames(2);
    std::vector<std::string> got;
    auto next = Scene::create();
    auto coming = TypedScreen::create();
    coming->subscribe = [&](TypedScreen& s) {
        s.on<TaskAttendanceGetRewardOk>([&](TaskAttendanceGetRewardOk& reply) {
            got.insert(got.end(), reply.rewardNames.begin(), reply.rewardNames.end());
        });
    };
    // The next scene is not on stage yet, so the coming screen has not subscribed at this point;
    // that happens when the scene enters.
    next->addChild(coming);
    serve({rewards({"kept"})});
    // Lets the bytes reach the socket without running a frame. The reply is then waiting before
    // the scene is replaced, and the next frame is the first that could read it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    director.replaceScene(next.get());
    ASSERT_TRUE(framesUntil([&] { return !got.empty(); }, 60));
    EXPECT_EQ(got, std::vector<std::string>{"kept"});
}

TEST_F(FrameTest, ALentSubscriptionReachesTheBorrowerAloneAndComesBackWithItsHandler) {
    connect();
    auto scene = stage();
    std::vector<std::string> below, above;
    // The returned handler keeps a reference to the list it is given, so both lists are declared
    // ahead of the screens and outlive them.
    auto into = [](std::vector<std::string>& names) {
        return [&names](TaskAttendanceGetRewardOk& reply) {
            names.push_back(reply.rewardNames.at(0));
        };
    };
    auto lender = TypedScreen::create();
    lender->subscribe = [&](TypedScreen& s) { s.on<TaskAttendanceGetRewardOk>(into(below)); };
    scene->addChild(lender);
    auto borrower = TypedScreen::create();
    borrower->subscribe = [&](TypedScreen& s) {
        // Lending comes before the borrower's own on(): with both subscribed, each frame on stage
        // would get its own copy and the lender would react as well.
        EXPECT_TRUE(lender->lend<TaskAttendanceGetRewardOk>());
        s.on<TaskAttendanceGetRewardOk>(into(above));
    };
    scene->addChild(borrower);
    EXPECT_FALSE(lender->isSubscribed<TaskAttendanceGetRewardOk>());
    serve({rewards({"lent"})});
    ASSERT_TRUE(framesUntil([&] { return !above.empty(); }));
    frames(10);
    EXPECT_TRUE(below.empty()) << "a lent reply reaches the borrower alone";

    // The borrower leaves before the lender takes the pair back, so at no time do both of them
    // hold it.
    borrower->removeFromParent();
    lender->takeBack<TaskAttendanceGetRewardOk>();
    serve({rewards({"back"})});
    ASSERT_TRUE(framesUntil([&] { return !below.empty(); }));
    frames(10);
    EXPECT_EQ(below, std::vector<std::string>{"back"}) << "taken back with its own handler";
    EXPECT_EQ(above, std::vector<std::string>{"lent"});
    // The borrower's subscription ended when it left the stage, so lend() has nothing to hand over
    // and says so with false.
    EXPECT_FALSE(borrower->lend<TaskAttendanceGetRewardOk>()) << "nothing held, nothing lent";

    // A lent handler ends with the stage like any other subscription.
    lender->subscribe = nullptr;
    ASSERT_TRUE(lender->lend<TaskAttendanceGetRewardOk>());
    // Leaves while the handler is lent out, which makes it drop the handler set aside as well as
    // the live registrations.
    lender->removeFromParent(false);
    scene->addChild(lender);
    lender->takeBack<TaskAttendanceGetRewardOk>();
    // The pair is registered again, yet the old handler is not: the reply served next leaves the
    // list at its one entry.
    EXPECT_TRUE(lender->isSubscribed<TaskAttendanceGetRewardOk>());
    serve({rewards({"late"})});
    frames(30);
    EXPECT_EQ(below.size(), 1u);
}

TEST_F(FrameTest, TheInvitationSetGoesToTheGameStateAndAScreenMayTakeOneOver) {
    connect();
    auto scene = stage();
    std::vector<int> marriage;
    // Keeps the sub number the hook sees, to show below which message of the set got there.
    pq::gameStateHooks().marriage = [&](AbstractData* m) { marriage.push_back(m->sub); };
    int entered = 0;
    auto screen = TypedScreen::create();
    screen->subscribe = [&](TypedScreen& s) {
        s.onInvitations();
        // Comes after onInvitations() on purpose: the later subscription wins, so this reply goes
        // to the screen and no longer to the game state.
        s.on<RoomEnterRoomOk>([&](RoomEnterRoomOk&) { ++entered; });
    };
    scene->addChild(screen);
    // A set drops duplicates, so the size check on the registrations themselves is still needed:
    // 11 there too means that no pair was registered twice.
    std::set<std::pair<int, int>> pairs;
    for (const _MainSubTypeId& r : screen->registrations())
        pairs.insert({r.main, r.sub});
    EXPECT_EQ(pairs, (std::set<std::pair<int, int>>{{60, 22},
                                                    {60, 6},
                                                    {18, 23},
                                                    {18, 6},
                                                    {84, 2},
                                                    {84, 3},
                                                    {84, 6},
                                                    {84, 14},
                                                    {84, 9},
                                                    {84, 11},
                                                    {84, 13}}));
    EXPECT_EQ(screen->registrations().size(), 11u);
    // 84/13 is built as a class whose constructor stores 84/14: it still finds its handler.
    WeddingGiveDiamondOK diamond;
    // Overrides the number the constructor stored, so that the bytes go out as 84/13. The hook
    // then has to report 13, not 14.
    diamond.sub = 13;
    serve({diamond.peerDataToBytes(), RoomEnterRoomOk().peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] { return entered == 1 && !marriage.empty(); }));
    frames(10);
    EXPECT_EQ(marriage, std::vector<int>{13});
    EXPECT_EQ(entered, 1);
    // The hooks are shared by the whole program and this one refers to a local list, so it is
    // taken out again before the list goes.
    pq::gameStateHooks().marriage = nullptr;
}

TEST_F(FrameTest, ServerErrorsThatTheScreenLeavesFadeInAndEndTheLoadingIndicator) {
    connect();
    auto scene = stage();
    auto screenScene = pq::wrapScreen(Screen::create(), 1);
    director.replaceScene(screenScene);
    frames(1);
    auto* screen = static_cast<Screen*>(screenScene->childAt(0));
    auto* notices = static_cast<WErrShowLayer*>(
        screenScene->childByTag(-1) == screen ? screenScene->childAt(1) : screenScene->childAt(0));
    ASSERT_NE(notices, nullptr);
    bool handles = false;
    // Errors alone can be refused. With handles false an error gives false and the frame shows it;
    // with handles true the screen keeps it and nothing is shown.
    screen->onMessage = [&](Screen&, AbstractData* m) { return !m->isError() || handles; };

    struct Case {
        std::string text;
        bool handled;
        const char* shown; // null: nothing shows
    } cases[] = {{"The room is full", false, "The room is full"},
                 {"", false, "NULL"},
                 {"handled", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        handles = c.handled;
        screen->Send(std::make_unique<TaskGetSignInList>(), true, true);
        // The indicator must be up before the error is served, otherwise its absence later would
        // prove nothing.
        ASSERT_TRUE(framesUntil([&] { return notices->loading() != nullptr; }));
        serve({serverError(20, 18, c.text)});
        if (c.shown) {
            ASSERT_TRUE(framesUntil([&] { return notices->current() != nullptr; }));
            EXPECT_EQ(notices->current()->text, c.shown);
            EXPECT_EQ(notices->loading(), nullptr);
            EXPECT_FALSE(notices->isLoadingShown());
        } else {
            frames(30);
            EXPECT_EQ(notices->current(), nullptr);
            EXPECT_NE(notices->loading(), nullptr) << "the indicator waits for its screen";
        }
        // The handled case leaves the indicator spinning, so it is ended by hand to give the next
        // case a clean start.
        notices->EndLoading();
        frames(120); // the fading text goes
    }
}

TEST_F(FrameTest, AHandlerThatClearsAutoDeleteKeepsTheMessage) {
    connect();
    auto scene = stage();
    std::unique_ptr<AbstractData> kept;
    auto screen = Screen::create();
    screen->onMessage = [&](Screen&, AbstractData* m) {
        // Must be cleared before the handler returns. Left true, the message would be deleted
        // after the dispatch and kept would own a dead object and delete it again.
        m->autoDelete = false;
        kept.reset(m);
        return true;
    };
    scene->addChild(screen);
    serve({rewards({"kept"})});
    ASSERT_TRUE(framesUntil([&] { return kept != nullptr; }));
    // Reading the reward only after two more frames would expose a deletion that came late.
    frames(2);
    EXPECT_EQ(static_cast<TaskAttendanceGetRewardOk*>(kept.get())->rewardNames[0], "kept");
}

// Under the address sanitizer these catch any use of a frame after its handler freed it.
TEST_F(FrameTest, AHandlerMayRemoveItsFrameChangeTheSceneOrFreeTheFrame) {
    connect();
    auto scene = stage();
    int calls = 0;

    // Removes itself and replaces the scene; the test drops its own reference as well.
    auto leaving = Screen::create();
    leaving->onMessage = [&](Screen& self, AbstractData*) {
        ++calls;
        // The three steps take away the stage, the scene and the test's reference while this very
        // function, a member of the screen, is still running. The dispatch itself has to hold the
        // frame until it returns.
        self.removeFromParent(true);
        zrQoxDirector::sharedDirector()->replaceScene(Scene::create());
        leaving.reset();
        return true;
    };
    scene->addChild(leaving);
    Screen* raw = leaving.get();
    // Without this the test would keep the old scene alive after it has been replaced.
    scene.reset();
    // Both rewards go out in one call and arrive together, so the second is still undelivered when
    // the first handler takes its frame away.
    serve({rewards({"one"}), rewards({"two"})});
    ASSERT_TRUE(framesUntil([&] { return calls > 0; }));
    frames(5);
    EXPECT_EQ(calls, 1) << "the second message of the packet finds the frame gone";
    EXPECT_EQ(registrations(), 0u);
    (void)raw;

    // A frame that never entered, held by one reference that its handler drops.
    calls = 0;
    auto holder = Screen::create();
    // Off stage InitProtocol has not run, so the pair is registered by hand.
    holder->RegistryNetCallback(kMain, kSub);
    holder->onMessage = [&](Screen&, AbstractData*) {
        ++calls;
        holder.reset(); // the last reference: the frame goes once the dispatch is over
        return true;
    };
    serve({rewards({"three"})});
    serve({rewards({"four"})});
    NetSocketConnection* connection = WKVT_GLOBAL.getConnection();
    ASSERT_TRUE(framesUntil([&] {
        // With no screen on stage nothing pumps the connection, so the test does it before each
        // check.
        connection->receiveListener();
        return calls > 0;
    }));
    // Goes on pumping long enough for the second message to arrive; its handler would raise the
    // count to 2 if the registration still stood.
    for (int i = 0; i < 20; ++i)
        connection->receiveListener(), frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(registrations(), 0u) << "the destroyed frame took its registration along";

    // Destroyed with a live registration, outside any dispatch.
    auto never = Screen::create();
    never->RegistryNetCallback(kMain, kSub);
    EXPECT_EQ(registrations(), 1u);
    // The destructor has to unregister by itself here, as no removal from the stage did it first.
    never.reset();
    EXPECT_EQ(registrations(), 0u);
}

TEST_F(FrameTest, SendSubscribesToTheRequestAndHandsItToTheConnection) {
    // Without a connection the request is dropped (and freed).
    auto lonely = Screen::create();
    // Send takes over the raw pointer, so the test must not delete it, even though nothing is
    // sent.
    lonely->Send(new TaskGetSignInList(), true, true);
    EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());

    connect();
    auto scene = stage();
    auto screen = Screen::create();
    scene->addChild(screen);
    screen->Send(new TaskGetSignInList(), true, false);
    // The screen subscribed to 20/22 only when it entered, so this registration can only come from
    // Send.
    EXPECT_TRUE(screen->getIsRegistryNetCallBack(20, 18));
    EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    screen->Send(std::make_unique<TaskGetSignInList>(), true, true);
    EXPECT_TRUE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    std::vector<uint8_t> sent = flushToPeer();
    ASSERT_EQ(sent.size(), 2u * (18 + 10 + 1)) << "two packets of one empty message each";
    EXPECT_EQ(std::string(sent.begin(), sent.begin() + 4), "QZMT");
}

TEST_F(FrameTest, GlobalButtonsAnswerThroughOneHandlerAndForgetTheGuideHint) {
    std::vector<int> forgotten;
    WKVT_GLOBAL.optionalTeach = std::make_unique<Hints>(&forgotten);
    auto plain = Screen::create();
    // The lookup builds the buttons first if they are missing. This screen makes none, so the menu
    // stays null and the lookup must cope with that.
    EXPECT_EQ(plain->getGlobalMenuItemByTag(7), nullptr) << "no buttons at all";
    EXPECT_EQ(plain->buttons, 1);

    auto scene = stage();
    auto screen = Screen::create();
    screen->withButtons = true;
    // Builds the menu before the screen is on stage; entering afterwards must not add the two
    // items a second time.
    ASSERT_NE(screen->getGlobalMenuItemByTag(8), nullptr) << "made first, then found";
    EXPECT_EQ(screen->getGlobalMenuItemByTag(9), nullptr);
    scene->addChild(screen);
    EXPECT_EQ(screen->globalMenu()->childCount(), 2u) << "made once";
    // The first two taps hit the places given in InitGlobalButton, tags 7 and 8; the third hits no
    // button and must add neither a click nor a hint.
    tap(200, 100);
    tap(600, 100);
    tap(400, 400);
    EXPECT_EQ(screen->clicks, (std::vector<int>{7, 8}));
    EXPECT_EQ(forgotten, (std::vector<int>{1, 1}));
}

TEST_F(FrameTest, TheEnterRoomReplyIsKeptAndOpensTheRoom) {
    stage();
    int made = 0;
    // Counts how often a room scene is asked for and passes the tag on, so the running scene can
    // be told by it later.
    pq::navigation().room.fill([&](int tag) {
        ++made;
        auto scene = Scene::create();
        scene->setTag(tag);
        return scene;
    });
    // Made with new because the account takes it over. Its autoDelete flag must be cleared, or the
    // dispatch that delivered it would delete it too.
    auto* reply = new RoomEnterRoomOk();
    reply->serverMode = 7;
    Layer_Frame::doEnterRoomOk(reply);
    EXPECT_EQ(WKVT_GLOBAL.account.enterRoomReply.get(), reply);
    EXPECT_FALSE(reply->autoDelete);
    EXPECT_EQ(WKVT_GLOBAL.roomValue, 7);
    // The new scene takes the stage on the next frame, not inside the call.
    frames(1);
    EXPECT_EQ(director.runningScene()->tag(), 101);
    EXPECT_EQ(zrQoxDirector::sharedDirector()->topTag(), 101);
    // The kept reply handed in again stays kept; another message is refused.
    Layer_Frame::doEnterRoomOk(reply);
    EXPECT_EQ(WKVT_GLOBAL.account.enterRoomReply.get(), reply);
    // Lives on the stack: were it kept, the account would end up freeing memory that never came
    // from new.
    TaskGetSignInList other;
    Layer_Frame::doEnterRoomOk(&other);
    // The repeated reply opens the room a second time and the refused message adds nothing: 1 + 1
    // + 0.
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(other.autoDelete);
}

} // namespace

namespace {

/// A panel that animates in and out with its shade.
struct Panel : Layer_Frame {
    // Without a shade the controller gets a null shade, the case in which it cannot report its
    // end.
    static Ptr<Panel> create(bool withShade) {
        auto p = Ptr<Panel>::adopt(new Panel());
        p->window = Node::create();
        p->addChild(p->window);
        if (withShade) {
            p->shade = Sprite::create();
            p->addChild(p->shade);
        }
        p->setActionController(std::make_unique<WuiWindowActionContrlor>(p->window, p->shade));
        return p;
    }
    Ptr<Node> window, shade;
    std::vector<std::string> ends;
    void onActionEnter() override { ends.push_back("enter"); }
    void onActionExit() override { ends.push_back("exit"); }
};

TEST_F(FrameTest, AnInstalledControllerAnimatesTheWindowInAndOut) {
    auto scene = stage();
    auto panel = Panel::create(true);
    scene->addChild(panel);
    frames(1);
    EXPECT_LT(panel->window->scale(), 1.0f);
    EXPECT_EQ(panel->window->anchorPoint(), Vec2(0.5f, 0.5f));
    frames(30);
    EXPECT_FLOAT_EQ(panel->window->scale(), 1.0f);
    EXPECT_EQ(panel->shade->opacity(), 255);
    EXPECT_EQ(panel->ends, std::vector<std::string>{"enter"});
    // The exit runs on nodes that stay on stage (a panel closing itself keeps them there).
    WuiWindowActionContrlor exit(panel->window, panel->shade);
    exit.RunExitActions([&] { panel->ends.push_back("closed"); });
    frames(15);
    // The exit grows the window past its size and then hides it, so anyone showing the window
    // again has to make it visible first.
    EXPECT_FLOAT_EQ(panel->window->scale(), 1.2f);
    EXPECT_FALSE(panel->window->isVisible());
    EXPECT_EQ(panel->ends, (std::vector<std::string>{"enter", "closed"}));
    // A controller deleted while its shade still fades (its owner went) neither hides the
    // panel nor reports the end.
    panel->window->setVisible(true);
    auto gone = std::make_unique<WuiWindowActionContrlor>(panel->window, panel->shade);
    gone->RunExitActions([&] { panel->ends.push_back("late"); });
    gone.reset();
    // As many frames as the finished exit above needed, so a callback still pending would have
    // fired by now.
    frames(15);
    EXPECT_TRUE(panel->window->isVisible());
    EXPECT_EQ(panel->ends, (std::vector<std::string>{"enter", "closed"}));

    // Without a shade the end is never reported; without a controller nothing animates.
    auto bare = Panel::create(false);
    scene->addChild(bare);
    frames(30);
    EXPECT_TRUE(bare->ends.empty());
    auto still = Panel::create(true);
    // With this call the panel stands at full scale after one frame, where the first panel was
    // still below 1 at the same moment.
    still->setIsEnableAnimeAction(true);
    scene->addChild(still);
    frames(1);
    EXPECT_FLOAT_EQ(still->window->scale(), 1.0f);
    EXPECT_TRUE(still->ends.empty());
}

} // namespace
