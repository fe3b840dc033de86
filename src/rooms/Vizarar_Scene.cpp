/*
 * Runs the challenge screen: it builds the fixed frame, turns tab choices into server requests and
 * replies into pages. Choosing a tab locks the tabs and sends a request; the handler registered in
 * InitProtocol shows the reply, sets page_ and unlocks them. The team list, the team and the
 * ranking are kept by taking over the received message. While the team list is shown a timer asks
 * for it again, and refreshArmed_ with cancelRefresh stops that elsewhere. Errors bypass the
 * handlers and are sorted by page and message, and leaving a team passes through a confirmation
 * box.
 */
#include "rooms/Vizarar_Scene.h"

#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/chat/ChatMessages.h"
#include "protocol/system/SystemMessages.h"
#include "rooms/ChallengeScreenParts.h"
#include "rooms/CropsItem.h"
#include "rooms/InvitePopups.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/ScenePattern.h"
#include "ui/WuiHelper.h"

using namespace pq::challenge;

namespace {

constexpr int kHallMusic = 2;
// In the order of the tabs: buildTabs takes the pictures by index, so this order and its table
// have to match.
const std::string kTabStems[] = {"join_battle_filed", "my_corps", "points_rank"};

} // namespace

eng::Ptr<eng::Scene> Vizarar_Scene::scene(int tag) {
    return pq::screenScene<Vizarar_Scene>(tag);
}

eng::Ptr<Vizarar_Scene> Vizarar_Scene::node() {
    auto layer = eng::Ptr<Vizarar_Scene>::adopt(new Vizarar_Scene());
    layer->setIsTouchEnabled(true, false);
    return layer;
}

// Shows the team to the inherited room code as a room record. Without a team it gives null and not
// the blank view_, so team_ and view_ have to be changed together.
const RoomEnterRoomOk* Vizarar_Scene::room() const {
    return team_ ? &view_ : nullptr;
}

bool Vizarar_Scene::refreshScheduled() const {
    return isScheduled(&Vizarar_Scene::onRefreshTimer);
}

// ---------------------------------------------------------------------------------------------
// Entering and leaving

void Vizarar_Scene::InitData() {
    const pq::Size window = WUtil::GetWindowSize();
    const float w = window.width, h = window.height;
    setContentSize(eng::Size(w, h));
    WuiHelper::addBackGround(this, "gameResources/ui/bossmap/select_hurdle_bg");
    WuiHelper::addSprite(this, eng::Vec2(0.5f, 0.5f), eng::Vec2(w / 2, h - 50),
                         ui("king_title1.png"), -1, 2);
    // The button gets no callback of its own; it is registered as a global item, and its tap
    // arrives in onClickGlobalMenu.
    if (auto close = pq::stemItem(pq::kCloseStem, true, nullptr)) {
        pq::enlargeCloseForJapanese(close.get());
        addGlobalItem(close.get(), kCloseButton, w - 60, h - 44);
    }
    WuiHelper::addSprite(this, eng::Vec2(0, 0), eng::Vec2(12, 0), ui("king_bg1.png"), -1, 0);
    // Holds what belongs to the current page. The labels, bottom buttons and tabs are added to the
    // screen itself and so survive a change of page.
    content_ = eng::Node::create();
    content_->setPosition(eng::Vec2(kPageOriginX, kPageOriginY));
    addChild(content_, 1);
    buildPointsLabels();
    buildBottomButtons();
    buildTabs();
}

