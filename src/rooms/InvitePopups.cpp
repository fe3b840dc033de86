/*
 * Shows an invitation over the running screen and turns an accept into the matching request.
 * InvitationPopup builds the frame, buttons, countdown and sentence layout, while the subclasses
 * supply the words and accept(). In three of them setData takes over the received message and
 * accept() later reads the ids from it; RobotInviteLayer picks an inviter itself and needs no
 * message. The popup goes when it is closed, when the countdown runs out or, except for the
 * simulated invitation, when an error reply arrives.
 */
#include "rooms/InvitePopups.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Random.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/room/RoomMessages.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"
#include "ui/zrQoxDirector.h"

namespace pq::rooms {

std::string inviteModeKey(int battleMode) {
    switch (battleMode) {
    case 1: return "E_HALL_MODE_ATHLETICS";
    case 2: return "E_HALL_MODE_RESURRECTION";
    case 3: return "E_HALL_MODE_RANKING";
    case 5: return "E_HALL_MODE_COMMUNITY";
    default: return {};
    }
}

// For Japanese, `invited` is itself the format pattern: it must take the inviter and then the
// mode, and `battle` is not used. In other languages the parts are joined in a fixed order, so
// "Bram", "invites you to", "Ranking" and "battle" give "Bram invites you to Ranking battle."
std::string inviteSentence(const std::string& language, const std::string& inviter,
                           const std::string& invited, const std::string& mode,
                           const std::string& battle) {
    // Japanese puts the name and the mode where its own sentence wants them.
    if (language == "ja") return Format(invited, inviter, mode);
    return inviter + " " + invited + " " + mode + " " + battle + ".";
}

// Built on the first call and then shared. The list must not become empty, since
// RobotInviteLayer::InitData takes a remainder by its size.
const std::vector<std::string>& robotInviterNames() {
    // Forty names; one comes twice, as a crowded island would have it.
    static const std::vector<std::string> names = {
        "Aino",  "Bram",  "Cleo",  "Dario",  "Elin", "Finn",  "Greta", "Hugo",  "Ida",   "Jonas",
        "Kaisa", "Leo",   "Maja",  "Nils",   "Olga", "Pekka", "Quinn", "Rosa",  "Sami",  "Tilda",
        "Urho",  "Vera",  "Wilma", "Xander", "Ylva", "Zeno",  "Alma",  "Bosse", "Cilla", "Dag",
        "Ebba",  "Frans", "Gunn",  "Hedda",  "Ivar", "Jenny", "Kalle", "Lotta", "Mio",   "Leo"};
    return names;
}

} // namespace pq::rooms

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kInviteBackground = "gameResources/ui/hall/search_room.png";
constexpr const char* kTitle = "gameResources/ui/room/invite.png";
constexpr const char* kRefuse = "gameResources/ui/room/refuse.png";
constexpr const char* kRefusePressed = "gameResources/ui/room/refuse_sel.png";
const eng::Color3B kRed{255, 0, 0};
const eng::Color3B kTextColour{52, 21, 1};

/// Font sizes are given for content scale 1 and halved at 2.
float fontSize(float size) {
    // Size 32 becomes 16 at scale 2 or more, but stays 32 at 1.5.
    return pq::ui::contentScale() >= 2 ? size / 2 : size;
}

const std::string& text(const std::string& key) {
    // A mode without a key ends up here as an empty text instead of a lookup. The string is static
    // because a reference to it is returned.
    static const std::string none;
    return key.empty() ? none : lookupClientText(key);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The shared frame

void InvitationPopup::InitData() {
    setIsTouchEnabled(true, true);
    onNoBg();
    if (auto background = pq::plistSprite(kInviteBackground)) {
        background->setAnchorPoint(eng::Vec2(0, 0));
        addChild(background, -1);
        setContentSize(background->contentSize());
    }
    const pq::Size window = WUtil::GetWindowSize();
    const eng::Size size = contentSize();
    setPosition(eng::Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));

    InitGlobalButton();
    // The close button is moved before the refuse button is added: both carry the same tag, so a
    // later lookup could find either.
    if (eng::MenuItem* close = getGlobalMenuItemByTag(CloseButton))
        close->setPosition(eng::Vec2(size.width - kCloseInset, size.height - kCloseInset));
    if (eng::MenuItem* ok = getGlobalMenuItemByTag(OkButton))
        ok->setPosition(eng::Vec2(size.width - kOkInset, 40));
    // It gets no callback of its own; the shared tag is what makes a press close the popup.
    if (auto refuse = pq::plistItem(kRefuse, kRefusePressed, "", nullptr)) {
        refuse->setAnchorPoint(eng::Vec2(0, 0));
        addGlobalItem(refuse.get(), RefuseButton, 60, 40);
    }
    setTitle(kTitle);

    countdown_ = kCountdownSeconds;
    countdownLabel_ = eng::Label::create(Format("%d", countdown_), kFont, fontSize(64));
    countdownLabel_->setColor(kRed);
    countdownLabel_->setAnchorPoint(eng::Vec2(0, 0.5f));
    countdownLabel_->setPosition(eng::Vec2(40, size.height / 2));
    addChild(countdownLabel_, 1);
    // Places a sentence that was shown before the size and the title were known; without one this
    // does nothing.
    placeSentence();
    // Called directly, so the first step is taken at once: the label goes from 10 to 9 here,
    // reaches 0 after nine seconds, and the popup is removed on the tenth.
    onTimer(0);
}

