// The team challenge screen against its server: the team list asked again on the timer after an
// error (never at once), the battle flag of a refused pairing, a pairing or a removal arriving
// after the team went, a player in no seat of the record, the information page's top three and
// the team list's columns, the quit box answered after the screen went, the applicants list
// giving an approval back when the server refuses it, an error on every page ending the loading
// notice, and empty replies drawing empty pages.
#include "../ui/UiFixture.h"
#include "rooms/ApplyPlayerList.h"
#include "rooms/CreateTeamLayer.h"
#include "rooms/CropsItem.h"
#include "rooms/Vizarar_Scene.h"

#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "engine/Label.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/system/SystemMessages.h"
#include "ui/Input.h"
#include "ui/RadioGroupMenu.h"

#include <gtest/gtest.h>

namespace {

using uitest::sent;

// SetUp gives this id to the account's actor info. A team record that holds it seats the player; a
// record without it makes the player an outsider.
constexpr int32_t kSelf = 42;
/// The team list is asked again this many frames after an answer (5 s at 60 frames a second).
constexpr int kRefreshFrames = 5 * 60;

// The picture list is built on the first call and handed to the fixture again in each SetUp, so a
// screen can lay out its buttons by known sizes.
void addScreenPictures() {
    static const std::vector<uitest::Picture> pictures = [] {
        std::vector<uitest::Picture> all = {
            {"gameResources/ui/room/Invitation_nor.png", 170, 80},
            {"gameResources/ui/room/skill_nor.png", 170, 80},
            {"gameResources/ui/room/ready_nor.png", 170, 80},
            {"gameResources/ui/room/button_2_readyAni_Nor.png", 170, 80},
            {"gameResources/ui/room/button_2_startgameAni_Nor.png", 170, 80},
            {"gameResources/ui/room/Unpreparing_nor.png", 170, 80},
            {"gameResources/ui/room/team_a.png", 150, 320},
            {"gameResources/ui/challenge/application_list_nor.png", 170, 80},
            {"gameResources/ui/challenge/exit_team.png", 170, 80},
            {"gameResources/ui/challenge/join_battlefield.png", 240, 70},
            {"gameResources/ui/challenge/create_team.png", 220, 70},
            {"gameResources/ui/challenge/join_team.png", 220, 70},
            {"gameResources/ui/challenge/king_bg5.png", 860, 56},
            {"gameResources/ui/challenge/king_bg5_sel.png", 860, 56},
            {"gameResources/ui/challenge/agree.png", 130, 64},
            {"gameResources/ui/challenge/refusal.png", 130, 64},
        };
        // These names are built at run time, so they live in a static vector of their own. The
        // list above takes their c_str() pointers and is static too; with a local vector those
        // pointers would dangle once the lambda returned.
        static const std::vector<std::string> tabs = [] {
            std::vector<std::string> names;
            // Three tabs times three endings give nine names, for example
            // "gameResources/ui/challenge/my_corps_sel.png".
            for (const char* tab : {"join_battle_filed", "my_corps", "points_rank"})
                for (const char* state : {".png", "_sel.png", "_not.png"})
                    names.push_back(std::string("gameResources/ui/challenge/") + tab + state);
            return names;
        }();
        for (const std::string& name : tabs)
            all.push_back({name.c_str(), 146, 52});
        return all;
    }();
    uitest::addPictures(pictures);
}

// Makes the bytes of an error reply. Both codes are cut to one byte, so they have to lie between 0
// and 255; the tests pass 98 as main and choose the refused request by sub.
std::vector<uint8_t> serverError(int main, int sub) {
    ErrorProtocol error;
    error.status = kErrorStatus;
    error.main = uint8_t(main);
    error.sub = uint8_t(sub);
    error.errorText = "refused";
    return error.peerDataToBytes();
}

/// A team of three seats led by `captain`, whose seats hold `ids`.
GetBattleTeamInfo teamOf(int32_t captain, std::vector<int32_t> ids, std::vector<bool> ready) {
    // Names, levels and sexes are filled for three seats whatever the ids say. A 0 in `ids` is
    // what makes a seat free, even though a name still stands beside it.
    GetBattleTeamInfo t;
    t.teamId = 5003;
    t.ownerId = captain;
    t.seatOpen.assign(3, true);
    t.playerIds = std::move(ids);
    t.names = {"Me", "Pippa", "Bram"};
    t.levels = {5, 7, 9};
    t.ready = std::move(ready);
    t.sexes = {0, 1, 0};
    t.equipmentResources.assign(12, "null");
    t.wingResources.assign(3, "null");
    t.teamName = "Gulls";
    return t;
}

// Runs each test on a connected client with its own stage. The globals the screen reads and writes
// outlive a test, so SetUp gives them known values and TearDown puts back those that could disturb
// the next test.
class ChallengeScreenTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        WKVT_GLOBAL.language = "en";
        addScreenPictures();
        // Short formats stand in for the two points texts, so a label can be compared whole: 30
        // points with "points %d" must read "points 30".
        texts = {{"E_CHALLENGE_MY_INTERGRAL", "points %d"},
                 {"E_CHALLENGE_CURDAY_INTERGRAL", "today %d"}};
        // The client texts are registered by pointer. The map is a member of the fixture, so it
        // outlives the screens, and TearDown takes the pointer back before the map is destroyed.
        pq::setClientTexts(&texts);
        auto me = std::make_unique<AccountRoleActorLoginOk>();
        me->playerId = kSelf;
        me->level = 20;
        WKVT_GLOBAL.account.actorInfo = std::move(me);
        WKVT_GLOBAL.challengeState = 1;
        WKVT_GLOBAL.battleExitFlag = false;
        // No island state is the starting point. The pairing test counts on it when it expects
        // challenge value 0.
        WKVT_GLOBAL.islandState.reset();
        connect();
        scene = stage();
    }
    void TearDown() override {
        // A test may register a handler that captures its own locals by reference. Those locals
        // are gone when TearDown runs, so the handlers have to be dropped here, before anything
        // could call them.
        pq::navigation().clearAll();
        WKVT_GLOBAL.challengeState = -1;
        WKVT_GLOBAL.battleExitFlag = false;
        // The stage goes before the texts are unregistered, so screens that die with it still have
        // their texts.
        scene.reset();
        pq::setClientTexts(nullptr);
        uitest::clearNotices();
        UiTest::TearDown();
    }

    /// The screen on stage at a tab; what it sent on entering is taken.
    eng::Ptr<Vizarar_Scene> open(int tab) {
        auto screen = Vizarar_Scene::node();
        // The tab has to be set before addChild, because entering the stage is what makes the
        // screen send its first request.
        screen->setInitialTab(tab);
        scene->addChild(screen);
        frames(1);
        flushToPeer();
        return screen;
    }
    /// The screen in its team room with this record.
    eng::Ptr<Vizarar_Scene> inTeam(const GetBattleTeamInfo& team) {
        auto screen = open(1);
        // The record is serialized from a copy, which leaves the caller's record untouched.
        GetBattleTeamInfo copy = team;
        serve({copy.peerDataToBytes()});
        // The served bytes are handled while frames run. The flush after them throws away whatever
        // the screen sent by then, so a test that starts from here sees just the requests it
        // causes itself.
        frames(2);
        flushToPeer();
        return screen;
    }

    pq::ClientTextMap texts;
    eng::Ptr<eng::Scene> scene;
};

} // namespace