void Vizarar_Scene::InitProtocol() {
    // The reply to the information tab ends the lock that onTab set before asking.
    on<GetInfoChallengeOk>([this](GetInfoChallengeOk& info) {
        endLoading();
        showInformation(info);
        page_ = Page::Information;
        enableClose(true);
        enableTabs(true);
        otherPage_ = true;
    });
    on<GetBattleTeamList>([this](GetBattleTeamList& list) {
        refreshArmed_ = true;
        // The message outlives this handler: clearing autoDelete leaves teamList_ as its owner.
        // This comes before showTeamList, whose rows look up their team in teamList_.
        list.autoDelete = false;
        teamList_.reset(&list);
        showTeamList(list);
        endLoading();
        page_ = Page::TeamList;
        enableTabs(true);
        enableClose(true);
        // Each list that arrives sets up the next request, and requestTeamList cancels the timer
        // before it asks, so requests do not pile up behind a slow reply.
        schedule(&Vizarar_Scene::onRefreshTimer, kRefreshSeconds);
    });
    on<GetBattleTeamInfo>([this](GetBattleTeamInfo& team) {
        endLoading();
        // While the quit question or the applicants list is open, the record is dropped so that
        // the room does not change underneath; the loading display has been ended all the same.
        if (quitConfirm_ || page_ == Page::ApplicantsOpen) return;
        if (createPopup_) createPopup_->removeFromParent();
        createPopup_ = nullptr;
        // The team room takes over from the team list.
        refreshArmed_ = false;
        cancelRefresh();
        teamAlive_ = true;
        // Something else is in front: the record is still stored, but the page is left as it is.
        // Closing the picker or loadout later draws the room through onCoverCheck.
        const bool covered = friendPickerOpen_ || loadoutOpen_ || otherPage_;
        if (!covered) showAdvertisement();
        team.autoDelete = false;
        team_.reset(&team);
        // Kept in step with team_, and set before drawTeamRoom, because room() hands view_ to the
        // inherited code.
        view_ = asRoomRecord(team);
        if (!covered) drawTeamRoom();
        page_ = Page::OwnTeam;
        applicants_ = team.applyNums;
        // A member who has declared ready may not leave the page until the ready state is taken
        // back; the owner is not held. This is worked out after the new record is in place, since
        // isOwner depends on it.
        const bool waiting = ownReady(team, ownId()) && !isOwner();
        enableTabs(!waiting);
        enableClose(!waiting);
        levelUpCheck_ = true;
        leftWhileAsking_ = false;
    });
    on<ChallengeBeInvite>([](ChallengeBeInvite& invite) {
        endLoading();
        // The invitation appears over whatever scene is running, and the handler uses nothing of
        // this screen.
        if (eng::Scene* scene = eng::Director::instance().runningScene()) {
            auto popup = BeInviteBattleLayer::node();
            scene->addChild(popup, WuiHelper::kPopupZOrder);
            popup->setData(&invite);
        }
    });
    on<ChallengeQuitRoomOk>([this](ChallengeQuitRoomOk&) {
        kvt_global& g = WKVT_GLOBAL;
        endLoading();
        // With the event closed there is no list of open teams to return to, so the screen goes
        // back to the information tab.
        if (!eventOpen(g.challengeState)) {
            dropTeam();
            selectTab(0);
            enableTabs(true);
            enableClose(true);
            return;
        }
        if (quitConfirm_) {
            // The question is still on the screen, so the loss is only noted; onQuitAnswer then
            // clears up whichever answer is given.
            leftWhileAsking_ = true;
        } else {
            teamGone();
        }
        // Set after teamGone, which clears it. It has to be true again for the next team, or
        // losing that one would pass without a message.
        teamAlive_ = true;
    });
    on<ChallengeApplyJoinTeamOk>([this](ChallengeApplyJoinTeamOk&) {
        endLoading();
        fade(lookupClientText("E_CHALLENGE_APPLY_JOINOK"));
        // Unlocks the buttons that onJoinTeam disabled when it sent the application.
        if (createTeam_) createTeam_->setEnabled(true);
        if (joinTeam_) joinTeam_->setEnabled(true);
    });
    on<ChallengeSendRankList>([this](ChallengeSendRankList& ranking) {
        ranking.autoDelete = false;
        ranking_.reset(&ranking);
        showRanking(ranking);
        endLoading();
        page_ = Page::Ranking;
        enableClose(true);
        enableTabs(true);
        otherPage_ = true;
    });
    on<ReceiveApplyNums>([this](ReceiveApplyNums& count) {
        endLoading();
        // Updated on any page; the badge shows the number as soon as the applicants button exists.
        applicants_ = count.applyNums;
        drawBadge();
        schedule(&Vizarar_Scene::onBadgeTimer, kBadgeSeconds);
    });
    on<ChallengeMakePair>([this](ChallengeMakePair&) { pairingBegun(); });
    on<RoomMakePairOk>([this](RoomMakePairOk& paired) { intoBattle(paired); });
    on<RoomMakePairFail>([this](RoomMakePairFail&) { pairingFailed(); });
}

