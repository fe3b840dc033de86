/*
 * Runs the world-boss screen from one server reply, the room state, kept in state_ and replaced
 * whole whenever a newer one arrives. Entering asks for the first state, the per-frame update asks
 * again every few seconds, and the arrows ask on a tap. Each reply rebuilds the map card, the
 * damage line and the ranking rows, while the background, arrows and buttons stay. The update
 * counts the cool-down and swaps the accelerate and challenge buttons, which send requests whose
 * results also come back through the subscribed handlers. An accepted start leaves for the battle
 * loading, and a settlement message opens the settlement screen.
 */
#include "rooms/Scene_WorldBossHall.h"

#include "base/Format.h"
#include "battle/sim/WBattleGlobal.h"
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
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "rooms/BossmapInfo.h"
#include "rooms/BossmapRules.h"
#include "rooms/WorldBossHallListLayer.h"
#include "ui/PercentFrame.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/WuiHelper.h"

#include <cmath>

namespace {

constexpr int kButtonSound = 3;
constexpr int kMusic = 2;
// Serves twice: as the button kind asked of the confirmation box and as the answer that
// accelerate() takes for a yes.
constexpr int kOkButton = 2;
constexpr int kConfirmLayout = 4;
/// The feature hint's bubble slot on this screen.
constexpr int kHintSlot = 1;
// The trailing slash matters, because ui() joins the file name on without adding one.
constexpr const char* kUi = "gameResources/ui/world_boss/";

std::string ui(std::string_view name) {
    return kUi + std::string(name);
}

// May be null, so callers test the result before looking for or adding popups.
eng::Scene* running() {
    return eng::Director::instance().runningScene();
}

void endLoading() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
}

