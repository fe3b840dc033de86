// The challenge screen's team room: the room's seats, buttons and countdown drawn from the team's
// record, with the team's own buttons (applicants, leave), its start rule and its seat taps.
#include "core/Navigation.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "protocol/player/PlayerMessages.h"
#include "rooms/ApplyPlayerList.h"
#include "rooms/ChallengeScreenParts.h"
#include "rooms/RoomRules.h"
#include "rooms/Vizarar_Scene.h"
#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"
#include "ui/WuiHelper.h"
#include "ui/WuiNumberTips.h"

using namespace pq::challenge;

namespace {

constexpr const char* kRoomUi = "gameResources/ui/room/";
// How often onCoverCheck looks whether the friend picker or the loadout has been closed.
constexpr float kCoverCheckSeconds = 0.2f;

std::string roomUi(std::string_view name) {
    return kRoomUi + std::string(name);
}

} // namespace

// Draws the whole room from team_ onto a page that showAdvertisement has emptied. The buttons have
// to exist before setInivteButton can switch one of them, so that call follows init_RoomButton.
void Vizarar_Scene::drawTeamRoom() {
    if (!team_) return;
    init_Seat(team_->seatCount);
    init_RoomButton(ownReady(*team_, ownId()));
    init_TeamName(team_->teamName);
    setInivteButton();
    showBottomButtons(false, false);
}

// Refreshes the seats and buttons already on the page instead of creating them again, as
// drawTeamRoom does.
void Vizarar_Scene::reBuildRoom() {
    setSeatData();
    setRoomButtonData();
}

void Vizarar_Scene::init_Seat(int count) {
    // The room's row of seats, moved into the page.
    Scene_Room::init_Seat(count);
    // The base class has put the menu elsewhere; under content_ it is removed with the rest of the
    // page by clearContent.
    seatMenu_->removeFromParent();
    seatMenu_->setPosition(eng::Vec2(925, 530));
    content_->addChild(seatMenu_, 1);
}

void Vizarar_Scene::setSeatData() {
    if (!team_ || !seatMenu_) return;
    // The base fills in the seats first. The change from owner to captain has to follow it, or the
    // base would write the owner's status over it again.
    Scene_Room::setSeatData();
    // The captain's seat carries the captain's mark, not the room owner's.
    for (int i = 0; i < static_cast<int>(seats_.size()); ++i)
        if (seats_[static_cast<size_t>(i)]->seatStatus() == pq::rooms::SeatOwner)
            seats_[static_cast<size_t>(i)]->setSeatStatus(pq::rooms::SeatCaptain);
}

void Vizarar_Scene::init_RoomButton(bool ready) {
    struct Row {
        int tag;
        std::string normal, selected, disabled;
    };
    const Row rows[] = {
        {InviteButton, roomUi("Invitation_nor.png"), roomUi("Invitation_sel.png"),
         roomUi("Invitation_not.png")},
        {ApplicantsButton, ui("application_list_nor.png"), ui("application_list_sel.png"),
         ui("application_list_not.png")},
        {LoadoutButton, roomUi("skill_nor.png"), roomUi("skill_sel.png"), roomUi("skill_not.png")},
        {ReadyButton, roomUi("ready_nor.png"), roomUi("ready_sel.png"), roomUi("ready_not.png")},
        {ExitTeamButton, ui("exit_team.png"), ui("exit_team_sel.png"), ui("exit_team_not.png")},
    };
    std::vector<eng::Ptr<eng::MenuItem>> items;
    for (const Row& row : rows) {
        // The five buttons share one callback and are told apart by their tags. One that cannot be
        // made is left out, and the others close up in the row.
        auto item = pq::plistItem(row.normal, row.selected, row.disabled,
                                  [this](eng::MenuItem* sender) { _onClickButton(sender); });
        if (!item) continue;
        item->setTag(row.tag);
        items.push_back(item);
    }
    // A repeated call replaces the old row, so two menus never lie on top of each other.
    if (buttonMenu_) buttonMenu_->removeFromParent();
    buttonMenu_ = eng::Menu::create(items);
    // Laid out first: the animated face then puts its button under the others' z-order.
    buttonMenu_->alignItemsHorizontally(8);
    if (eng::MenuItem* item = button(ReadyButton))
        retag(item, ReadyButton, "button_2_readyAni_Nor.png", "ready_sel.png", "ready_not.png",
              true);
    buttonMenu_->setPosition(eng::Vec2(935, 320));
    // Under the seats, so that the start button's glow stays off them.
    content_->addChild(buttonMenu_, 0);
    // From here on the new menu is in place: setRoomButtonData returns at once without one, and
    // drawBadge needs the applicants button.
    setReadyButton(ready);
    setRoomButtonData();
    drawBadge();
    schedule(&Vizarar_Scene::onBadgeTimer, kBadgeSeconds);
}