TEST_F(ChallengeScreenTest, AnErrorToTheTeamListAsksAgainOnTheTimerNotAtOnce) {
    // The first list is served so that the page is TeamList before the error comes. The error then
    // has to leave the timer scheduled rather than cause a request of its own.
    auto screen = open(1);
    GetBattleTeamList list;
    serve({list.peerDataToBytes()});
    frames(2);
    ASSERT_EQ(screen->page(), pq::challenge::Page::TeamList);
    serve({serverError(98, 3)});
    frames(2);
    EXPECT_TRUE(sent<ChallengeJoinBattle>(flushToPeer()).empty()) << "no ask at once";
    EXPECT_TRUE(screen->refreshScheduled());
    // Ten frames beyond the 300 allow for the frames already run and for timer rounding, yet stay
    // far below a second interval, so exactly one request is expected.
    frames(kRefreshFrames + 10);
    EXPECT_EQ(sent<ChallengeJoinBattle>(flushToPeer()).size(), 1u);
    // Every further error waits its turn again: one ask per interval, never a storm.
    serve({serverError(98, 3)});
    // Half the interval is 150 frames, too few for the timer that the second error started again.
    frames(kRefreshFrames / 2);
    EXPECT_TRUE(sent<ChallengeJoinBattle>(flushToPeer()).empty());
}