// True for every language except English, Japanese and Portuguese. The countdown label then uses
// size 40 instead of 28.
bool largeFonts() {
    const std::string& l = WKVT_GLOBAL.language;
    return !(l == "en" || l == "ja" || l == "pt");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The map card

eng::Ptr<WorldBossMapItem>
WorldBossMapItem::WorldBossMapItemWithFile(const std::string& path, int, bool,
                                           const std::vector<std::string>& itemIcons, int, bool) {
    auto card = eng::Ptr<WorldBossMapItem>::adopt(new WorldBossMapItem());
    card->initWorldBossMapItemWithFile(path, itemIcons);
    return card;
}

// Builds the card in its own coordinates, 406 high with the origin at the bottom left. Pictures
// that cannot be loaded are left out one by one, and the rest of the card still appears.
void WorldBossMapItem::initWorldBossMapItemWithFile(const std::string& path,
                                                    const std::vector<std::string>& itemIcons) {
    setPositionAtAnchor(true);
    setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Stands in when the map picture is missing, so the icons and the bar, which are placed from
    // the middle of the width, still get usable positions.
    float width = 520;
    if (auto face = pq::plistSprite(path + ".png")) {
        width = face->contentSize().width;
        face->setAnchorPoint(eng::Vec2(0, 1));
        // Anchored at its top left corner, the picture hangs from the card's top edge at y 406.
        face->setPosition(eng::Vec2(0, 406));
        addChild(face, 0);
    }
    setContentSize(eng::Size(width, 406));
    const std::string& language = WKVT_GLOBAL.language;
    // The name plate shares the map's base path: for ".../map_3" the picture is ".../map_3.png"
    // and the plate ".../map_3_nor.png".
    if (auto plate = pq::plistSprite(path + "_nor.png")) {
        plate->setAnchorPoint(eng::Vec2(0.5f, 1));
        plate->setPosition(eng::Vec2(70, 380));
        if (language == "ja") plate->setScale(0.9f);
        addChild(plate, 1);
    }
    if (auto badge = pq::plistSprite("gameResources/battle/bossmap_map/single_mode.png")) {
        badge->setAnchorPoint(eng::Vec2(1, 0.5f));
        badge->setPosition(language == "en" || language == "ja" ? eng::Vec2(130, 290)
                           : language == "pt"                   ? eng::Vec2(155, 280)
                                                                : eng::Vec2(130, 316));
        addChild(badge, 1);
    }
    std::vector<eng::Ptr<eng::MenuItem>> icons;
    int tag = 0;
    // Each icon is a menu item with an empty action, so the menu can space them evenly. An icon
    // whose picture is missing still shows its background.
    for (const std::string& icon : itemIcons) {
        auto item =
            pq::plistItem("gameResources/ui/bossmap/item_icon_bg.png",
                          "gameResources/ui/bossmap/item_icon_bg.png", {}, [](eng::MenuItem*) {});
        if (!item) continue;
        const std::string picture = pq::rooms::serverPicture("gameResources/", icon);
        if (auto face = picture.empty() ? nullptr : pq::plistSprite(picture)) {
            face->setPosition(
                eng::Vec2(item->contentSize().width / 2, item->contentSize().height / 2));
            item->addChild(face, 1);
        }
        item->setScale(0.7f);
        // The tag advances only for items that were really created, so tags run 0, 1, 2 without
        // gaps even when one was skipped above.
        item->setTag(tag++);
        icons.push_back(item);
    }
    auto menu = eng::Menu::create(icons);
    menu->alignItemsHorizontally(7);
    menu->setPosition(eng::Vec2(width / 2, 50));
    addChild(menu, 1);
    bar_ = PercentFrame::create(ui("world_boss_slip2.png"), ui("world_boss_slip1.png"));
    if (bar_) {
        // A starting fill until setBlood() gives the real hit points, which loadData() does before
        // it adds the card.
        bar_->setPercent(11, 100);
        bar_->setPosition(eng::Vec2(width / 2 - 5, 142));
        addChild(bar_, 2);
    }
}

// Does nothing when the bar's pictures could not be loaded.
void WorldBossMapItem::setBlood(int32_t current, int32_t total) {
    if (bar_) bar_->setPercent(current, total);
}

// ---------------------------------------------------------------------------------------------
// The hall

eng::Ptr<eng::Scene> Scene_WorldBossHall::scene(int tag) {
    return pq::screenScene<Scene_WorldBossHall>(tag);
}

eng::Ptr<Scene_WorldBossHall> Scene_WorldBossHall::node() {
    auto hall = eng::Ptr<Scene_WorldBossHall>::adopt(new Scene_WorldBossHall());
    // A boss-map room kept from an invitation belongs to no screen here.
    WKVT_GLOBAL.account.bossmapEnterReply.reset();
    return hall;
}

Scene_WorldBossHall::~Scene_WorldBossHall() = default;

// The handlers are registered before the first request goes out, so its reply finds them in place.
// The frame-rate change and the scheduled update made here are both undone in onExit().
void Scene_WorldBossHall::onEnter() {
    initial();
    subscribe();
    Layer_Frame::onEnter();
    WUtil::setFPS();
    // No boss has been shown yet, so the request carries -1 instead of an index. The notice it
    // raises is ended by the reply's handler or by an error.
    askState(-1, true);
    schedule(&Scene_WorldBossHall::update);
}

void Scene_WorldBossHall::onExit() {
    pq::purgeUnusedPictures();
    WUtil::resetFPS();
    unschedule(&Scene_WorldBossHall::update);
    Layer_Frame::onExit();
}

// Builds what does not depend on the server's state. The check for children makes it run once, so
// entering the scene again does not stack a second background and set of arrows.
void Scene_WorldBossHall::initial() {
    if (!children().empty()) return;
    WMusic::shareMusic().PlayBackGroundMusic(kMusic);
    setIsTouchEnabled(true, true);
    WuiHelper::addBackGround(this, "gameResources/ui/bossmap/select_hurdle_bg");
    const float W = 960, H = 640;
    const std::string& language = WKVT_GLOBAL.language;
    // Returns a plain pointer for further adjusting, since the parent holds the node once it is
    // added. It is null when the picture is missing, so callers test it.
    auto put = [this](const std::string& path, eng::Vec2 at, int z = 1) -> eng::Node* {
        auto picture = pq::plistSprite(path);
        if (!picture) return nullptr;
        picture->setPosition(at);
        addChild(picture, z);
        return picture.get();
    };
    put(ui("world_boss_title.png"), eng::Vec2(W / 2, H - 50));
    pq::rooms::addCloseButton(this, eng::Vec2(W - 60, H - 44),
                              [this](eng::MenuItem*) { onClose(); });
    put(ui("world_boss_bg2.png"), eng::Vec2(W / 2 + 250, H / 2 + 200));
    const bool pt = language == "pt";
    // Narrows the rank and name headings for Japanese and Portuguese. Only the horizontal scale
    // changes, so the headings keep their height.
    const float headScale = language == "ja" ? 0.9f : pt ? 0.8f : 1.0f;
    if (eng::Node* rank = put(ui("world_boss_rank.png"),
                              eng::Vec2(pt ? W / 2 + 80 : W / 2 + 100, H / 2 + 200), 2))
        rank->setScaleX(headScale);
    if (eng::Node* name = put(ui("world_boss_name.png"), eng::Vec2(W / 2 + 215, H / 2 + 200), 2))
        name->setScaleX(headScale);
    put(ui("world_boss_hurt.png"), eng::Vec2(W / 2 + 370, H / 2 + 200), 2);
    put(ui("world_boss_bg1.png"), eng::Vec2(W / 2 + 250, H / 2));
    // Both arrows use the same picture. The menu sits at the holder's origin, so turning the
    // holder by 180 degrees flips the arrow in place for the previous side.
    auto arrow = [this](bool previous) {
        auto item =
            pq::plistItem(ui("world_boss_arrow.png"), ui("world_boss_arrow_sel.png"), {},
                          [this, previous](eng::MenuItem*) { previous ? onPrevious() : onNext(); });
        if (!item) return;
        auto menu = eng::Menu::create({item});
        menu->setPosition(eng::Vec2(0, 0));
        auto holder = eng::Node::create();
        holder->addChild(menu);
        // The hall is as wide as its background: the arrows flank the map card.
        const eng::Size own = contentSize();
        eng::Vec2 at = previous ? eng::Vec2(own.width / 2 - 541, own.height / 2 + 20)
                                : eng::Vec2(own.width / 2 - 72, own.height / 2 + 20);
        // A window narrower than the hall cuts its left side: the previous arrow moves in
        // until its whole button shows.
        constexpr float kEdgeMargin = 6;
        // The left edge is measured in world space because the hall itself may start outside the
        // window. Without scaling, a button 80 wide centred at world x 27 has its edge at -13, so
        // at.x grows by 19 and the edge lands on 6.
        const float left = convertToWorldSpace(at).x - item->contentSize().width / 2;
        if (previous && left < kEdgeMargin) at.x += kEdgeMargin - left;
        holder->setPosition(at);
        if (previous) holder->setRotation(180);
        addChild(holder, 3);
    };
    arrow(true);
    arrow(false);
    pq::navigation().hiddenSequence(
        this, std::vector<int>(std::begin(kHiddenCodes), std::end(kHiddenCodes)),
        [this] { cheatCallback(); }, lifeline());
}

// The loading flag is true for requests the player waits on and false for the periodic refresh,
// which runs in the background.
void Scene_WorldBossHall::askState(int32_t index, bool loading) {
    auto ask = std::make_unique<WorldBossHallGetRoomState>();
    ask->hallId = index;
    Send(std::move(ask), true, loading);
}

// Removes just the nodes made from the last reply, as listed in stateNodes_. A node added in
// loadData() or addRankList() must be put in that list, or it stays on screen under the next
// state's nodes. The confirmation box goes too, since its text quotes the price of the state being
// replaced.
void Scene_WorldBossHall::clearState() {
    for (auto& node : stateNodes_)
        if (node) node->removeFromParent(true);
    stateNodes_.clear();
    if (box_) box_->removeFromParent(true);
    box_ = nullptr;
}

// Takes over the reply and rebuilds everything that depends on it. The old nodes go before new
// ones are added, and addButtonList() comes before setCD() because it creates the countdown label
// that setCD() writes to.
void Scene_WorldBossHall::loadData(WorldBossHallGetRoomStateOk* reply) {
    // The reply is kept after its handler returns, so automatic deletion is switched off before
    // state_ becomes its owner. Otherwise the object could be deleted twice.
    reply->autoDelete = false;
    state_.reset(reply);
    shown_ = 0;
    // Shares the boss's full hit points with the battle code, which lives outside this screen.
    WBattleGlobal::shared().worldBossMaxHp = state_->bossHpMax;
    clearState();
    const WorldBossHallGetRoomStateOk& s = *state_;
    const float w = contentSize().width, h = contentSize().height;
    const int32_t first = pq::columnAt(s.hallIds, 0, 0);
    auto card = WorldBossMapItem::WorldBossMapItemWithFile(
        Format("gameResources/ui/world_boss/map_%d", first + 1), 0, true,
        pq::rooms::worldBossIcons(s), 0, true);
    card->setPosition(eng::Vec2(w / 2 - 300, h / 2 - 13));
    card->setBlood(s.bossHp, s.bossHpMax);
    addChild(card, 1);
    stateNodes_.push_back(card);
    const float share = pq::rooms::damageShare(s.myHurt, s.bossHpMax);
    auto mine = eng::Label::create(
        Format(lookupClientText("E_WORLDBOSS_HURT_MYSELF"), s.myHurt, static_cast<double>(share)),
        "Helvetica", 24);
    mine->setColor(eng::Color3B{255, 255, 255});
    // Standing on its line: the buttons below reach up to it.
    mine->setAnchorPoint(eng::Vec2(0.5f, 0));
    const std::string& language = WKVT_GLOBAL.language;
    if (language == "en")
        mine->setPosition(eng::Vec2(w / 2 + 110, h / 2 - 215));
    else if (language == "ja" || language == "pt")
        mine->setPosition(eng::Vec2(w / 2 + 60, h / 2 - 218));
    else
        mine->setPosition(eng::Vec2(w / 2 + 160, h / 2 - 215));
    if (language == "en" || language == "ja" || language == "pt") mine->setScaleX(0.9f);
    addChild(mine, 2);
    stateNodes_.push_back(mine);
    addButtonList();
    addRankList();
    setCD(s.coolDown);
}

void Scene_WorldBossHall::addButtonList() {
    // The buttons stay across the automatic refreshes, so that a tap is never lost to one; the
    // per-frame update decides which of accelerate and challenge shows.
    if (challenge_) return;
    // Binds a button to a member function, so each button below needs just its pictures, its
    // action and its place.
    auto button = [this](const std::string& normal, const std::string& selected,
                         const std::string& disabled, void (Scene_WorldBossHall::*action)(),
                         eng::Vec2 at) {
        auto item = WuiHelper::addSingleButton(
            this, normal, selected, disabled, [this, action](eng::MenuItem*) { (this->*action)(); },
            at, 2);
        return item;
    };
    accelerate_ =
        button(ui("accelerate2.png"), ui("accelerate2_sel.png"), ui("accelerate2_nor.png"),
               &Scene_WorldBossHall::onAccelerate, eng::Vec2(366, 65));
    // Stands at the same point as the accelerate button, so just one of the two may be visible at
    // a time.
    challenge_ = button(ui("challenge_the_barriers.png"), ui("challenge_the_barriers_sel.png"),
                        ui("challenge_the_barriers_not.png"), &Scene_WorldBossHall::onChallenge,
                        eng::Vec2(366, 65));
    button(ui("the_hall_nor.png"), ui("the_hall_sel.png"), {}, &Scene_WorldBossHall::onRanking,
           eng::Vec2(586, 65));
    button("gameResources/ui/strengthen/explain.png", "gameResources/ui/strengthen/explain_sel.png",
           {}, &Scene_WorldBossHall::onExplanation, eng::Vec2(800, 65));
    button("gameResources/ui/room/skill_nor.png", "gameResources/ui/room/skill_sel.png", {},
           &Scene_WorldBossHall::onLoadout, eng::Vec2(146, 65));
    // Both start disabled. For the challenge button this is also a signal: update() switches to
    // the ready state only while it finds that button disabled.
    for (eng::MenuItemSprite* start : {accelerate_.get(), challenge_.get()})
        if (start) start->setEnabled(false);
    if (!countdown_) {
        countdown_ = eng::Label::create("", "Helvetica", largeFonts() ? 40 : 28);
        countdown_->setColor(eng::Color3B{255, 255, 255});
        // Lies on the shared place of the two buttons and serves both, with the remaining seconds
        // during a cool-down and the challenge text after it.
        countdown_->setPosition(eng::Vec2(366, 65));
        addChild(countdown_, 2);
        if (accelerate_) accelerate_->setVisible(false);
    }
}

// Adds one row per ranked player: a place picture, the name, and the damage with its share of the
// boss's full hit points.
void Scene_WorldBossHall::addRankList() {
    const WorldBossHallGetRoomStateOk& s = *state_;
    // Names and damages arrive as separate columns, so the shorter one limits the rows. With 10
    // names and 5 damages, 5 rows are shown and no index runs past either column.
    const int rows = std::min<int>(
        kRankRows, static_cast<int>(std::min(s.rankPlayerName.size(), s.rankHurt.size())));
    const eng::Size own = contentSize();
    const float x0 = static_cast<float>(static_cast<int>(own.width / 2));
    // Cut to a whole number so the rows start on whole coordinates. A hall 640 high gives 320 +
    // 122 - 7 = 435 for the first row and, at 40 per row, 155 for the eighth.
    const float y0 = static_cast<float>(static_cast<int>(own.height / 2 + 122) - 7);
    for (int i = 0; i < rows; ++i) {
        const float y = y0 - 40.0f * i;
        const size_t row = static_cast<size_t>(i);
        // A missing picture is passed over, and the other columns of the row keep their places.
        // Nodes are anchored at the top, so a row grows downwards from y.
        auto add = [this](eng::Ptr<eng::Node> node, eng::Vec2 at) {
            if (!node) return;
            node->setAnchorPoint(eng::Vec2(0.5f, 1));
            node->setPosition(at);
            addChild(node, 2);
            stateNodes_.push_back(node);
        };
        add(pq::plistSprite(Format("gameResources/ui/vip/vip%d.png", i + 1)), eng::Vec2(x0 + 2, y));
        add(eng::Label::create(WUtil::getLimitedString(s.rankPlayerName[row], 8), "Helvetica", 24),
            eng::Vec2(x0 + 122, y));
        add(eng::Label::create(WUtil::getLimitedString(
                                   pq::rooms::damageWithShare(s.rankHurt[row], s.bossHpMax), 16),
                               "Helvetica", 20),
            eng::Vec2(x0 + 280, y - 2));
    }
}

// Starts the local countdown from the server's value. With 0 the label is left alone, because
// update() writes the challenge text when it makes that button ready.
void Scene_WorldBossHall::setCD(int seconds) {
    remaining_ = lastShown_ = static_cast<float>(seconds);
    if (seconds > 0 && countdown_) countdown_->setString(Format("CD:%d", seconds));
}

// Handles the periodic refresh first and then the cool-down. Between replies the remaining time is
// counted here, and each new state sets it again through setCD().
void Scene_WorldBossHall::update(float dt) {
    running_ += dt;
    eng::Scene* scene = running();
    // These popups are children of the running scene, added under these tags by the hall's own
    // buttons. While one is open no refresh is sent.
    const bool popupOpen =
        scene && (scene->childByTag(kLoadoutTag) || scene->childByTag(kRankingTag) ||
                  scene->childByTag(kExplanationTag));
    // The clock keeps running behind a popup. If the last refresh was at 10 seconds and the popup
    // closes at 18, the next frame asks at once.
    if (running_ - lastRefresh_ > kRefreshSeconds && !popupOpen) {
        lastRefresh_ = running_;
        askState(shown_, false);
    }
    // Testing that the challenge button is still disabled makes this change happen once per
    // cool-down instead of on each frame.
    if (remaining_ <= 0 && accelerate_ && challenge_ && !challenge_->isEnabled()) {
        accelerate_->setVisible(false);
        accelerate_->setEnabled(false);
        challenge_->setVisible(true);
        challenge_->setEnabled(true);
        if (countdown_) countdown_->setString(lookupClientText("E_WORLDBOSS_CHALLENGE"));
        return;
    }
    // Also brings the accelerate button back when a refresh reports a new cool-down while the
    // challenge button was showing.
    if (remaining_ > 0 && accelerate_) {
        accelerate_->setEnabled(true);
        accelerate_->setVisible(true);
        if (challenge_) {
            challenge_->setVisible(false);
            challenge_->setEnabled(false);
        }
        // Rewrites the label after at least a full second has been counted. From 30, a remaining
        // time of 28.98 passes the test, is rounded up and shows as "CD:29".
        if (lastShown_ - remaining_ >= 1.0f) {
            lastShown_ = remaining_;
            if (countdown_)
                countdown_->setString(Format("CD:%d", static_cast<int>(std::ceil(remaining_))));
        } else {
            remaining_ -= dt;
        }
    }
}

void Scene_WorldBossHall::onPrevious() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Until the first state arrives there is nothing to step through, so a tap makes its sound and
    // ends here.
    if (!state_) return;
    if (state_->hallIds.size() == 1)
        return WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            lookupClientText("E_WORLDBOSSHALL_ONLYONE"), WNotifyManager::kFadingText);
    // The new boss appears only when the reply comes back through loadData(). Until then the
    // current card stays.
    askState(pq::rooms::previousBossIndex(shown_), true);
}