void InvitationPopup::onTimer(float) {
    // Each call cancels the timer and sets it again for one more second, so no timer is left
    // pending when the countdown ends.
    unschedule(&InvitationPopup::onTimer);
    if (countdown_ < 1) {
        // Removal may free the popup, so nothing of it is touched afterwards.
        removeFromParent(true);
        return;
    }
    --countdown_;
    if (countdownLabel_) countdownLabel_->setString(Format("%d", countdown_));
    schedule(&InvitationPopup::onTimer, 1.0f);
}

// Replaces any earlier sentence. The wrap width comes from the content size at this moment: a
// popup 700 wide gives 400 when centred and 350 when left-aligned. Both layouts anchor the label
// at its top edge, so longer texts grow downwards.
void InvitationPopup::showSentence(const std::string& sentence, bool centredForJapanese) {
    if (sentence_) sentence_->removeFromParent(true);
    const eng::Size size = contentSize();
    centred_ = centredForJapanese && WKVT_GLOBAL.language == "ja";
    if (centred_) {
        sentence_ = eng::Label::create(sentence, kFont, fontSize(32),
                                       eng::Size(size.width - 300, 0), eng::TextAlign::Center);
        sentence_->setAnchorPoint(eng::Vec2(0.5f, 1));
    } else {
        sentence_ = eng::Label::create(sentence, kFont, fontSize(32), eng::Size(size.width / 2, 0),
                                       eng::TextAlign::Left);
        sentence_->setAnchorPoint(eng::Vec2(0, 1));
    }
    sentence_->setColor(kTextColour);
    addChild(sentence_, 1);
    placeSentence();
}

void InvitationPopup::placeSentence() {
    if (!sentence_) return;
    const eng::Size size = contentSize();
    const pq::Size window = WUtil::GetWindowSizeInPixels();
    float top = size.height / 2 + 50;
    float x = size.width / 2;
    if (!centred_) {
        // The left-aligned layout is measured from the window in pixels, not from the popup. For
        // English in a 960 by 640 window this gives x = 180 and top = 260; a title at y = 230 then
        // lowers the top to 220.
        top = window.height / 2.0f - (WKVT_GLOBAL.language == "en" ? 60 : 100);
        x = window.width / 2.0f - 300;
    }
    // The sentence starts under the title ribbon, whatever the window's height.
    if (title() && title()->isVisible()) top = std::min(top, title()->position().y - 10);
    sentence_->setPosition(eng::Vec2(x, top));
}

void InvitationPopup::onClickGlobalMenu(eng::MenuItem* item) {
    if (item->tag() != OkButton) return UI_PushSceneFrame::onClickGlobalMenu(item);
    // One press, one request: the button stays off until the popup goes.
    item->setEnabled(false);
    // accept() may remove the popup, as BeInviteBattleLayer does, so a reference is held until it
    // returns.
    eng::Ptr<InvitationPopup> self(this);
    accept();
}

bool InvitationPopup::OnReceiveCallback(AbstractData* message) {
    // The message is not matched to a request: whichever error arrives here closes the popup.
    if (!message->isError()) return true;
    removeFromParent(true);
    return false;
}

void InvitationPopup::onExit() {
    UI_PushSceneFrame::onExit();
    // A popup closed before the countdown ends still has a timer pending.
    unschedule(&InvitationPopup::onTimer);
}

// ---------------------------------------------------------------------------------------------
// Room, boss-map room and challenge invitations

namespace {

/// Keeps an invitation of the expected class; null (and nothing kept) for any other.
template <typename Invitation>
Invitation* keep(std::unique_ptr<AbstractData>& kept, AbstractData* message) {
    // The cast also gives null for a null message, so nothing is changed and an invitation kept
    // earlier survives.
    auto* invitation = dynamic_cast<Invitation*>(message);
    if (!invitation) return nullptr;
    // Ownership passes to `kept`, so the automatic deletion is switched off first; otherwise the
    // message could be deleted twice. The reset frees an earlier invitation.
    message->autoDelete = false;
    kept.reset(message);
    return invitation;
}

} // namespace