// The flag goes up with the press, before the server has agreed. The refusal therefore has to take
// it down again, and no countdown may stay on the screen.
TEST_F(ChallengeScreenTest, ARefusedPairingClearsTheBattleFlagAndSendsServerModeZeroWithoutIsland) {
    // Start is enabled here because the player is the captain, all three seats are taken and all
    // three are ready.
    auto screen = inTeam(teamOf(kSelf, {kSelf, 2001, 2002}, {true, true, true}));
    eng::MenuItem* start = screen->button(Scene_Room::StartButton);
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(start->isEnabled());
    screen->onClickButton(start);
    EXPECT_TRUE(WKVT_GLOBAL.battleExitFlag);
    const auto pairs = sent<ChallengeMakePair>(flushToPeer());
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].teamId, 5003);
    EXPECT_EQ(pairs[0].challengeValue, 0) << "no island state: mode 0";
    serve({serverError(98, 26)});
    frames(2);
    EXPECT_FALSE(WKVT_GLOBAL.battleExitFlag) << "a later battle must not come back here";
    EXPECT_EQ(screen->countDown(), nullptr);
}

// Serves three records to the same screen and checks that the buttons follow the newest one: two
// ready of three, then all ready, then a seat emptied. Start and invite change places, since a
// full team has nobody to invite and a team with a free seat cannot start.
TEST_F(ChallengeScreenTest, StartWaitsForThreeReadyPlayers) {
    auto screen = inTeam(teamOf(kSelf, {kSelf, 2001, 2002}, {true, true, false}));
    EXPECT_FALSE(screen->button(Scene_Room::StartButton)->isEnabled());
    GetBattleTeamInfo ready = teamOf(kSelf, {kSelf, 2001, 2002}, {true, true, true});
    serve({ready.peerDataToBytes()});
    frames(2);
    EXPECT_TRUE(screen->button(Scene_Room::StartButton)->isEnabled());
    EXPECT_FALSE(screen->button(Scene_Room::InviteButton)->isEnabled()) << "a full team";
    // The 0 frees the last seat, so the two ready players are not enough to start although nobody
    // present is unready.
    GetBattleTeamInfo two = teamOf(kSelf, {kSelf, 2001, 0}, {true, true, false});
    serve({two.peerDataToBytes()});
    frames(2);
    EXPECT_FALSE(screen->button(Scene_Room::StartButton)->isEnabled());
    EXPECT_TRUE(screen->button(Scene_Room::InviteButton)->isEnabled()) << "a place is free";
}

TEST_F(ChallengeScreenTest, APairingOrARemovalAfterTheTeamWentIsHarmless) {
    std::unique_ptr<AbstractData> handed;
    // The handler takes ownership of the pairing message and keeps it in the local `handed`, so
    // the test can see that it arrived without a battle scene being opened.
    pq::navigation().pvpLoading.fill(
        [&](std::unique_ptr<AbstractData> p) { handed = std::move(p); });
    WKVT_GLOBAL.challengeTeamId = 77;
    // Tab 0 shows the information page, so the screen holds no team record when the two messages
    // come.
    auto screen = open(0);
    ChallengeQuitRoomOk gone;
    RoomMakePairOk paired;
    // Both messages are served in one go, the removal first, so the pairing is handled when there
    // is no team left to read from.
    serve({gone.peerDataToBytes(), paired.peerDataToBytes()});
    frames(3);
    EXPECT_EQ(screen->team(), nullptr);
    ASSERT_NE(handed, nullptr) << "the pairing still leads into the battle";
    EXPECT_EQ(WKVT_GLOBAL.challengeTeamId, 77) << "the remembered team stays";
    // Unlike a refused pairing, one that went through keeps the flag up.
    EXPECT_TRUE(WKVT_GLOBAL.battleExitFlag);
}