void Vizarar_Scene::setRoomButtonData() {
    if (!team_ || !buttonMenu_) return;
    Scene_Room::setRoomButtonData();
    // After the base has set the buttons, inviting is taken away from members who do not own the
    // team.
    if (!isOwner()) EnableButton(InviteButton, false);
}

// Carries the base's switch over to the two buttons that belong to the team room, leaving and
// applicants.
void Vizarar_Scene::EnableAllButton(bool enabled) {
    Scene_Room::EnableAllButton(enabled);
    EnableButton(ExitTeamButton, enabled);
    EnableButton(ApplicantsButton, enabled);
}

// For the owner, all buttons are enabled first and the start button is switched off last if
// canStart refuses, so the general enabling cannot undo the refusal. For a member, or without a
// team, nothing is changed and the answer is false.
bool Vizarar_Scene::checkIsCanStart() {
    if (!team_ || !isOwner()) return false;
    EnableAllButton(true);
    const bool can = canStart(*team_);
    if (!can) EnableButton(StartButton, false);
    return can;
}

void Vizarar_Scene::setInivteButton() {
    // Without a team the test stops at the null pointer and the button is disabled.
    EnableButton(InviteButton, team_ && inviteOpen(*team_, ownId()));
}

void Vizarar_Scene::init_TeamName(const std::string& name) {
    // Takes away an earlier sign and name, so that a call without a cleared page does not draw
    // them twice.
    if (teamNameSign_) teamNameSign_->removeFromParent();
    if (teamName_) teamName_->removeFromParent();
    // Sign and name meet around one point: the sign ends at half + 420 and the name starts at half
    // + 440. In a window 1600 wide these are 1220 and 1240, and a long name grows to the right.
    const float half = WUtil::GetWindowSize().width / 2;
    const bool ja = WKVT_GLOBAL.language == "ja";
    teamNameSign_ = WuiHelper::addSprite(content_.get(), eng::Vec2(1, 0.5f),
                                         eng::Vec2(half + 420, ja ? 718 : 710),
                                         ui("king_team_name.png"), -1, 2);
    if (teamNameSign_) teamNameSign_->setScale(1.5f);
    teamName_ = eng::Label::create(name, "Helvetica", 32);
    teamName_->setColor(eng::Color3B{255, 255, 255});
    teamName_->setAnchorPoint(eng::Vec2(0, 0.5f));
    teamName_->setPosition(eng::Vec2(half + 440, 715));
    content_->addChild(teamName_, 2);
}

void Vizarar_Scene::updateSkillButton() {
    // Only asks for the skills; the last argument keeps the loading display away.
    Send(std::make_unique<PlayerGetPlayerSkill>(), true, false);
}

// ---------------------------------------------------------------------------------------------
// The applicants badge

