/*
 * Builds the level-up popup, fills it with the server's attribute text and, once it has left the
 * scene, decides what the screen below must do. InitData lays out the pieces and sends
 * PlayerGetAttribute; the handler set in InitProtocol writes the reply into label_. onOk and
 * onClose raise closing_ before they hand over to the base class, and onExit reads it to run
 * afterClosing, so leaving the scene without either of them refreshes nothing. Meanwhile update()
 * bursts stars on a random timer.
 */
#include "hub/PlayerUpdate.h"

#include "base/Format.h"
#include "base/Random.h"
#include "battle/scenes/WBFireWorks.h"
#include "battle/scenes/WBWin.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/UserSettings.h"
#include "hub/UI_SysFunction.h"
#include "net/NetSocketConnection.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/WCharacter.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"
#include "ui/WuiScrollLayer.h"
#include "widgets/PlayerAnime.h"
#include "widgets/RechargeTipLayer.h"

using namespace eng;

namespace {
constexpr const char* kNoGuideText = "E_NOGUIDE_INFO";
constexpr const char* kDownloadMark = "NEED_DOWNLOAD_MARK";
constexpr int kOkTag = UI_PushSceneFrame::OkButton;
constexpr float kOkY = 95;
constexpr int kGlowFrames = 9, kGlowWidth = 228, kGlowHeight = 94;
constexpr float kPortugueseCaptionScale = 0.7f;
constexpr float kBannerShift = 30, kJumpHeight = 40, kJumpTime = 1;
constexpr float kPanelY = 175, kPanelShift = 5;
constexpr float kTextInset = 20, kTextCut = 15;
constexpr float kAvatarScale = 0.9f;
constexpr float kTextSize = 12;
constexpr float kStarDrop = 30;
/// The star timer restarts at a random 0 to 0.399 s.
constexpr int kStarSpread = 400;
constexpr int kBannerZOrder = 1;
/// The island's feature guides after which closing rebuilds the island.
constexpr int kIslandGuides[] = {200, 201, 202};

// Asks the novice tasks which guide is enabled at the role's present level and compares it with
// the three island guides. Without the tasks or the role the answer is false, and afterClosing
// goes on to its room branches.
bool afterIslandGuide() {
    const TaskTiroTaskOk* tasks = WKVT_GLOBAL.account.noviceTasks.get();
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    if (!tasks || !role) return false;
    const int teach = tasks->getEnableTeach(role->level);
    for (int guide : kIslandGuides)
        if (teach == guide) return true;
    return false;
}

// A missing scene counts as SceneTag::None, so callers can compare tags without a null test.
int runningSceneTag() {
    Scene* scene = Director::instance().runningScene();
    return scene ? scene->tag() : pq::SceneTag::None;
}
} // namespace

Ptr<PlayerUpdate> PlayerUpdate::node() {
    auto popup = Ptr<PlayerUpdate>::adopt(new PlayerUpdate());
    popup->setIsTouchEnabled(true, false);
    return popup;
}

void PlayerUpdate::InitProtocol() {
    on<PlayerGetAttributeOk>([this](PlayerGetAttributeOk& attributes) {
        // The pending mark is cleared when the attributes arrive, not when the popup opens.
        WKVT_GLOBAL.account.levelUpPending = false;
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        label_->setString(attributes.attributes);
        // The label was still empty when initPlayerInfo measured the scroll content, so it has to
        // be measured again after the text is set.
        scroll_->autoCalContentSize();
    });
}

void PlayerUpdate::InitData() {
    setIsTouchEnabled(true, true);
    // Children of an earlier build go first, so a second call does not stack another set of panels
    // on the old ones.
    removeAllChildren(true);
    Ptr<Node> back = pq::plistSprite(kBackground);
    // The popup takes its size from the background picture. The centring and the positions of the
    // button, banner and panels are reckoned from that size, so this has to come before them.
    if (back) {
        back->setAnchorPoint(Vec2(0, 0));
        back->setPosition(Vec2(0, 0));
        addChild(back);
        setContentSize(back->contentSize());
    }
    const Size size = contentSize();
    const pq::Size window = WUtil::GetWindowSize();
    setPosition(Vec2((window.width - size.width) / 2, (window.height - size.height) / 2));

    // The OK button: its caption on a looping glow.
    Ptr<Node> glow = UI_SysFunction::CreateAnime(kOkGlow, kGlowFrames, kGlowWidth, kGlowHeight);
    if (Ptr<Node> caption = pq::plistSprite(kOkCaption)) {
        // The caption is a child of the glow, so its centre is half a glow frame: 228 by 94 gives
        // the point (114, 47).
        caption->setPosition(Vec2(float(kGlowWidth) / 2, float(kGlowHeight) / 2));
        if (WKVT_GLOBAL.language == "pt") caption->setScale(kPortugueseCaptionScale);
        glow->addChild(caption);
    }
    auto ok =
        MenuItemSprite::create(glow, pq::plistSprite(kOkPressed), pq::plistSprite(kOkDisabled));
    ok->setAnchorPoint(Vec2(0.5f, 0.5f));
    addGlobalItem(ok, kOkTag, size.width / 2, kOkY);

    initAnime();
    initPlayerInfo();
    playFireWork();
    InitParticle();
    // The request goes out after initPlayerInfo has made label_ and scroll_, because the reply's
    // handler uses both without a null test.
    Send(std::make_unique<PlayerGetAttribute>(), true, true);

    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    Scene* scene = Director::instance().runningScene();
    if (role && scene && role->level == role->barLevel) {
        // The last guided level: from here on the player finds the way alone. The record
        // carries it as its last field, the level from which the battle HUD opens its extra
        // bar in place of the guiding bubble; no other field of the record is a guide level.
        if (auto box = RechargeTipLayer::createTipsBox(
                Format(lookupClientText(kNoGuideText), role->barLevel), "", "",
                RechargeTipLayer::kMessageOnly, RechargeTipLayer::kOkButton, lifeline(), nullptr))
            scene->addChild(box, zOrder() + 1);
    }
}