eng::Ptr<LayerBeInvite> LayerBeInvite::node() {
    auto popup = eng::Ptr<LayerBeInvite>::adopt(new LayerBeInvite());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void LayerBeInvite::setData(AbstractData* message) {
    auto* invite = keep<RoomBeInvite>(invitation_, message);
    if (!invite) return;
    showSentence(pq::rooms::inviteSentence(
                     WKVT_GLOBAL.language, invite->inviterName, text("E_ROOM_BEINVITE"),
                     text(pq::rooms::inviteModeKey(invite->battleMode)), text("E_ROOM_BATTLE")),
                 true);
}

void LayerBeInvite::accept() {
    // Null when setData has kept no invitation; OK then sends nothing. After sending, the popup is
    // not removed here and its countdown goes on.
    auto* invite = dynamic_cast<RoomBeInvite*>(invitation_.get());
    if (!invite) return;
    auto enter = CreateProtocol(RoomEnterRoom::kMain, RoomEnterRoom::kSub);
    if (auto* request = dynamic_cast<RoomEnterRoom*>(enter.get())) request->roomId = invite->roomId;
    Send(std::move(enter), true, true);
}

eng::Ptr<BossmapLayerBeInvite> BossmapLayerBeInvite::node() {
    auto popup = eng::Ptr<BossmapLayerBeInvite>::adopt(new BossmapLayerBeInvite());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void BossmapLayerBeInvite::setData(AbstractData* message) {
    auto* invite = keep<BossmapRoomBeInvite>(invitation_, message);
    if (!invite) return;
    // The message supplies only the inviter's name here; the mode text is fixed, unlike in a room
    // invitation.
    showSentence(pq::rooms::inviteSentence(WKVT_GLOBAL.language, invite->inviterName,
                                           text("E_ROOM_BEINVITE"), text("E_BOSSMAP_INSTACE_MODE"),
                                           text("E_ROOM_BATTLE")),
                 true);
}

void BossmapLayerBeInvite::accept() {
    auto* invite = dynamic_cast<BossmapRoomBeInvite*>(invitation_.get());
    if (!invite) return;
    auto enter = CreateProtocol(BossmapRoomEnterRoom::kMain, BossmapRoomEnterRoom::kSub);
    if (auto* request = dynamic_cast<BossmapRoomEnterRoom*>(enter.get()))
        request->roomId = invite->roomId;
    Send(std::move(enter), true, true);
}

eng::Ptr<BeInviteBattleLayer> BeInviteBattleLayer::node() {
    auto popup = eng::Ptr<BeInviteBattleLayer>::adopt(new BeInviteBattleLayer());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void BeInviteBattleLayer::setData(AbstractData* message) {
    auto* invite = keep<ChallengeBeInvite>(invitation_, message);
    if (!invite) return;
    // The text is a pattern that takes the inviter, the team and the inviter again, in that order.
    showSentence(Format(text("E_CHALLENGE_INVITE_JION"), invite->inviterName, invite->teamName,
                        invite->inviterName),
                 false);
}

void BeInviteBattleLayer::accept() {
    auto* invite = dynamic_cast<ChallengeBeInvite*>(invitation_.get());
    if (!invite) return;
    auto join = std::make_unique<ChallengeAuditPlayer>();
    join->playerId = WKVT_GLOBAL.account.actorInfo ? WKVT_GLOBAL.account.actorInfo->playerId : 0;
    join->teamId = invite->teamId;
    join->accept = 1;
    Send(std::move(join), true, true);
    // The challenge screen opens on its own team's tab.
    eng::Ptr<BeInviteBattleLayer> self(this);
    if (eng::Ptr<eng::Scene> team = pq::navigation().challengeTeam())
        zrQoxDirector::sharedDirector()->replaceScene(team.get());
    // The popup goes even when no challenge scene could be made and the current screen stays.
    removeFromParent(true);
}

// ---------------------------------------------------------------------------------------------
// The simulated invitation

eng::Ptr<RobotInviteLayer> RobotInviteLayer::node() {
    auto popup = eng::Ptr<RobotInviteLayer>::adopt(new RobotInviteLayer());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void RobotInviteLayer::InitData() {
    // The base runs first because showSentence needs the popup's size.
    InvitationPopup::InitData();
    const auto& names = pq::rooms::robotInviterNames();
    // The remainder keeps the index in range: with forty names a draw of 87 gives index 7, "Hugo".
    inviter_ = names[static_cast<size_t>(pq::random().lrand48()) % names.size()];
    showSentence(inviter_ + " " + text("E_ROBOT_ROOM_BEINVITE"), false);
}

void RobotInviteLayer::accept() {
    auto quick = CreateProtocol(RoomQuickGame::kMain, RoomQuickGame::kSub);
    if (auto* request = dynamic_cast<RoomQuickGame*>(quick.get())) {
        // No preference, as the hall's own quick game asks.
        request->filter1 = request->filter2 = request->filter3 = -1;
    }
    Send(std::move(quick), true, true);
}

bool RobotInviteLayer::OnReceiveCallback(AbstractData* message) {
    // A refused quick game leaves the popup counting down; the room reply enters the room.
    if (message->isError()) return false;
    WKVT_GLOBAL.OnReceiveInviteCallback(message);
    return true;
}