void Vizarar_Scene::drawBadge() {
    // The count can arrive on any page, so a missing button simply means there is nothing to draw
    // on.
    eng::MenuItem* applicants = button(ApplicantsButton);
    if (!applicants) return;
    // The old badge is removed by its tag and a new one made, so the button carries one badge
    // however often this runs.
    applicants->removeChildByTag(kBadgeTag);
    auto badge = WuiNumberTips::node();
    badge->setNumber(applicants_);
    // Inside the button's top right corner: clear of its caption, and below the seats, which
    // are drawn over the button row.
    const eng::Size button = applicants->contentSize();
    badge->setAnchorPoint(eng::Vec2(1, 1));
    badge->setPosition(eng::Vec2(button.width - 2, button.height - 2));
    applicants->addChild(badge, 5, kBadgeTag);
}

void Vizarar_Scene::onBadgeTimer(float) {
    // Skips the redraw while the applicants list is open or the information or ranking page has
    // been shown.
    if (page_ == Page::OwnTeam && !otherPage_) drawBadge();
}

// ---------------------------------------------------------------------------------------------
// Seats and buttons

// The room's seat taps (own seat: the own panel; a member: the view) with the team's requests.
void Vizarar_Scene::moveToSeat(int own, int target) {
    // Needs a held team, as team_ is used without a test. Nothing is moved here; only the request
    // is sent.
    auto move = std::make_unique<ChallengeUpdateSeate>();
    move->teamId = team_->teamId;
    move->seatIndex = own;
    move->targetSeat = target;
    Send(std::move(move), true, true);
}

void Vizarar_Scene::openOwnerMenu(eng::MenuItem* seat, int index, int32_t playerId) {
    // Opening the menu again on the same seat replaces it.
    seat->removeChildByTag(kOwnerMenuTag);
    auto menu = RoomOwnerFunc::node();
    menu->setSeat(index, playerId, false);
    // With the team's id the menu's kick removes the player from the team.
    menu->setChallenge(team_->teamId);
    seat->addChild(menu, 1, kOwnerMenuTag);
    // The menu knows its size once it has been built on entering.
    const eng::Size own = seat->contentSize(), size = menu->contentSize();
    // Lines up the menu's right edge with the seat's: a seat 200 wide and a menu 120 wide give x =
    // 80.
    menu->setPosition(eng::Vec2(own.width - size.width, own.height / 4));
}

void Vizarar_Scene::onClickButton(eng::MenuItem* item) {
    click();
    // This one test covers the handlers below, several of which use team_ directly.
    if (!team_) return;
    switch (item->tag()) {
    case InviteButton: return openFriendPicker();
    case LoadoutButton: return openLoadout();
    case StartButton: return startPairing();
    // Ready and cancel share a handler, because toggleReady works out the new state from the team
    // record and not from the tag.
    case ReadyButton:
    case CancelButton: return toggleReady();
    case ApplicantsButton: return openApplicants();
    case ExitTeamButton: return askToQuit();
    default: return;
    }
}

void Vizarar_Scene::openFriendPicker() {
    pq::WeakLifeline alive = lifeline();
    // Copied when the picker opens, so the invitation names this team even if team_ has been
    // replaced or dropped by the time a friend is chosen.
    const int32_t teamId = team_->teamId;
    picker_ = pq::navigation().friendPicker([this, alive, teamId](int id, const std::string&) {
        if (!pq::alive(alive)) return;
        auto invite = std::make_unique<ChallengeInvite>();
        invite->teamId = teamId;
        invite->playerId = id;
        Send(std::move(invite), true, false);
        fade(lookupClientText("E_ROOM_SENDINVITE"));
        friendPickerOpen_ = false;
        reBuildRoom();
    });
    if (!picker_) return;
    addChild(picker_, 2);
    // While the flag is set, an arriving team record is stored but not drawn.
    friendPickerOpen_ = true;
    schedule(&Vizarar_Scene::onCoverCheck, kCoverCheckSeconds);
}