TEST_F(ChallengeScreenTest, APlayerInNoSeatOfTheRecordChangesNothing) {
    // The record names the player nowhere: no seat index -1 goes out.
    auto screen = inTeam(teamOf(9, {9, 2001, 0}, {true, false, false}));
    // The ready button is there because player 42 is not the captain, although no seat holds that
    // id either. Pressing it makes the screen look for the player's own seat and find none.
    eng::MenuItem* ready = screen->button(Scene_Room::ReadyButton);
    ASSERT_NE(ready, nullptr);
    screen->onClickButton(ready);
    // Seat 2 is free, id 0, so a seated player could ask to move there. That makes the missing own
    // seat the thing that stops the request.
    screen->onClickSeat(screen->seat(2));
    const auto bytes = flushToPeer();
    EXPECT_TRUE(sent<ChallengeGameReady>(bytes).empty());
    EXPECT_TRUE(sent<ChallengeUpdateSeate>(bytes).empty());
}

// The nine labels run row by row, three to a row: number, name, power. Label 5 is therefore the
// power of the second row, and label 6 the number of the third.
TEST_F(ChallengeScreenTest, TheTopThreeAlwaysDrawThreeRowsFromWhatTheReplyHolds) {
    auto screen = open(0);
    GetInfoChallengeOk info;
    info.myPoints = 30;
    // Two names stand against three powers on purpose. The third row has the power "1400" but no
    // name, so both of its cells must stay empty and just its number is drawn.
    info.topNames = {"Tove", "Fennel"};
    info.topPowers = {"1520", "1280", "1400"};
    // A server path that leaves the resource folder is refused: no icon, no crash.
    info.rewardIcons = {"../../../etc/passwd", "shopitems/gold.png"};
    info.todayPoints = 0;
    serve({info.peerDataToBytes()});
    frames(2);
    const auto& labels = screen->topLabels();
    ASSERT_EQ(labels.size(), 9u);
    EXPECT_EQ(labels[1]->string(), "Tove");
    EXPECT_EQ(labels[5]->string(), "1280");
    EXPECT_EQ(labels[6]->string(), "3");
    EXPECT_EQ(labels[7]->string(), "") << "a row the names lack stays empty";
    EXPECT_EQ(labels[8]->string(), "");
    EXPECT_EQ(screen->totalPointsLabel()->string(), "points 30");
    EXPECT_TRUE(screen->totalPointsLabel()->isVisible());
    EXPECT_FALSE(screen->todayPointsLabel()->isVisible()) << "no points today";
}

TEST_F(ChallengeScreenTest, TheTeamListShowsTheRowsEveryColumnHolds) {
    auto screen = open(1);
    GetBattleTeamList list;
    list.teamIds = {11, 12, 13};
    list.memberCounts = {1, 2, 3};
    list.capacities = {3, 3, 3};
    // This column is the shortest, with two entries against three in the others, so two rows are
    // drawn and team 13 is left out. The long name is cut to its first eight characters plus three
    // dots: "A very l...".
    list.teamNames = {"A very long team name", "B"};
    list.captainNames = {"x", "y", "z"};
    list.averageForces = {10, 20, 30};
    serve({list.peerDataToBytes()});
    frames(2);
    ASSERT_EQ(screen->rows().size(), 2u);
    EXPECT_EQ(screen->rows()[0]->numLabel()->string(), "1/3");
    EXPECT_EQ(screen->rows()[0]->nameLabel()->string(), "A very l...");
    // Nothing was pressed: the first row's team is chosen as soon as the list is drawn, which is
    // why joining is already possible.
    EXPECT_EQ(screen->selectedTeam(), 11);
    EXPECT_TRUE(screen->bottomButton(Vizarar_Scene::JoinTeamButton)->isEnabled());
    // A refreshed, empty list: no rows, nothing to join, a team can still be made.
    GetBattleTeamList empty;
    serve({empty.peerDataToBytes()});
    frames(2);
    EXPECT_TRUE(screen->rows().empty());
    EXPECT_FALSE(screen->bottomButton(Vizarar_Scene::JoinTeamButton)->isEnabled());
    EXPECT_TRUE(screen->bottomButton(Vizarar_Scene::CreateTeamButton)->isEnabled());
    EXPECT_EQ(screen->selectedTeam(), 11) << "the team to join stays";
}