void PlayerUpdate::initAnime() {
    const Size size = contentSize();
    if (Ptr<Node> banner = pq::plistSprite(kBanner)) {
        banner->setAnchorPoint(Vec2(0.5f, 1));
        banner->setPosition(Vec2(size.width / 2 + kBannerShift, size.height));
        addChild(banner, kBannerZOrder);
        // The jump has a displacement of zero and lands where it began, so repeating it forever
        // does not make the banner drift.
        banner->runAction(
            RepeatForever::create(JumpBy::create(kJumpTime, Vec2(0, 0), kJumpHeight, 1)));
    }
    // With the timer at 0 the first update() bursts a star at once instead of waiting for a random
    // interval.
    starTimer_ = 0;
    scheduleUpdate();
}

void PlayerUpdate::initPlayerInfo() {
    const Size size = contentSize();
    if (Ptr<Node> avatarPanel = pq::plistSprite(kAvatarPanel)) {
        avatarPanel->setAnchorPoint(Vec2(0.5f, 0));
        avatarPanel->setPosition(Vec2(size.width * 0.25f + kPanelShift, kPanelY));
        addChild(avatarPanel);
        auto avatar = PlayerAnime::node();
        avatar->setAnchorPoint(Vec2(0, 0));
        // Here the avatar is only a picture: a touch on it must not open the player's information
        // over the celebration.
        avatar->touchOpensInfo = false;
        if (const auto* role = WKVT_GLOBAL.account.actorInfo.get()) avatar->sex = role->sex;
        avatar->setScale(kAvatarScale);
        // The avatar is anchored at its lower left corner, so half of the width left over beside
        // the scaled figure centres it in the panel.
        avatar->setPosition(
            Vec2((avatarPanel->contentSize().width - PlayerAnime::kWidth * kAvatarScale) / 2, 0));
        avatarPanel->addChild(avatar);
        avatar->ResetData();
    }
    Ptr<Node> textPanel = pq::plistSprite(kTextPanel);
    // An empty node stands in for a missing panel picture, so that scroll_ and label_ get made in
    // either case.
    if (!textPanel) textPanel = Node::create();
    textPanel->setAnchorPoint(Vec2(0.5f, 0));
    textPanel->setPosition(Vec2(size.width * 0.75f - kPanelShift, kPanelY));
    addChild(textPanel);

    const Size panel = textPanel->contentSize();
    scroll_ = WuiScrollLayer::node();
    // The inset is taken off on both sides: a panel of 200 by 150 gives a scroll area of 160 by
    // 110, and the label below wraps at 160 - 15 = 145.
    scroll_->setContentSize(Size(panel.width - 2 * kTextInset, panel.height - 2 * kTextInset));
    scroll_->setPosition(Vec2(kTextInset, kTextInset));
    scroll_->setClipPosition(Vec2(0, 0));
    scroll_->setClipContentSize(scroll_->contentSize());
    textPanel->addChild(scroll_);
    label_ = Label::create("", "Helvetica", pq::ui::doubledFontSize(kTextSize),
                           Size(scroll_->contentSize().width - kTextCut, 0), TextAlign::Left);
    // The label hangs by its top left corner from the top of the scroll area, so a longer text
    // extends downwards and its first line stays in view.
    label_->setAnchorPoint(Vec2(0, 1));
    label_->setColor(Color3B{52, 21, 1});
    label_->setPosition(Vec2(0, scroll_->contentSize().height));
    scroll_->addChild(label_);
    scroll_->autoCalContentSize();
}