void Vizarar_Scene::openLoadout() {
    if (eng::Node* hint = childByTag(kHintTag)) hint->setVisible(false);
    loadout_ = pq::navigation().skillPropSetting();
    if (!loadout_) return;
    addChild(loadout_, 20);
    loadoutOpen_ = true;
    schedule(&Vizarar_Scene::onCoverCheck, kCoverCheckSeconds);
}

// Notices a closed picker or loadout by its missing parent, since the pointer held here outlasts
// the removal from the screen. The timer ends itself once neither is left.
void Vizarar_Scene::onCoverCheck(float) {
    bool closed = false;
    if (picker_ && !picker_->parent()) {
        picker_ = nullptr;
        friendPickerOpen_ = false;
        closed = true;
    }
    if (loadout_ && !loadout_->parent()) {
        loadout_ = nullptr;
        loadoutOpen_ = false;
        closed = true;
    }
    if (!picker_ && !loadout_) unschedule(&Vizarar_Scene::onCoverCheck);
    // Records that came in under the cover were only stored, so the room is drawn afresh from the
    // newest one, and only when nothing covers it any more.
    if (closed && !friendPickerOpen_ && !loadoutOpen_ && team_) {
        showAdvertisement();
        drawTeamRoom();
    }
}

void Vizarar_Scene::startPairing() {
    kvt_global& g = WKVT_GLOBAL;
    // Locks the room before the request goes out, so that pairing cannot be started twice.
    // pairingFailed and onError release the buttons.
    EnableAllButton(false);
    EnableButton(StartButton, false);
    if (eventOpen(g.challengeState)) {
        enableTabs(false);
        enableClose(false);
    }
    AddCountDown();
    g.battleExitFlag = true;
    const int32_t mode = serverMode(g.islandState.get());
    auto pair = std::make_unique<ChallengeMakePair>();
    pair->teamId = team_->teamId;
    pair->challengeValue = mode;
    Send(std::move(pair), true, false);
    // The same mode is sent and remembered, so both sides go by one value.
    g.roomValue = mode;
    if (eng::Node* hint = childByTag(kHintTag)) hint->setVisible(false);
}

void Vizarar_Scene::toggleReady() {
    const int own = ownSeat(*team_, ownId());
    // In no seat of the record: no ready flag to change.
    if (own < 0) return;
    // The new state is the opposite of the one in the record. The button changes at once, but the
    // record is left as it is.
    const bool ready = !ownReady(*team_, ownId());
    setReadyButton(ready);
    auto message = std::make_unique<ChallengeGameReady>();
    message->teamId = team_->teamId;
    message->seatIndex = own;
    message->ready = ready;
    Send(std::move(message), true, true);
}

void Vizarar_Scene::openApplicants() {
    // Without applicants a short message replaces the list, and the room stays usable.
    if (applicants_ <= 0) return fade(lookupClientText("E_CHALLENGE_NO_INVITE"));
    EnableAllButton(false);
    EnableButton(ApplicantsButton, false);
    EnableButton(ExitTeamButton, false);
    // On this page, incoming team records are ignored until onApplicantsClosed sets the page back.
    page_ = Page::ApplicantsOpen;
    pq::WeakLifeline alive = lifeline();
    // The list is put on the running scene, so its closing callback tests the lifeline like the
    // other popups.
    auto list = ApplyPlayerList::layerWithString(this, ownId(), team_->teamId, isOwner(), true,
                                                 true, team_->onGetPlayerNum(), [this, alive] {
                                                     if (pq::alive(alive)) onApplicantsClosed();
                                                 });
    if (!list) return;
    applicantsList_ = list;
    if (eng::Scene* scene = running()) scene->addChild(list, 2);
}

void Vizarar_Scene::onApplicantsClosed() {
    click();
    applicantsList_ = nullptr;
    page_ = Page::OwnTeam;
    setIsTouchEnabled(true, true);
    EnableAllButton(true);
    // Goes through the tab's handler, which asks the server for the current state instead of
    // redrawing the old record.
    selectTab(1);
}