TEST_F(ChallengeScreenTest, TheRankingSharesRanksOnEqualPointsAndFramesOneRow) {
    auto screen = open(2);
    ChallengeSendRankList ranking;
    // Equal points share a rank and the next rank skips the shared places: 100, 100, 90, 90 give
    // 1, 1, 3, 3. Team E would come fifth, but the force column ends after four entries and drops
    // it.
    ranking.teamNames = {"A", "B", "C", "D", "E"};
    ranking.values = {100, 100, 90, 90, 80};
    ranking.averageForces = {"s1", "s1", "s2", "s2"};
    serve({ranking.peerDataToBytes()});
    frames(2);
    ASSERT_EQ(screen->rows().size(), 4u) << "the server column holds four rows";
    std::vector<std::string> shown;
    for (const auto& row : screen->rows())
        shown.push_back(row->numLabel()->string());
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "1", "3", "3"}));
    // Pressing one row, then another, leaves only the last one framed.
    screen->rows()[0]->selected();
    screen->rows()[2]->selected();
    EXPECT_FALSE(screen->rows()[0]->frameShown());
    EXPECT_TRUE(screen->rows()[2]->frameShown());
}

// The box belongs to the notice manager and can outlive the screen that opened it. Its answer must
// then find no screen to call, neither reading a destroyed object nor sending a quit.
TEST_F(ChallengeScreenTest, TheQuitBoxAnsweredAfterTheScreenWentCallsNothing) {
    auto screen = inTeam(teamOf(kSelf, {kSelf, 2001, 0}, {true, false, false}));
    screen->onClickGlobalMenu(screen->getGlobalMenuItemByTag(Vizarar_Scene::kCloseButton));
    ASSERT_TRUE(screen->quitConfirmShowing());
    const NOTIFY_MSG* box = WNotifyManager::shareNotifyManager()->frontMsg();
    ASSERT_NE(box, nullptr);
    // The message is copied, so its callback and user value can still be used after the screen and
    // perhaps the box have gone.
    const NOTIFY_MSG answer = *box;
    screen->removeFromParent();
    // Leaving the stage is not enough: the test's own reference has to go too before the screen
    // can be destroyed.
    screen.reset();
    frames(1);
    answer.callback(answer.user, 2, 0, 0);
    EXPECT_TRUE(sent<ChallengeQuitRoom>(flushToPeer()).empty());
}

TEST_F(ChallengeScreenTest, ARefusedApprovalGivesThePlaceBackAndAsksTheListAgain) {
    // The 1 near the end is the member count the list starts with. One approval makes it 2, and a
    // full team is 3.
    auto list = ApplyPlayerList::layerWithString(nullptr, kSelf, 5003, true, true, true, 1, [] {});
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    frames(1);
    EXPECT_EQ(sent<ChallengeGetApplyList>(flushToPeer()).size(), 1u);
    ChallengeGetApplyListOk applicants;
    applicants.playerIds = {2001, 2002};
    applicants.names = {"Pippa", "Bram"};
    applicants.levels = {7, 9};
    applicants.forces = {1220, 1340};
    serve({applicants.peerDataToBytes()});
    frames(2);
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(list->pageLabel()->string(), "1/1");
    // The list acts before the server answers: the count rises from 1 to 2 and the applicant's
    // record is taken out at once, leaving one of two.
    list->decide(0, ApplyListItem::Agree, 2001);
    EXPECT_EQ(list->playerCount(), 2);
    EXPECT_EQ(list->records().size(), 1u);
    const auto audits = sent<ChallengeAuditPlayer>(flushToPeer());
    ASSERT_EQ(audits.size(), 1u);
    EXPECT_EQ(audits[0].accept, 1);
    serve({serverError(98, 19)});
    frames(2);
    // The refusal undoes the count, 2 back to 1. The applicant's record was already dropped, so
    // the list is fetched again rather than rebuilt here.
    EXPECT_EQ(list->playerCount(), 1) << "the refused approval took no place";
    EXPECT_EQ(sent<ChallengeGetApplyList>(flushToPeer()).size(), 1u) << "the list is asked again";
}