void Scene_WorldBossHall::onNext() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    if (!state_) return;
    const int n = static_cast<int>(state_->hallIds.size());
    if (n == 1)
        return WNotifyManager::shareNotifyManager()->SendNotifyToShow(
            lookupClientText("E_WORLDBOSSHALL_ONLYONE"), WNotifyManager::kFadingText);
    askState(pq::rooms::nextBossIndex(shown_, n), true);
}

// Only asks for the start. The scene is left when the server accepts it, and a refusal just ends
// the loading notice.
void Scene_WorldBossHall::onChallenge() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    if (!state_) return;
    auto start = std::make_unique<WorldBossHallStart>();
    start->hallId = state_->hallId;
    Send(std::move(start), true, true);
}

void Scene_WorldBossHall::onAccelerate() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    if (!state_) return;
    // The price comes from the current state, and the request to clear the cool-down is sent only
    // after the box is answered with OK.
    pq::TipsBoxRequest request;
    request.message = Format(lookupClientText("E_WORLDBOSS_CLEAR_CD"), state_->clearCdPrice);
    request.layout = kConfirmLayout;
    request.buttonKind = kOkButton;
    // The box's callbacks hold a plain pointer to the hall and may run after it is gone. Each one
    // checks this weak handle before touching the hall.
    pq::WeakLifeline alive = lifeline();
    request.answer = [this, alive](int button) {
        if (pq::alive(alive)) accelerate(button);
    };
    request.closed = [this, alive] {
        if (pq::alive(alive)) cancelAccelerate();
    };
    // A second tap replaces the open box, so no earlier one stays on screen that box_ no longer
    // refers to.
    if (box_) box_->removeFromParent(true);
    box_ = pq::navigation().tipsBox(request);
    if (box_) addChild(box_, 10);
}

