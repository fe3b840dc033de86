/*
 * Draws the boss map choice as a row of cards and leads the player from a card into a room.
 * Entering the screen requests the map list; the reply is kept in `list_`, and cards, buttons,
 * prices and popups all read their row from it by the carousel's current or tapped index. A centre
 * card that is cooling offers a paid speed-up, one that is not offers the challenge, and the hall
 * button hands the list's ids and cleared difficulties to another panel. Replies come back through
 * the handlers of `InitProtocol`, and a successful room entry stores its reply in the account
 * before the room scene opens.
 */
#include "rooms/Scene_SelectBossmap.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/SceneTag.h"
#include "core/WMusic.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "protocol/Columns.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/task/TaskMessages.h"
#include "rooms/BossmapHall.h"
#include "rooms/BossmapInfo.h"
#include "rooms/BossmapRules.h"
#include "rooms/RoomCalls.h"
#include "rooms/RoomPlayer.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/WuiHelper.h"
#include "widgets/OptionalTeach.h"

using namespace pq::rooms::calls;

namespace {

constexpr const char* kUi = "gameResources/ui/bossmap/";
constexpr const char* kMaps = "gameResources/battle/bossmap_map/";
constexpr int kMusic = 2;
constexpr int kRechargeButton = 1;
// The answer code a notice gives for its OK button; `AccelerateConfirmCallback` takes every other
// code as a refusal.
constexpr int kOkCode = 2;
// Shared by the speed-up and the challenge button, so `setButtonVisible` must never show both at
// once.
const eng::Vec2 kButtonAt{366, 70};
const eng::Vec2 kHallAt{586, 70};

std::string ui(std::string_view name) {
    return kUi + std::string(name);
}

// Null while the account holds no role data; callers check it before reading level, rank or
// tickets.
const AccountRoleActorLoginOk* role() {
    return WKVT_GLOBAL.account.actorInfo.get();
}

/// A picture at a place, anchored; nothing when it cannot be made.
eng::Node* place(eng::Node* parent, const std::string& path, eng::Vec2 anchor, eng::Vec2 at,
                 int z = 0) {
    // The parent holds the node after this; the raw pointer returned is only for reading or
    // changing it while the parent keeps it.
    eng::Ptr<eng::Node> picture = pq::plistSprite(path);
    if (!picture) return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(at);
    parent->addChild(picture, z);
    return picture.get();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The card

eng::Ptr<BossmapItem> BossmapItem::BossmapItemWithFile(const std::string& picture, int coolSeconds,
                                                       bool singleMode,
                                                       const std::vector<std::string>& rewardIcons,
                                                       int stars, bool open) {
    auto card = eng::Ptr<BossmapItem>::adopt(new BossmapItem());
    card->initBossmapItemWithFile(picture, coolSeconds, singleMode, rewardIcons, stars, open);
    return card;
}

// Builds the card in layers: the map picture at z 0, the mode, cooling, star and reward pictures
// at z 1, and the lock over them all at z 2. It works in the card's own coordinates, with y
// counted up from the bottom edge.
void BossmapItem::initBossmapItemWithFile(const std::string& picture, int coolSeconds,
                                          bool singleMode,
                                          const std::vector<std::string>& rewardIcons, int stars,
                                          bool open) {
    // The card is positioned by its centre, not by its lower left corner.
    setPositionAtAnchor(true);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Used only when neither the map's picture nor the replacement can be made; otherwise the
    // picture's own width replaces it. Rewards and lock are centred on this value.
    float width = 520;
    const std::string path = pq::rooms::serverPicture(kMaps, picture);
    eng::Ptr<eng::Node> face = path.empty() ? nullptr : pq::plistSprite(path);
    // A picture the server names but we lack: the card keeps its frame and says so.
    if (!face) face = pq::plistSprite(std::string(kMaps) + "map_missing.png");
    if (face) {
        width = face->contentSize().width;
        // The picture hangs from the card's top left corner, so one of another height still lines
        // up at the top.
        face->setAnchorPoint(eng::Vec2(0, 1));
        face->setPosition(eng::Vec2(0, kHeight));
        addChild(face, 0);
    }
    setContentSize(eng::Size(width, kHeight));
    place(this, std::string(kMaps) + (singleMode ? "single_mode.png" : "double_mode.png"),
          eng::Vec2(1, 0.5f), eng::Vec2(130, 316), 1);
    const std::string& language = WKVT_GLOBAL.language;
    const bool ja = language == "ja";
    // A card that is not cooling gets no sign, no label and no timer, which is why `refreshTime`
    // checks both pointers.
    if (coolSeconds > 0) {
        seconds_ = coolSeconds;
        // The sign is anchored at its right edge and the time at its left, so these x values set
        // the gap between them. English and Korean end the sign at 100 and Japanese at 130 - 30 =
        // 100, but there the time starts at 125 instead of 140.
        eng::Vec2 at(language == "en" || language == "ko" ? 100 : 130, 284);
        if (ja) at = eng::Vec2(at.x - 30, 280);
        coolingSign_ =
            place(this, std::string(kMaps) + "cooling_time.png", eng::Vec2(1, 0.5f), at, 1);
        countdown_ = eng::Label::create(WuiHelper::timeFromIntToString(seconds_), "Helvetica", 28);
        countdown_->setColor(eng::Color3B{255, 0, 0});
        countdown_->setAnchorPoint(eng::Vec2(0, 0.5f));
        countdown_->setPosition(ja ? eng::Vec2(125, 280) : eng::Vec2(140, 284));
        addChild(countdown_, 1);
        schedule(&BossmapItem::refreshTime, 1.0f);
    }
    // Stars are filled from right to left by their right edges: three stars end at x 384, 324 and
    // 264.
    for (int k = 0; k < stars; ++k)
        place(this, ui("star_4.png"), eng::Vec2(1, 0.5f), eng::Vec2(384 - 60.0f * k, 164), 1);
    std::vector<eng::Ptr<eng::MenuItem>> icons;
    // Each reward is a still button used as a frame, with the icon centred on it. A reward whose
    // icon cannot be found keeps its empty frame, so the number of rewards stays readable.
    for (const std::string& icon : rewardIcons) {
        auto item = pq::plistItem(ui("item_icon_bg.png"), ui("item_icon_bg.png"), {}, nullptr);
        if (!item) continue;
        const std::string reward = pq::rooms::serverPicture("gameResources/", icon);
        if (eng::Ptr<eng::Node> picture = reward.empty() ? nullptr : pq::plistSprite(reward)) {
            picture->setPosition(
                eng::Vec2(item->contentSize().width / 2, item->contentSize().height / 2));
            item->addChild(picture, 1);
        }
        item->setScale(0.7f);
        icons.push_back(item);
    }
    if (!icons.empty()) {
        auto row = eng::Menu::create(icons);
        row->alignItemsHorizontally(7);
        row->setPosition(eng::Vec2(width / 2, 50));
        // The icons are only for show; with touch off, the menu does not take taps meant for the
        // card.
        row->setTouchEnabled(false);
        addChild(row, 1);
    }
    if (!open)
        place(this, std::string(kMaps) + "lock_bg.png", eng::Vec2(0.5f, 0.5f),
              eng::Vec2(width / 2, kHeight / 2), 2);
}

// Runs once a second. With 2 seconds left, the first tick shows 1; the second reaches 0, stops the
// timer, empties the label and hides the sign, so a zero time does not stay on the card.
void BossmapItem::refreshTime(float) {
    if (seconds_ > 0) {
        --seconds_;
        if (countdown_) countdown_->setString(WuiHelper::timeFromIntToString(seconds_));
    }
    if (seconds_ > 0) return;
    unschedule(&BossmapItem::refreshTime);
    if (countdown_) countdown_->setString("");
    if (coolingSign_) coolingSign_->setVisible(false);
}

void BossmapItem::onExit() {
    unschedule(&BossmapItem::refreshTime);
    eng::Layer::onExit();
}

// ---------------------------------------------------------------------------------------------
// The screen

eng::Ptr<eng::Scene> Scene_SelectBossmap::scene(int tag) {
    return pq::screenScene<Scene_SelectBossmap>(tag);
}

eng::Ptr<Scene_SelectBossmap> Scene_SelectBossmap::node() {
    return eng::Ptr<Scene_SelectBossmap>::adopt(new Scene_SelectBossmap());
}

Scene_SelectBossmap::~Scene_SelectBossmap() = default;

void Scene_SelectBossmap::onEnter() {
    WuiHelper::setPageId(kPage);
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    // The frame, the carousel and the hint are made on the first entry only; a later entry reuses
    // them.
    if (!built_) {
        buildStatic();
        if (WKVT_GLOBAL.featureOrigin == pq::rooms::kBossmapHintState)
            if (auto* hints = dynamic_cast<OptionalTeach*>(WKVT_GLOBAL.optionalTeach.get()))
                hints->setNextOptionalTeach(this, pq::rooms::kBossmapHintState,
                                            pq::rooms::kBossmapHintSlot);
    }
    built_ = true;
    Layer_Frame::onEnter();
    // Sent on every entry, so cold times and open flags are fresh after a return from elsewhere;
    // the reply ends in `showList`.
    Send(std::make_unique<BossmapRoomGetBossmapItems>(), true, true);
    // The card row takes the screen's touches itself.
    WUtil::setFPS();
    schedule(&Scene_SelectBossmap::levelUpCheck);
}

void Scene_SelectBossmap::onExit() {
    // A guided player who leaves before opening the first room ends the guide here: its
    // novice task stays open, so the island starts it again, and no fight reached from
    // elsewhere plays under the guide flag.
    kvt_global& g = WKVT_GLOBAL;
    if (g.teachRunning && pq::rooms::onBossmapGuide(g.teachStep)) {
        guide_.remove();
        g.teachRunning = false;
    }
    WUtil::resetFPS();
    WMusic::shareMusic().StopBackGroundMusic();
    unschedule(&Scene_SelectBossmap::levelUpCheck);
    Layer_Frame::onExit();
}

// Ties server messages to the screen. Each handler ends the loading cover first, since requests
// from here are sent with it shown.
void Scene_SelectBossmap::InitProtocol() {
    onInvitations();
    on<BossmapRoomSendBossmapItems>([this](BossmapRoomSendBossmapItems& items) {
        endLoading();
        // The message is copied, because the list is read long after this handler has returned.
        list_ = std::make_unique<BossmapRoomSendBossmapItems>(items);
        showList();
    });
    on<BossmapRoomDoFastOk>([this](BossmapRoomDoFastOk&) {
        endLoading();
        // The cold time is cleared before the card and the buttons are refreshed, as `makeCard`
        // and `setButtonVisible` both read it from the list.
        if (list_ && carousel_) list_->setColdTimeOfIndex(carousel_->currentIndex(), 0);
        if (carousel_) carousel_->updateBossmapItem();
        setButtonVisible();
    });
    on<BossmapRoomEnterRoom>([](BossmapRoomEnterRoom&) { endLoading(); });
    on<BossmapRoomBeInvite>([](BossmapRoomBeInvite& invite) {
        endLoading();
        // Invitations are dropped while the guide runs, so they cannot pull the player out of its
        // steps.
        if (!WKVT_GLOBAL.teachRunning) WKVT_GLOBAL.OnReceiveInviteCallback(&invite);
    });
    on<BossmapRoomEnterRoomOk>([this](BossmapRoomEnterRoomOk& reply) {
        endLoading();
        enterRoom(&reply);
    });
}

void Scene_SelectBossmap::buildStatic() {
    WuiHelper::addBackGround(this, ui("select_hurdle_bg"));
    place(this, ui("select_hurdle_title.png"), eng::Vec2(0.5f, 0.5f), eng::Vec2(480, 590), 1);
    pq::rooms::addCloseButton(this, eng::Vec2(900, 596),
                              [this](eng::MenuItem*) { onCloseClick(); });
    CarouselLook look;
    look.cardLine = 320;
    look.tapBottomCut = 100;
    look.shadeAlpha = 180;
    look.shadeHeight = 522;
    // The carousel asks `makeCard` for a card by index, reports a card tap to `onChallengeClick`,
    // and calls `setButtonVisible` through its button hook. It exists before the list does, so all
    // three check `list_` themselves.
    carousel_ = CardCarousel::create(look, [this](int index) { return makeCard(index); });
    carousel_->setCardAction([this](int index) { onChallengeClick(index); });
    carousel_->setButtonHook([this] { setButtonVisible(); });
    // The pictures of the map that left the row go at once.
    carousel_->setAfterRotation([] { pq::purgeUnusedPictures(); });
    addChild(carousel_, 0);
}

// Makes the card for one list row, or null for an index outside the list. A double mode of 0 means
// the single mode picture, and the cleared difficulty is held to 0 to 3 because it becomes the
// number of stars drawn.
eng::Ptr<eng::Node> Scene_SelectBossmap::makeCard(int i) {
    if (!list_ || i < 0 || i >= pq::rooms::bossmapRows(*list_)) return nullptr;
    const auto& l = *list_;
    const size_t row = static_cast<size_t>(i);
    return BossmapItem::BossmapItemWithFile(
        l.images[row], l.coldTimes[row], l.doubleModes[row] == 0, pq::rooms::rewardIconsOf(l, i),
        std::clamp(l.clearedDifficulties[row], 0, 3), l.open[row]);
}

// The buttons appear with the first list rather than with the screen; later lists find them
// already made. The speed-up button starts hidden until `setButtonVisible` has a row to judge.
void Scene_SelectBossmap::buildButtons() {
    if (accelerate_) return;
    accelerate_ = WuiHelper::addSingleButton(
        this, ui("accelerate2_nor.png"), ui("accelerate2_sel.png"), ui("accelerate2_sel.png"),
        [this](eng::MenuItem*) { onAccelerateClick(); }, kButtonAt, 2);
    challenge_ = WuiHelper::addSingleButton(
        this, ui("challenge_the_barriers.png"), ui("challenge_the_barriers_sel.png"),
        ui("challenge_the_barriers_not.png"),
        [this](eng::MenuItem*) {
            if (carousel_) onChallengeClick(carousel_->currentIndex());
        },
        kButtonAt, 2);
    hallButton_ = WuiHelper::addSingleButton(
        this, ui("copy_of_the_hall_nor.png"), ui("copy_of_the_hall_sel.png"), {},
        [this](eng::MenuItem*) { onBossmapHallClick(); }, kHallAt, 2);
    if (accelerate_) accelerate_->setVisible(false);
}

// Runs for each list that arrives. The buttons come before the cards because `setButtonVisible`
// does nothing while they are missing. The row starts at the selection that `enterRoom` stored, so
// a player back from a room finds the same map in the centre.
void Scene_SelectBossmap::showList() {
    buildButtons();
    const int rows = pq::rooms::bossmapRows(*list_);
    carousel_->setCards(rows, WKVT_GLOBAL.bossmapSelection);
    carousel_->loadBossmapList();
    const kvt_global& g = WKVT_GLOBAL;
    if (!g.teachRunning || g.teachStep != pq::rooms::ChallengeStep) return;
    // The guided player is led to the challenge button, with the centre card glowing.
    guide_.show(this, pq::rooms::guideLook(eng::Rect(260, 36, 206, 66),
                                           eng::Rect(480 - 260 + 193, 117, 200, 100),
                                           "E_TEACH_BOSS_DIALOG_2", eng::Vec2(280, 150)));
}

void Scene_SelectBossmap::setButtonVisible() {
    if (!list_ || !carousel_ || !accelerate_ || !challenge_) return;
    const int i = carousel_->currentIndex();
    // Also covers an empty list: index 0 is not below 0 rows, so both buttons go and no column is
    // read.
    if (i >= pq::rooms::bossmapRows(*list_)) {
        accelerate_->setVisible(false);
        challenge_->setVisible(false);
        return;
    }
    const size_t row = static_cast<size_t>(i);
    // A cold time of 30 shows the speed-up button, 0 the challenge button. The challenge button of
    // a closed map stays visible but is disabled.
    const bool cooling = list_->coldTimes[row] >= 1;
    accelerate_->setVisible(cooling);
    challenge_->setVisible(!cooling);
    challenge_->setEnabled(list_->open[row]);
    if (!cooling) showHint(list_->open[row]);
}

void Scene_SelectBossmap::showHint(bool shown) {
    const kvt_global& g = WKVT_GLOBAL;
    // Does nothing unless the player came here for the hint, so callers need no check of their
    // own.
    if (g.featureOrigin != pq::rooms::kBossmapHintState || !g.optionalTeach) return;
    if (eng::Node* hint = g.optionalTeach->dialogNode(pq::rooms::kBossmapHintSlot))
        hint->setVisible(shown);
}

// Reached from a card tap and from the challenge button. A map that passes the gate opens the
// difficulty popup; otherwise a notice tells the reason, using the required level.
void Scene_SelectBossmap::onChallengeClick(int i) {
    click();
    if (!list_ || i < 0 || i >= pq::rooms::bossmapRows(*list_)) return;
    const size_t row = static_cast<size_t>(i);
    const AccountRoleActorLoginOk* me = role();
    const int required = list_->requiredLevels[row];
    // Without role data the level and the rank count as 0.
    const pq::rooms::Gate gate = pq::rooms::challengeGate(list_->open[row], me ? me->level : 0,
                                                          required, me ? me->rebirthRank : 0);
    if (gate != pq::rooms::Gate::Allowed) return fade(pq::rooms::gateNotice(gate, required));
    eng::Scene* scene = eng::Director::instance().runningScene();
    if (!scene) return;
    kvt_global& g = WKVT_GLOBAL;
    // The guide moves on only here, after the gate and the scene check, so a refused tap leaves it
    // at the challenge step.
    if (g.teachRunning && g.teachStep == pq::rooms::ChallengeStep) {
        guide_.remove();
        g.teachStep = pq::rooms::DifficultyStep;
    }
    auto popup = BossmapInfo::node();
    popup->setMapId(list_->bossmapIds[row]);
    popup->setStars(list_->clearedDifficulties[row]);
    popup->setContext(BossmapInfo::CreateRoom);
    // An earlier popup is removed first, so repeated taps never stack two of them.
    scene->removeChildByTag(kInfoTag);
    scene->addChild(popup, 1, kInfoTag);
}

// Only asks: the price of the centre map goes into an OK/Cancel notice, and the request is sent
// from `AccelerateConfirmCallback`.
void Scene_SelectBossmap::onAccelerateClick() {
    click();
    if (!list_ || !carousel_) return;
    const int i = carousel_->currentIndex();
    if (i >= pq::rooms::bossmapRows(*list_)) return;
    const int price = list_->refreshPrices[static_cast<size_t>(i)];
    const std::string text = lookupClientText("E_BOSSMAP_REFRESH") + " " + Format("%d", price) +
                             " " + lookupClientText("E_BOSSMAP_REFRESHSURE");
    pq::NoticeReply reply;
    // The answer comes later and its callback uses this screen, so the screen's lifeline travels
    // with it.
    reply.owner = lifeline();
    reply.onAnswer = [this](int code) { AccelerateConfirmCallback(code); };
    pq::sendNotice(text, WNotifyManager::kOkCancelBox, std::move(reply));
}

void Scene_SelectBossmap::AccelerateConfirmCallback(int code) {
    // The list, the row and the price are looked up again rather than carried over from the
    // question, since the answer arrives later.
    if (code != kOkCode || !list_ || !carousel_) return;
    const int i = carousel_->currentIndex();
    if (i >= pq::rooms::bossmapRows(*list_)) return;
    const size_t row = static_cast<size_t>(i);
    const AccountRoleActorLoginOk* me = role();
    // Having exactly the price is enough: at a price of 50, 49 tickets bring up the recharge box
    // and 50 send the request. Missing role data counts as being unable to pay.
    if (!me || me->ticket < list_->refreshPrices[row]) {
        pq::TipsBoxRequest request;
        request.buttonKind = kRechargeButton;
        if (auto box = pq::navigation().tipsBox(request))
            if (eng::Scene* scene = eng::Director::instance().runningScene())
                scene->addChild(box, kRechargeZ);
        return;
    }
    // Nothing changes locally yet; the card stops cooling only when `BossmapRoomDoFastOk` arrives.
    auto fast = std::make_unique<BossmapRoomDoFast>();
    fast->bossmapId = list_->bossmapIds[row];
    Send(std::move(fast), true, true);
}

void Scene_SelectBossmap::onBossmapHallClick() {
    showHint(false);
    click();
    if (!list_) return;
    // Both columns are cut to the same row count, so the hall can match difficulty and id by
    // index.
    const size_t rows = static_cast<size_t>(pq::rooms::bossmapRows(*list_));
    auto hall = BossmapHall::node();
    hall->setLists(
        {list_->clearedDifficulties.begin(), list_->clearedDifficulties.begin() + long(rows)},
        {list_->bossmapIds.begin(), list_->bossmapIds.begin() + long(rows)});
    removeChildByTag(kHallTag);
    addChild(hall, 10, kHallTag);
}

void Scene_SelectBossmap::onCloseClick() {
    click();
    pq::navigation().island.open(pq::SceneTag::Island);
}

void Scene_SelectBossmap::levelUpCheck(float) {
    // Runs every frame until a level-up has been shown, then stops itself, so at most one is shown
    // per entry.
    if (pq::rooms::showPendingLevelUp(0)) unschedule(&Scene_SelectBossmap::levelUpCheck);
}

// Finishes the hint if it brought the player here, keeps the reply for the room and changes the
// scene. The scene change comes last, because the reply and the selection must be stored by then.
void Scene_SelectBossmap::enterRoom(AbstractData* reply) {
    kvt_global& g = WKVT_GLOBAL;
    if (g.featureOrigin == pq::rooms::kBossmapHintState) {
        // The hint is done: its bubble goes and its novice tasks are finished.
        if (g.optionalTeach) g.optionalTeach->removeCurrentDialog(pq::rooms::kBossmapHintSlot);
        if (TaskTiroTaskOk* tasks = g.account.noviceTasks.get())
            while (!tasks->getIsFinish(pq::rooms::kBossmapHintTask))
                tasks->sendFinish(pq::rooms::kBossmapHintTask);
        // With the origin cleared, `showHint` does nothing more and a newly made screen does not
        // set the hint up again.
        g.featureOrigin = 0;
    }
    // The account keeps the reply beyond this handler, so `autoDelete` is cleared before ownership
    // passes; otherwise the message would have two owners. A reply kept from an earlier room is
    // released by the `reset`.
    reply->autoDelete = false;
    g.account.bossmapEnterReply.reset(reply);
    if (carousel_) g.bossmapSelection = carousel_->currentIndex();
    pq::navigation().bossmapRoom.open(pq::SceneTag::BossmapRoom);
}

// An error reply reaches none of the success handlers that would end the loading cover, so it is
// ended here; other messages go on to the base class.
bool Scene_SelectBossmap::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        endLoading();
        return false;
    }
    return Layer_Frame::OnReceiveCallback(message);
}