void PlayerUpdate::playFireWork() {
    // The fireworks take their bounds in pixels, unlike the popup and the shower, which are placed
    // with GetWindowSize().
    const pq::Size window = WUtil::GetWindowSizeInPixels();
    addChild(WBFireWorks::fireWorksWithBounderInPixel(Size(window.width, window.height)));
}

void PlayerUpdate::InitParticle() {
    Scene* scene = Director::instance().runningScene();
    shower_ = ParticleSystem::createFromFile(kShower);
    if (!scene || !shower_) return;
    const pq::Size window = WUtil::GetWindowSize();
    shower_->setPosition(Vec2(window.width / 2, window.height));
    // The shower becomes a child of the scene, not of the popup, and its position is in window
    // coordinates. Removing the popup therefore does not remove it; onExit has to do that through
    // shower_.
    scene->addChild(shower_);
}

bool PlayerUpdate::OnReceiveCallback(AbstractData* message) {
    // Error replies are turned away before the base class sees them, so they do not reach the
    // attribute handler through this path.
    if (message->isError()) return false;
    Layer_Frame::OnReceiveCallback(message);
    return true;
}

// Counts the frame time down and bursts at most one star a frame. A random remainder of 250, for
// example, sets the next wait to 0.25 s; a remainder of 0 lets the next frame burst again.
void PlayerUpdate::update(float dt) {
    starTimer_ -= dt;
    if (starTimer_ > 0) return;
    const Size size = contentSize();
    if (auto star = WBWinStar::node()) {
        star->setPosition(Vec2(size.width / 2, size.height - kStarDrop));
        addChild(star);
    }
    starTimer_ = float(pq::random().lrand48() % kStarSpread) / 1000.0f;
}

void PlayerUpdate::onOk() {
    // Closing removes the popup; what comes after needs the parent it had.
    Ptr<Node> parent = this->parent();
    // This reference keeps the popup alive until the method returns, even if closing drops the
    // last other one.
    Ptr<PlayerUpdate> self(this);
    // The flag has to be up before the base class closes the popup, because onExit may run inside
    // that call.
    closing_ = true;
    UI_PushSceneFrame::onOk();
    const AccountRoleActorLoginOk* role = WKVT_GLOBAL.account.actorInfo.get();
    if (!parent || !role || role->level != kDownloadLevel) return;
    // The mark defaults to false, so a player for whom nothing was stored still gets the offer.
    // The level test above is an exact match: level 11 does not bring it up.
    if (UserSettings::instance().getBool(kDownloadMark, false)) return;
    if (Ptr<Node> offer = pq::navigation().downloadOffer()) parent->addChild(offer);
}

void PlayerUpdate::onClose() {
    closing_ = true;
    UI_PushSceneFrame::onClose();
}

void PlayerUpdate::onExit() {
    if (shower_) shower_->removeFromParent(true);
    shower_.reset();
    UI_PushSceneFrame::onExit();
    // The base class finishes its exit first, since afterClosing may open another scene. The flag
    // is lowered before the call, so a later onExit does not repeat the work.
    if (closing_) {
        closing_ = false;
        afterClosing();
    }
}

// Picks one follow-up by the tag of the running scene. Rebuilding the island returns early and
// needs no connection; the two room branches need both a connection and the stored reply from
// entering the room, and without these nothing is sent.
void PlayerUpdate::afterClosing() {
    const int tag = runningSceneTag();
    Account& account = WKVT_GLOBAL.account;
    if (tag == pq::SceneTag::Island && afterIslandGuide()) {
        pq::navigation().island.open();
        return;
    }
    NetSocketConnection* connection = WKVT_GLOBAL.getConnection();
    if (!connection) return;
    if (tag == pq::SceneTag::Room && account.enterRoomReply) {
        auto update = std::make_unique<RoomUpdateRoom>();
        update->roomId = account.enterRoomReply->roomId;
        // Only the room id and the server mode come from the stored reply; the remaining fields go
        // out as -1, the password as the text "-1".
        update->battleMode = -1;
        update->playerNumMode = -1;
        update->password = "-1";
        update->mapId = -1;
        update->ownerId = -1;
        update->startMode = -1;
        update->serverMode = account.enterRoomReply->serverMode;
        connection->send(std::move(update));
    } else if (tag == pq::SceneTag::BossmapRoom && account.bossmapEnterReply) {
        // The reply is stored under a more general type, so the cast checks that it really is the
        // room entry; for another message it gives null and no update is sent.
        auto* room = dynamic_cast<BossmapRoomEnterRoomOk*>(account.bossmapEnterReply.get());
        if (!room) return;
        auto update = std::make_unique<BossmapRoomUpdateRoom>();
        update->roomId = room->roomId;
        update->value2 = -1;
        update->password = "-1";
        update->value4 = -1;
        update->value5 = -1;
        update->difficulty = -1;
        connection->send(std::move(update));
    }
}