// Drops the hall's reference whatever the answer, and sends the request for OK alone. The
// countdown is not changed here; a later room state brings the new value.
void Scene_WorldBossHall::accelerate(int button) {
    box_ = nullptr;
    if (button != kOkButton) return;
    auto clear = std::make_unique<WorldBossHallAccelerate>();
    clear->hallId = shown_;
    Send(std::move(clear), true, true);
}

void Scene_WorldBossHall::cancelAccelerate() {
    box_ = nullptr;
}

// Sends the same request as a confirmed accelerate() and leaves box_ as it is.
void Scene_WorldBossHall::cheatCallback() {
    auto clear = std::make_unique<WorldBossHallAccelerate>();
    clear->hallId = shown_;
    Send(std::move(clear), true, true);
}

void Scene_WorldBossHall::onRanking() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    eng::Scene* scene = running();
    if (!scene || !state_) return;
    auto ranking = WorldBossHallListLayer::node();
    // The list layer is given the boss's full hit points here, before it is added to the scene.
    ranking->setTotalHp(state_->bossHpMax);
    scene->addChild(ranking, 1, kRankingTag);
}

void Scene_WorldBossHall::onLoadout() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    // Needs no room state, unlike the ranking and the explanation, so it opens even before the
    // first reply.
    if (auto loadout = pq::navigation().skillPropSetting())
        if (eng::Scene* scene = running()) scene->addChild(loadout, 1, kLoadoutTag);
}