void Vizarar_Scene::onEnter() {
    // Read before the base's onEnter, which counts as the first entry itself.
    const bool first = !hasEntered();
    // Before the frame's entry, so that the screen's own buttons (entering after it) come
    // first among the touch handlers of its priority.
    setIsTouchEnabled(true, true);
    // The frame builds the screen on its first entry; the tab then asks for its page.
    Layer_Frame::onEnter();
    // Only the first entry chooses a tab; coming back to the screen keeps the page it had.
    if (first) selectTab(initialTab_);
    WMusic::shareMusic().PlayBackGroundMusic(kHallMusic);
    levelUpWatch_ = true;
    schedule(&Vizarar_Scene::onLevelUpCheck);
    WUtil::setFPS();
}

void Vizarar_Scene::onExit() {
    WMusic::shareMusic().StopBackGroundMusic();
    WUtil::resetFPS();
    // The timers started for this screen are taken off before the base leaves, so they do not fire
    // while it is away.
    cancelRefresh();
    unschedule(&Vizarar_Scene::onLevelUpCheck);
    unschedule(&Vizarar_Scene::onBadgeTimer);
    Layer_Frame::onExit();
}

void Vizarar_Scene::onLevelUpCheck(float) {
    // Three conditions have to meet: the watch begun on entering, a team record received since,
    // and a level-up waiting in the account. The steps below end the watch, so one entry shows at
    // most one popup.
    if (!levelUpWatch_ || !levelUpCheck_ || !WKVT_GLOBAL.account.levelUpPending) return;
    eng::Ptr<eng::Node> popup = pq::navigation().levelUpPopup();
    if (eng::Scene* scene = eng::Director::instance().runningScene(); popup && scene)
        scene->addChild(popup, WuiHelper::kPopupZOrder);
    WKVT_GLOBAL.account.levelUpPending = false;
    levelUpWatch_ = false;
    levelUpCheck_ = false;
    unschedule(&Vizarar_Scene::onLevelUpCheck);
}

// ---------------------------------------------------------------------------------------------
// Tabs and the team-list refresh

void Vizarar_Scene::buildTabs() {
    auto select = [this](eng::MenuItem* item) { onTab(item); };
    std::string pictures[3][3];
    for (int i = 0; i < 3; ++i) {
        pictures[i][0] = ui(kTabStems[i] + ".png");
        pictures[i][1] = ui(kTabStems[i] + "_sel.png");
        pictures[i][2] = ui(kTabStems[i] + "_not.png");
    }
    const tagMenuItemCorrespond rows[] = {
        {InformationTab, select, pictures[0][0], pictures[0][1], pictures[0][2]},
        {MyTeamTab, select, pictures[1][0], pictures[1][1], pictures[1][2]},
        {RankingTab, select, pictures[2][0], pictures[2][1], pictures[2][2]},
    };
    tabs_ = createRadioGroupMenuFromTable(rows);
    tabs_->setIsEnableClip(false);
    tabs_->scrollEnabled = false;
    tabs_->alignItemsHorizontallyWithPadding(6, false);
    tabs_->setPosition(eng::Vec2(300, 530));
    addChild(tabs_, 3);
}

// The index is the position in buildTabs: 0 information, 1 own team, 2 ranking. The choice leads
// to onTab, just as a tap does.
void Vizarar_Scene::selectTab(int index) {
    if (tabs_) tabs_->setSelect(index);
}

void Vizarar_Scene::enableTabs(bool enabled) {
    if (tabs_) tabs_->setTouchEnabled(enabled);
}

void Vizarar_Scene::enableClose(bool enabled) {
    if (eng::MenuItem* close = getGlobalMenuItemByTag(kCloseButton)) close->setEnabled(enabled);
}