TEST_F(ChallengeScreenTest, AgreeingToAFullTeamSendsNothing) {
    // The member count starts at 3, a full team. Agreeing must then stop before the usual local
    // changes: the record stays, the count stays 3 and no audit goes out.
    auto list = ApplyPlayerList::layerWithString(nullptr, kSelf, 5003, true, true, true, 3, [] {});
    scene->addChild(list);
    frames(1);
    ChallengeGetApplyListOk applicants;
    applicants.playerIds = {2001};
    applicants.names = {"Pippa"};
    applicants.levels = {7};
    applicants.forces = {1220};
    serve({applicants.peerDataToBytes()});
    frames(2);
    // Throws away the list request sent on entering, so the check after the decision looks at the
    // decision alone.
    flushToPeer();
    list->decide(0, ApplyListItem::Agree, 2001);
    EXPECT_TRUE(sent<ChallengeAuditPlayer>(flushToPeer()).empty());
    EXPECT_EQ(list->records().size(), 1u);
    EXPECT_EQ(list->playerCount(), 3);
}

TEST_F(ChallengeScreenTest, TheNamePopupReportsItsAnswerAndSendsTheNameAsTyped) {
    std::vector<std::pair<int, int>> answers;
    // One recorder serves both popups, so the order and number of the answers show that each
    // reports exactly once: 1, 1 for closing and 0, 0 for OK.
    auto record = [&](int result, int second) { answers.emplace_back(result, second); };
    auto cancelled = CreateTeamLayer::createTipsBox(record);
    scene->addChild(cancelled);
    frames(1);
    cancelled->onCloseClick();
    auto named = CreateTeamLayer::createTipsBox(record);
    scene->addChild(named);
    frames(1);
    // Nothing was typed, so the name goes out empty; the popup neither holds it back nor puts
    // another in its place.
    named->onOkClick();
    EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{1, 1}, {0, 0}}));
    EXPECT_EQ(cancelled->parent(), nullptr);
    EXPECT_EQ(named->parent(), nullptr);
    const auto creations = sent<CreateBattleTeam>(flushToPeer());
    ASSERT_EQ(creations.size(), 1u);
    EXPECT_EQ(creations[0].teamName, "") << "the server judges an empty name";
}