void Scene_WorldBossHall::onExplanation() {
    WMusic::shareMusic().PlaySound(kButtonSound);
    if (!state_) return;
    if (auto box =
            pq::navigation().explanationBox(pq::rooms::explanationLines(state_->explainText)))
        if (eng::Scene* scene = running()) scene->addChild(box, 1, kExplanationTag);
}

void Scene_WorldBossHall::onClose() {
    // The feature hint's bubble goes with the scene.
    if (WKVT_GLOBAL.optionalTeach) WKVT_GLOBAL.optionalTeach->forgetDialog(kHintSlot);
    WMusic::shareMusic().PlaySound(kButtonSound);
    pq::navigation().island.open(pq::SceneTag::Island);
}

void Scene_WorldBossHall::gameStart(std::unique_ptr<AbstractData> pairing) {
    pq::navigation().bossLoading(std::move(pairing));
}

void Scene_WorldBossHall::subscribe() {
    on<WorldBossHallGetRoomStateOk>([this](WorldBossHallGetRoomStateOk& reply) {
        endLoading();
        loadData(&reply);
    });
    on<WorldBossHallStartOk>([this](WorldBossHallStartOk& started) {
        endLoading();
        // The handler gets the message by reference, while the loading scene needs an object of
        // its own, so a copy is passed on.
        gameStart(std::make_unique<WorldBossHallStartOk>(started));
    });
    // The start was refused: the loading notice must not stay.
    on<WorldBossHallStartFail>([](WorldBossHallStartFail&) { endLoading(); });
    // The result is stored globally before the settlement screen opens, because this hall may be
    // gone by the time it is read. An existing object is overwritten in place instead of being
    // replaced.
    on<WorldBossHallSendSettlementInfo>([](WorldBossHallSendSettlementInfo& result) {
        kvt_global& g = WKVT_GLOBAL;
        if (!g.worldBossSettlement)
            g.worldBossSettlement = std::make_unique<WorldBossHallSendSettlementInfo>();
        *g.worldBossSettlement = result;
        pq::navigation().worldBossSettlement.open(pq::SceneTag::WorldBossHall);
    });
}

// An error message ends the loading notice and returns false without reaching the base class.
// Anything else goes to the base class and is reported as handled, whatever the base call returns.
bool Scene_WorldBossHall::OnReceiveCallback(AbstractData* message) {
    if (message->isError()) {
        endLoading();
        return false;
    }
    Layer_Frame::OnReceiveCallback(message);
    return true;
}