// Sends the request that belongs to the tab. The page itself changes only when the reply arrives,
// so until then the old one stays visible with the tabs locked.
void Vizarar_Scene::onTab(eng::MenuItem* item) {
    switch (item->tag()) {
    case InformationTab:
        refreshArmed_ = false;
        enableTabs(false);
        enableClose(false);
        cancelRefresh();
        Send(std::make_unique<GetInfoChallenge>(), true, true);
        return;
    case MyTeamTab:
        enableTabs(false);
        otherPage_ = false;
        // After a battle, the first choice of this tab asks to return to the remembered team
        // instead of asking for the list. The flag is cleared once used, so the next choice takes
        // the ordinary way.
        if (backFromBattle_) {
            refreshArmed_ = false;
            enableClose(false);
            levelUpWatch_ = false;
            cancelRefresh();
            auto back = std::make_unique<ChallengeBackToRoom>();
            back->teamId = WKVT_GLOBAL.challengeTeamId;
            Send(std::move(back), true, true);
            backFromBattle_ = false;
            return;
        }
        // Armed before the call, since requestTeamList sends nothing while this is false.
        refreshArmed_ = true;
        requestTeamList(true);
        return;
    case RankingTab:
        refreshArmed_ = false;
        enableTabs(false);
        enableClose(false);
        cancelRefresh();
        Send(std::make_unique<ChallengeGetRankList>(), true, true);
        return;
    default: return;
    }
}

void Vizarar_Scene::requestTeamList(bool showLoading) {
    if (!refreshArmed_) return;
    // An explicit request replaces the waiting one; the reply starts the timer anew. The loading
    // display appears for a chosen tab but not for the timer's requests.
    cancelRefresh();
    auto ask = std::make_unique<ChallengeJoinBattle>();
    ask->playerId = ownId();
    Send(std::move(ask), true, showLoading);
}

void Vizarar_Scene::onRefreshTimer(float) {
    requestTeamList(false);
}

void Vizarar_Scene::cancelRefresh() {
    unschedule(&Vizarar_Scene::onRefreshTimer);
}

// ---------------------------------------------------------------------------------------------
// Replies