TEST_F(ChallengeScreenTest, TheInviteByIdPopupTakesOnlyAValidId) {
    std::vector<int32_t> invited;
    auto popup = InviteLayer::setInviteLatyer([&](int32_t id) { invited.push_back(id); });
    scene->addChild(popup);
    frames(1);
    ASSERT_NE(popup->input(), nullptr);
    // Three ways to fail: no digits at all, a letter after the digits, and a number above
    // 2147483647, the largest int32_t. None may reach the callback, not even as a shortened or
    // wrapped id.
    for (const char* refused : {"", "12a", "99999999999"}) {
        popup->input()->setString(refused);
        popup->onOkClick();
    }
    EXPECT_TRUE(invited.empty());
    EXPECT_EQ(popup->parent(), scene.get()) << "the popup waits for a valid id";
    popup->input()->setString("123");
    popup->onOkClick();
    EXPECT_EQ(invited, std::vector<int32_t>{123});
    EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(ChallengeScreenTest, ARemovalWhileTheQuitBoxShowsWaitsForTheAnswer) {
    // Whatever the answer, the team is gone by then: nothing is left to leave, and the player
    // is back among the open teams (a quit sent for it would be refused and keep the record).
    constexpr int kOk = 2, kCancel = 3;
    // Both answers must end alike, so each gets a new screen, and the last line of the loop takes
    // the old one off the stage.
    for (int code : {kCancel, kOk}) {
        // Old notices would come first in the queue, and frontMsg would then return a box from the
        // round before.
        uitest::clearNotices();
        auto screen = inTeam(teamOf(kSelf, {kSelf, 2001, 0}, {true, false, false}));
        screen->onClickGlobalMenu(screen->getGlobalMenuItemByTag(Vizarar_Scene::kCloseButton));
        const NOTIFY_MSG* box = WNotifyManager::shareNotifyManager()->frontMsg();
        ASSERT_NE(box, nullptr);
        const NOTIFY_MSG answer = *box;
        // A team update meanwhile is dropped; the removal is remembered.
        GetBattleTeamInfo moved = teamOf(kSelf, {kSelf, 0, 2001}, {true, false, false});
        ChallengeQuitRoomOk removed;
        // Both messages arrive while the box is open. The update would move player 2001 from seat
        // 1 to seat 2, so 2001 still being in seat 1 below proves that it was not applied.
        serve({moved.peerDataToBytes(), removed.peerDataToBytes()});
        frames(2);
        ASSERT_NE(screen->team(), nullptr) << code;
        EXPECT_EQ(screen->team()->playerIds[1], 2001) << "the update shown with the box is dropped";
        EXPECT_TRUE(screen->teamLeftWhileAsking()) << code;
        // Empties the outgoing bytes just before the answer, so the list request counted below can
        // come from the answer alone.
        flushToPeer();
        // Calls the box's callback directly with the code of the button. The remembered removal is
        // carried out here: the record goes, the mark is cleared and the open teams are asked for.
        answer.callback(answer.user, code, 0, 0);
        EXPECT_EQ(screen->team(), nullptr) << code;
        EXPECT_FALSE(screen->teamLeftWhileAsking()) << code;
        EXPECT_FALSE(screen->quitConfirmShowing()) << code;
        const auto bytes = flushToPeer();
        EXPECT_TRUE(sent<ChallengeQuitRoom>(bytes).empty()) << code;
        EXPECT_EQ(sent<ChallengeJoinBattle>(bytes).size(), 1u) << "back to the open teams " << code;
        screen->removeFromParent();
    }
}

TEST_F(ChallengeScreenTest, BackFromABattleAsksForTheTeamOnceThenTheTabAsksTheList) {
    WKVT_GLOBAL.challengeTeamId = 5003;
    auto screen = Vizarar_Scene::node();
    screen->setInitialTab(1);
    // Has to be set before the screen enters the stage, since it changes the first request: the
    // remembered team 5003 is asked for in place of the list that tab 1 would ask for.
    screen->setBackFromBattle(true);
    scene->addChild(screen);
    frames(1);
    auto bytes = flushToPeer();
    const auto back = sent<ChallengeBackToRoom>(bytes);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].teamId, 5003);
    EXPECT_TRUE(sent<ChallengeJoinBattle>(bytes).empty());
    GetBattleTeamInfo team = teamOf(kSelf, {kSelf, 2001, 2002}, {true, true, true});
    serve({team.peerDataToBytes()});
    frames(2);
    // Choosing the tab again takes the ordinary way. The return from battle was used up by the
    // first request, so no second one goes out for the old team.
    screen->tabs()->setSelect(1);
    bytes = flushToPeer();
    EXPECT_TRUE(sent<ChallengeBackToRoom>(bytes).empty());
    EXPECT_EQ(sent<ChallengeJoinBattle>(bytes).size(), 1u);
}