bool Vizarar_Scene::OnReceiveCallback(AbstractData* message) {
    // An error message never reaches the typed handlers of InitProtocol; the false result tells
    // the caller that it was not a normal reply.
    if (message->isError()) {
        onError(message);
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

void Vizarar_Scene::onError(AbstractData* message) {
    kvt_global& g = WKVT_GLOBAL;
    // A pairing the server refused never became a battle: a later battle of any mode must not
    // come back here.
    if (message->main == ChallengeMakePair::kMain && message->sub == ChallengeMakePair::kSub)
        g.battleExitFlag = false;
    const bool open = eventOpen(g.challengeState);
    // errorAction decides from the page, the event state and the message's numbers; the cases
    // below only carry the decision out.
    switch (errorAction(page_, open, message->main, message->sub)) {
    case ErrorAction::RetryTeamList:
        // Again on the refresh timer, not at once: an error to each ask would loop.
        if (refreshArmed_) schedule(&Vizarar_Scene::onRefreshTimer, kRefreshSeconds);
        showBottomButtons(false, true);
        endLoading();
        return;
    case ErrorAction::BackToInformation:
        // Choosing the tab locks the tabs and the close button through onTab, so they are enabled
        // after it and not before.
        selectTab(0);
        enableTabs(true);
        enableClose(true);
        endLoading();
        return;
    case ErrorAction::EndLoadingOnly: endLoading(); return;
    case ErrorAction::RestoreTeamRoom:
        // Undoes what startPairing did to the room: the countdown goes and the buttons come back.
        RemoveCountDown();
        EnableAllButton(true);
        endLoading();
        if (!open) {
            enableTabs(true);
            enableClose(true);
        }
        return;
    case ErrorAction::EnableTabs:
        enableTabs(true);
        enableClose(true);
        endLoading();
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Into battle

void Vizarar_Scene::intoBattle(const RoomMakePairOk& paired) {
    kvt_global& g = WKVT_GLOBAL;
    endLoading();
    // A team dropped meanwhile keeps the team id remembered before.
    if (team_) g.challengeTeamId = team_->teamId;
    // Holds a reference to the screen until the end of this function, in case pairingDone changes
    // the scene and releases the last other one.
    eng::Ptr<Vizarar_Scene> self(this);
    // The handler has only a reference to the message, while pairingDone takes an object to own,
    // so it is given a copy.
    pairingDone(std::make_unique<RoomMakePairOk>(paired));
    g.battleExitFlag = true;
}

void Vizarar_Scene::pairingFailed() {
    RemoveCountDown();
    endLoading();
    // The owner can start again and gets everything back. A member is still ready, so only the
    // cancel button returns, and the way out opens after ready is taken back.
    if (isOwner()) {
        EnableAllButton(true);
        enableTabs(true);
        enableClose(true);
    } else {
        EnableButton(CancelButton, true);
    }
    fade(lookupClientText("E_ROOM_TEAMFAIL"));
    // No battle came of it, so the flag set in startPairing is withdrawn.
    WKVT_GLOBAL.battleExitFlag = false;
}

// ---------------------------------------------------------------------------------------------
// Leaving the team and the screen

void Vizarar_Scene::onClickGlobalMenu(eng::MenuItem* item) {
    if (item->tag() != kCloseButton) return;
    click();
    // Only without a team, and away from the team page, does the close button leave at once. A
    // held team leads to the question even when the information or ranking page is showing.
    if (page_ != Page::OwnTeam && !team_) {
        Send(std::make_unique<ChallengeQuitInterface>(), true, false);
        pq::navigation().island.open(pq::SceneTag::Island);
        return;
    }
    askToQuit();
}

void Vizarar_Scene::askToQuit() {
    // Both ways to this question are locked, so a second box cannot be opened over the first.
    enableClose(false);
    EnableButton(ExitTeamButton, false);
    // Until the answer, team records are ignored and the news of having left the team is only
    // noted.
    quitConfirm_ = true;
    pq::NoticeReply reply;
    // Ties the answer to the life of this screen, so it is not delivered to a screen that is gone.
    reply.owner = lifeline();
    reply.onAnswer = [this](int code) { onQuitAnswer(code); };
    pq::sendNotice(lookupClientText("E_CHALLENGE_QUIT_TEAM"), WNotifyManager::kOkCancelBox,
                   std::move(reply));
}

void Vizarar_Scene::onQuitAnswer(int code) {
    constexpr int kOk = 2;
    quitConfirm_ = false;
    if (code == kOk) {
        // The player leaves by choice, so teamGone must not announce the loss as a surprise.
        teamAlive_ = false;
        const int seat = team_ ? ownSeat(*team_, ownId()) : -1;
        // The request is sent only by a seated player who is still in the team; the record is then
        // dropped when the server confirms.
        if (seat >= 0 && !leftWhileAsking_) {
            auto quit = std::make_unique<ChallengeQuitRoom>();
            quit->teamId = team_->teamId;
            quit->seatIndex = seat;
            Send(std::move(quit), true, false);
        } else if (team_) {
            // In no seat of the record, or out of the team while the box showed: there is
            // nothing to leave but the record.
            teamGone();
        }
        enableTabs(true);
        enableClose(true);
        return;
    }
    // The player chose to stay, but the team was lost while the box was open, so the postponed
    // clearing up is done now, with its message.
    if (leftWhileAsking_) teamGone();
    enableClose(true);
    if (page_ == Page::OwnTeam) EnableButton(ExitTeamButton, true);
}

// Resets the team and the room record made from it together, so that no seat data of the old team
// is left behind.
void Vizarar_Scene::dropTeam() {
    team_.reset();
    view_ = RoomEnterRoomOk();
}

void Vizarar_Scene::teamGone() {
    // Announced only if the player did not ask to leave; onQuitAnswer clears the flag before it
    // gets here.
    if (teamAlive_) fade(lookupClientText("E_CHALLENGE_QUIT_TEAM_BE"));
    dropTeam();
    leftWhileAsking_ = false;
    // Back to the open teams; the tab's handler locks the tabs until the list comes.
    selectTab(1);
    enableTabs(true);
    enableClose(true);
    teamAlive_ = false;
}

// Sends the same invitation as the friend picker, but for the team held at this moment; without
// one nothing is sent.
void Vizarar_Scene::inviteById(int32_t playerId) {
    if (!team_) return;
    auto invite = std::make_unique<ChallengeInvite>();
    invite->teamId = team_->teamId;
    invite->playerId = playerId;
    Send(std::move(invite), true, false);
}