TEST_F(ChallengeScreenTest, AReadyMemberOnlyHasCancelReady) {
    // Player 42 sits in seat 1, is ready and is not the captain. The screen then offers
    // cancel-ready in place of ready and locks the other ways out of the team.
    auto screen = inTeam(teamOf(9, {9, kSelf, 2001}, {true, true, true}));
    EXPECT_EQ(screen->button(Scene_Room::ReadyButton), nullptr);
    eng::MenuItem* cancel = screen->button(Scene_Room::CancelButton);
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isEnabled());
    // The tags come from two different enums, so they are turned into int to fit in one list.
    for (int tag : {int(Scene_Room::InviteButton), int(Scene_Room::LoadoutButton),
                    int(Vizarar_Scene::ApplicantsButton), int(Vizarar_Scene::ExitTeamButton)})
        EXPECT_FALSE(screen->button(tag)->isEnabled()) << tag;
    EXPECT_FALSE(screen->tabs()->isTouchEnabled()) << "no tab until not ready";
    EXPECT_FALSE(screen->getGlobalMenuItemByTag(Vizarar_Scene::kCloseButton)->isEnabled());
    // Seat taps do nothing; cancel-ready sends the opposite flag from the own seat.
    screen->onClickSeat(screen->seat(0));
    screen->onClickButton(cancel);
    const auto bytes = flushToPeer();
    EXPECT_TRUE(sent<ChallengeUpdateSeate>(bytes).empty());
    const auto readies = sent<ChallengeGameReady>(bytes);
    ASSERT_EQ(readies.size(), 1u);
    // The seat sent is the index of the player's own id in the record, 1 here, and the flag is the
    // opposite of the ready state the record holds.
    EXPECT_EQ(readies[0].seatIndex, 1);
    EXPECT_FALSE(readies[0].ready);
}

TEST_F(ChallengeScreenTest, AnErrorOnEveryPageEndsTheLoadingNoticeAndGivesTheWayBack) {
    // The information and ranking tabs ask with the loading notice and hold the tabs and the
    // close button until an answer comes; a refusal must give all three back.
    for (auto [tab, sub] : {std::pair{0, 1}, {2, 23}}) {
        auto screen = open(tab);
        // The notice and the locked tabs are required before the error is served; without that,
        // the checks after it would also pass on a screen that never waited.
        ASSERT_TRUE(WNotifyManager::shareNotifyManager()->hasLoadingMsg()) << sub;
        ASSERT_FALSE(screen->tabs()->isTouchEnabled()) << sub;
        serve({serverError(98, sub)});
        frames(2);
        EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg()) << sub;
        EXPECT_TRUE(screen->tabs()->isTouchEnabled()) << sub;
        EXPECT_TRUE(screen->getGlobalMenuItemByTag(Vizarar_Scene::kCloseButton)->isEnabled())
            << sub;
        screen->removeFromParent();
    }
    // In the team room a refused ready flag takes the countdown away and the buttons come back.
    auto screen = inTeam(teamOf(9, {9, kSelf, 2001}, {true, false, true}));
    // The player is in seat 1 and not yet ready, so the ready button is there and the press starts
    // a wait of its own.
    screen->onClickButton(screen->button(Scene_Room::ReadyButton));
    ASSERT_TRUE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    serve({serverError(98, 10)});
    frames(2);
    EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    EXPECT_TRUE(screen->button(Scene_Room::LoadoutButton)->isEnabled());
}

TEST_F(ChallengeScreenTest, EmptyRepliesDrawEmptyPages) {
    // No top rows at all: three rows of empty names and powers, nothing read past a column.
    auto screen = open(0);
    // A default-made reply has empty columns, so nothing but the row numbers 1 to 3 can be drawn.
    serve({GetInfoChallengeOk().peerDataToBytes()});
    frames(2);
    ASSERT_EQ(screen->topLabels().size(), 9u);
    for (size_t row = 0; row < 3; ++row) {
        EXPECT_EQ(screen->topLabels()[row * 3]->string(), std::to_string(row + 1));
        EXPECT_EQ(screen->topLabels()[row * 3 + 1]->string(), "");
    }
    EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
    // An empty ranking: no rows, the tabs open again.
    screen->tabs()->setSelect(2);
    // Drops the request that choosing the ranking tab sent, then the empty ranking answers it. The
    // page still has to change to Ranking, and an answer without rows must end the wait like a
    // full one.
    flushToPeer();
    serve({ChallengeSendRankList().peerDataToBytes()});
    frames(2);
    EXPECT_EQ(screen->page(), pq::challenge::Page::Ranking);
    EXPECT_TRUE(screen->rows().empty());
    EXPECT_TRUE(screen->tabs()->isTouchEnabled());
    EXPECT_FALSE(WNotifyManager::shareNotifyManager()->hasLoadingMsg());
}
