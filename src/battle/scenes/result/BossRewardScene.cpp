/*
 * Runs the egg screen that follows a won boss-map battle, from the first look at the prizes to the
 * return to the boss-map list. The kept game-over message feeds two things: the eggs on the board
 * and table_, which records how far each player has got through their rewards. Own taps, other
 * players' replies and the end of the free phase all reach openFor, which takes the next reward
 * from table_ and makes an egg show it. refreshTime drives the phases once a second, while busy_
 * and touched_ carry one tap from onClickGlobalMenu to openOwnEgg.
 */
#include "battle/scenes/result/BossRewardScene.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Random.h"
#include "battle/scenes/result/ResultScene.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/ResourceName.h"
#include "core/WMusic.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/TextLayoutCheck.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/WuiHelper.h"
#include "ui/WuiScene.h"
#include "ui/zrQoxDirector.h"

#include <algorithm>

namespace {

/// The shell bursting off an opened egg: it plays once over the prize and the opener's name,
/// and is hidden when it ends, so it passes over them rather than covering them.
class EggBurst : public eng::Node, public pq::PassingEffect {
public:
    explicit EggBurst(const eng::Node* split) : split_(split) {}
    // The burst counts as passing until MenuItemEgg::update hides the shell. The bare pointer
    // stays valid because explode also adds the shell as a child of this node.
    bool passingNow() const override { return split_->isVisible(); }

private:
    const eng::Node* split_;
};

constexpr const char* kArea = "eggs";
constexpr const char* kFolder = "gameResources/ui/bossmap/bossmap_reward/";
constexpr const char* kEggSet = "egg";
constexpr float kTitleY = 530;
constexpr eng::Vec2 kPanelAt{120, 464};
constexpr float kPanelScalePt = 0.7f;
constexpr eng::Color3B kHintColour{249, 149, 88}, kWhite{255, 255, 255}, kRed{255, 0, 0};
constexpr eng::Color3B kOpenerColour{255, 255, 0};
constexpr float kBigFont = 40;
constexpr int kSelectBossmapTag = 100;
constexpr float kShowDelay = 0.2f, kShowPrize = 3.0f, kMoveTime = 0.3f, kAwayX = -400;
constexpr float kDiamondMove = 0.3f, kDiamondStay = 0.8f;
constexpr int kDiamondZOrder = 3;
constexpr int kOpenerWidth = 8;
constexpr float kPrizeSide = 64;
constexpr float kCountRise = 50;

// Sizes given in pixels are divided by this factor to get the engine's units: at factor 2,
// kBigFont 40 becomes a font size of 20.
float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

eng::Ptr<eng::Label> bigLabel(const std::string& text, eng::Color3B colour) {
    eng::Ptr<eng::Label> label = eng::Label::create(text, "Helvetica", kBigFont / contentScale());
    label->setColor(colour);
    return label;
}

// May be null, so each caller checks it; without a message the screen has no table and no eggs,
// yet its timer still runs to the end.
const BOSSMAPBATTLE_GameOver* gameOver() {
    return WBattleGlobal::shared().getBossSettlement();
}

int ownBattleId() {
    const WBattleGlobal& record = WBattleGlobal::shared();
    // Without an own hero the id is -1; a lookup that finds no entry for it makes the callers open
    // nothing.
    return record.ownBossHero ? record.ownBossHero->battleId : -1;
}

/// The icon path of a reward: under "gameResources/", refused when it would leave it.
std::string iconPath(const std::string& icon) {
    // An empty result means the name was refused. init_Egg then leaves the egg out, and setItem
    // shows the count alone when no picture can be made.
    if (!pq::isContainedName(icon)) return {};
    return "gameResources/" + icon;
}

} // namespace

// The egg ----------------------------------------------------------------------------------------

eng::Ptr<MenuItemEgg> MenuItemEgg::itemWithTarget(std::function<void(eng::MenuItem*)> tap) {
    auto egg = eng::Ptr<MenuItemEgg>::adopt(new MenuItemEgg());
    egg->setCallback(std::move(tap));
    if (!egg->build()) return nullptr;
    return egg;
}

MenuItemEgg::~MenuItemEgg() = default;

// Creates the looks hidden, so the egg is blank until onEnter's show calls showItem. The content
// size is taken from the whole egg, and the board layout and the prize position depend on it.
bool MenuItemEgg::build() {
    // The remainder is 0 to 3 and the added 1 makes it 1 to 4, the number that goes into the
    // animation names, such as egg3_full for 3.
    kind_ = pq::random().lrand48() % kKinds + 1;
    auto look = [this](const char* pattern, int mode) {
        eng::Ptr<zrQoxSprite> sprite =
            WAnimationManagerQox::createAnime(kEggSet, Format(pattern, kind_), mode, kFrameDelay);
        sprite->setAnchorPoint(eng::Vec2(0, 0));
        sprite->setVisible(false);
        addChild(sprite);
        return sprite;
    };
    whole_ = look("egg%d_full", -1);
    cracked_ = look("egg%d_fragment", -1);
    prize_ = eng::Node::create();
    prize_->setVisible(false);
    addChild(prize_);
    setContentSize(whole_->contentSize());
    setScale(kScale);
    return true;
}

// Rebuilds the prize from nothing, because it runs twice for an egg that gets opened: once for the
// prize shown at the start and again from explode with the opener's reward. Anything else hung on
// prize_ is lost here, so explode adds the name afterwards.
void MenuItemEgg::setItem(const std::string& path, int amount) {
    prize_->removeAllChildren(true);
    const float s = contentScale();
    if (eng::Ptr<eng::Node> icon = pq::plistSprite(path)) {
        // A large reward picture is drawn no wider or taller than the prize place.
        const eng::Size size = icon->contentSize();
        const float largest = std::max(size.width, size.height);
        // A 128 by 96 picture gets the scale 64 / 128 = 0.5 and is drawn 64 by 48; a picture of 64
        // or less keeps its size. The bounding box read below already includes this scale.
        if (largest > kPrizeSide) icon->setScale(kPrizeSide / largest);
        icon->setAnchorPoint(eng::Vec2(0, 0));
        prize_->addChild(icon);
        prize_->setContentSize(icon->boundingBox().size);
    }
    prize_->setAnchorPoint(eng::Vec2(0, 0));
    const eng::Size size = contentSize();
    prize_->setPosition(eng::Vec2(size.width / 2, size.height / 2 + 20 / s));
    // The count stands at the picture's left edge, 50 above its foot, ending there: beside the
    // picture's upper corner, so that a light picture does not swallow the white digits.
    eng::Ptr<eng::Label> label = bigLabel("x" + itoa(amount), kWhite);
    label->setAnchorPoint(eng::Vec2(1, 0.5f));
    label->setPosition(eng::Vec2(0, kCountRise / s));
    prize_->addChild(label);
}

void MenuItemEgg::showItem() {
    whole_->setVisible(false);
    cracked_->setVisible(false);
    const eng::Size size = contentSize();
    // Placed again because onEnter sets the content size anew after setItem first worked out this
    // position.
    prize_->setPosition(eng::Vec2(size.width / 2, size.height / 2 + 20 / contentScale()));
    prize_->setVisible(true);
}

void MenuItemEgg::showEgg() {
    whole_->setVisible(true);
    cracked_->setVisible(false);
    prize_->setVisible(false);
}

// Turns the egg into an opened one for good: opened_ makes RandEgg pass it over and stops it
// reacting to taps. The reward given here replaces the one shown at the start. The caller must
// make sure the egg is still closed, as nothing here checks it.
void MenuItemEgg::explode(const std::string& path, int amount, int battleId) {
    opened_ = true;
    setItem(path, amount);
    whole_->setVisible(false);
    cracked_->setVisible(true);
    prize_->setVisible(true);
    openerName_ = WUtil::getLimitedString(WBattleGlobal::shared().getPlayerNamerInBossmap(battleId),
                                          kOpenerWidth);
    const eng::Size size = contentSize();
    // A long name keeps to the cracked egg's width: the engine shrinks it, then ends it in an
    // ellipsis.
    eng::Ptr<eng::Label> name = bigLabel(openerName_, kOpenerColour);
    name->setDimensions(eng::Size(cracked_->contentSize().width, kBigFont / contentScale()));
    name->setHorizontalAlignment(eng::TextAlign::Center);
    name->setVerticalAlignment(eng::VerticalAlign::Center);
    name->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    name->setPosition(eng::Vec2(0, -50));
    prize_->addChild(name);
    // Made with mode 1, unlike the looping -1 looks of the egg itself, so that it reaches an end
    // which update can detect.
    split_ =
        WAnimationManagerQox::createAnime(kEggSet, Format("egg%d_split", kind_), 1, kFrameDelay);
    const eng::Size split = split_->contentSize();
    split_->setAnchorPoint(eng::Vec2(0, 0.5f));
    split_->setPosition(eng::Vec2((size.width - split.width) / 2, split.height));
    split_->setVisible(true);
    auto burst = eng::Ptr<EggBurst>::adopt(new EggBurst(split_.get()));
    burst->addChild(split_);
    addChild(burst);
}

// Plays the opening show, about 4 s in all: 0.2 s wait, 3 s with the prize in view, 0.3 s sliding
// out, 0.2 s closed and out of view, 0.3 s sliding back. The egg is disabled throughout, which
// leaves roughly 9 of the 13 free seconds for tapping.
void MenuItemEgg::onEnter() {
    eng::MenuItem::onEnter();
    eng::MenuItem::selected();
    scheduleUpdate();
    setContentSize(whole_->contentSize());
    setEnabled(false);
    // The board places the egg after adding it: its place is read when the show starts.
    eng::Ptr<MenuItemEgg> self(this);
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kShowDelay),
        eng::CallFunc::create([self] {
            self->showItem();
            const eng::Vec2 place = self->position();
            // This second sequence is created inside the callback because both moves need the
            // egg's final place: the first keeps its height, the second returns to it.
            self->runAction(eng::Sequence::create({
                eng::DelayTime::create(kShowPrize),
                eng::MoveTo::create(kMoveTime, eng::Vec2(kAwayX / contentScale(), place.y)),
                eng::CallFunc::create([self] { self->showEgg(); }),
                eng::DelayTime::create(kShowDelay),
                eng::MoveTo::create(kMoveTime, place),
                eng::CallFunc::create([self] {
                    self->setEnabled(true);
                    self->eng::MenuItem::unselected();
                }),
            }));
        }),
    }));
}

// Runs each frame from onEnter on, but has nothing to do until explode has set split_. Once the
// shell has finished it is hidden, which also ends EggBurst's passing state, and the updates stop.
void MenuItemEgg::update(float) {
    if (!split_ || !split_->isVisible() || !split_->isCurrentAnimationDone()) return;
    split_->setVisible(false);
    unscheduleUpdate();
}

// An opened egg no longer shows the pressed look, and activate below ignores it in the same way;
// unselected still passes through, so a pressed look can always be taken back.
void MenuItemEgg::selected() {
    if (isEnabled() && opened_) return;
    eng::MenuItem::selected();
}

void MenuItemEgg::unselected() {
    eng::MenuItem::unselected();
}

void MenuItemEgg::activate() {
    if (isEnabled() && opened_) return;
    eng::MenuItem::activate();
}

// The screen -------------------------------------------------------------------------------------

eng::Ptr<eng::Scene> BossRewardScene::scene(int tag) {
    eng::Ptr<WuiScene> scene = WuiScene::node();
    scene->setTag(tag);
    eng::Ptr<BossRewardScene> screen = node();
    screen->setTouchEnabled(true);
    pq::result::fitToDesign(*scene, screen.get());
    return scene;
}

eng::Ptr<BossRewardScene> BossRewardScene::node() {
    return eng::Ptr<BossRewardScene>::adopt(new BossRewardScene());
}

BossRewardScene::~BossRewardScene() = default;

void BossRewardScene::InitProtocol() {
    // Both replies end in openFor. The reply to an own smash is used only as a signal: the egg
    // comes from touched_ and the reward from table_. The reply for another player supplies just
    // the id, and the egg is picked at random.
    setTouchEnabled(false);
    on<BOSSMAPBATTLE_RewardOk>([this](BOSSMAPBATTLE_RewardOk&) {
        openOwnEgg();
        busy_ = false;
    });
    on<BOSSMAPBATTLE_OtherRewardOk>(
        [this](BOSSMAPBATTLE_OtherRewardOk& other) { onOtherReward(other.playerId); });
}

// Sets the starting state of the free phase and builds the screen. buildTexts also starts the
// one-second timer, so the countdown runs even when there is no message to fill the table and the
// board.
void BossRewardScene::InitData() {
    ownTouches_ = 0;
    free_ = true;
    busy_ = false;
    WuiHelper::addBackGround(this, std::string(kFolder) + "dismantle_bg");
    if (eng::Ptr<UI_BackgroundLayer> title =
            UI_BackgroundLayer::node(std::string(kFolder) + "smashing_eggs_incentives_title.png")) {
        title->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        title->setPosition(eng::Vec2(480, kTitleY / contentScale()));
        addChild(title);
    }
    buildTexts();
    if (const BOSSMAPBATTLE_GameOver* message = gameOver())
        table_ = pq::bossresult::rewardTable(*message);
    init_Egg();
    built_ = true;
}

// Lays out the hint, the price line and the countdown, with positions that depend on the language.
// English has no text after the price, so its price stands further right, at 280 instead of 200 or
// 240. The price stays 0 until ChangeToNotFree fills it in.
void BossRewardScene::buildTexts() {
    const std::string& language = WKVT_GLOBAL.language;
    const bool pt = language == "pt", en = language == "en";
    eng::Ptr<eng::Node> panel = WuiHelper::addSprite(this, eng::Vec2(0, 0), kPanelAt,
                                                     std::string(kFolder) + "writing_bg.png", 0, 0);
    if (panel && pt) panel->setScale(kPanelScalePt);
    // The helper doubles the size (12 shows as 24 at content scale 1).
    const float size = 12;
    eng::Ptr<eng::Label> hint =
        WuiHelper::addLabel(this, lookupClientText("E_BOSSBATTLE_REWARD_4"),
                            eng::Vec2(pt ? 410 : 530, 488), kHintColour, eng::Vec2(0, 0.5f), size);
    price_ = bigLabel("0", kRed);
    price_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    if (panel) {
        const float mid = panel->contentSize().height / 2;
        const float first = pt ? 110 : en ? 130 : 110, priceX = pt ? 200 : en ? 280 : 240;
        WuiHelper::addLabel(panel.get(), lookupClientText("E_BOSSBATTLE_REWARD_2"),
                            eng::Vec2(first, mid), kWhite, eng::Vec2(0.5f, 0.5f), size);
        if (!en)
            WuiHelper::addLabel(panel.get(), lookupClientText("E_BOSSBATTLE_REWARD_3"),
                                eng::Vec2(pt ? 300 : 330, mid), kWhite, eng::Vec2(0.5f, 0.5f),
                                size);
        price_->setPosition(eng::Vec2(priceX, mid));
        panel->addChild(price_);
    }
    timer_ = bigLabel("0", kRed);
    timer_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // The hint is anchored at its left edge, so position plus width is its right end. A hint at
    // 530 that is 200 wide puts the timer's centre at 530 + 200 + 20 = 750.
    const float hintEnd = hint ? hint->position().x + hint->contentSize().width : 530;
    timer_->setPosition(eng::Vec2(hintEnd + 20, 488));
    addChild(timer_);
    time_ = kFreeSeconds;
    timer_->setString(itoa(time_));
    schedule(&BossRewardScene::refreshTime, 1.0f);
}

// Puts one egg on the board for each reward, in shuffled order: k is the place on the board and p
// the reward shown there. The place follows k and not the number of eggs made, so a left-out
// reward leaves its place empty instead of moving the others up.
void BossRewardScene::init_Egg() {
    const BOSSMAPBATTLE_GameOver* message = gameOver();
    if (!message) return;
    // Keeps the count within the icon list: a count of 8 with 6 icons gives 6, and a negative
    // count gives 0. The icon lookup below relies on this.
    const int rewards = std::clamp<int>(message->rewardCount, 0, int(message->rewardIcons.size()));
    const std::vector<int> slots =
        pq::bossresult::shuffleSlots(rewards, [](int n) { return pq::random().lrand48() % n; });
    const float s = contentScale();
    for (int k = 0; k < rewards; ++k) {
        const int p = slots[size_t(k)];
        const std::string path = iconPath(message->rewardIcons[size_t(p)]);
        if (path.empty() || !WUtil::IsFileExist(WUtil::GetAllFilePath(path))) {
            // An egg without its picture stays off the board; its reward may show on another.
            pq::logWarn(kArea, "reward ", p, " has no icon; its egg is left out");
            continue;
        }
        // The egg gets no callback of its own; taps are handled in onClickGlobalMenu.
        eng::Ptr<MenuItemEgg> egg = MenuItemEgg::itemWithTarget(nullptr);
        if (!egg) continue;
        egg->setItem(path, pq::columnAt(message->rewardCounts, p));
        const eng::Vec2 at = pq::bossresult::eggPlace(k, egg->contentSize(), s);
        addGlobalItem(egg.get(), k, at.x, at.y);
        // eggs_ owns nothing, so an egg has to stay in the scene for as long as RandEgg or
        // touched_ can reach it.
        eggs_.push_back(egg.get());
    }
}

int BossRewardScene::getPlayerItemsIndex(int battleId) const {
    return pq::bossresult::entryIndex(table_, battleId);
}

// Starts at a random egg and walks on, wrapping round, until it meets a closed one: with 5 eggs
// and start 3 the order is 3, 4, 0, 1, 2. Each egg is looked at once at most, so null means that
// none is left closed.
MenuItemEgg* BossRewardScene::RandEgg() const {
    const int count = int(eggs_.size());
    if (count == 0) return nullptr;
    const int start = pq::random().lrand48() % count;
    for (int i = 0; i < count; ++i) {
        MenuItemEgg* egg = eggs_[size_t((start + i) % count)];
        if (!egg->isOpened()) return egg;
    }
    return nullptr;
}

// Touches and replies ----------------------------------------------------------------------------

void BossRewardScene::onClickGlobalMenu(eng::MenuItem* item) {
    auto* egg = dynamic_cast<MenuItemEgg*>(item);
    if (!egg || busy_ || egg->isOpened()) return;
    // The limit covers both phases together: after two free touches, four more are possible in the
    // paid phase. Only eggs opened through openOwnEgg count, not those ChangeToNotFree opens for
    // the player.
    if (ownTouches_ >= (free_ ? kFreeTouches : kAllTouches)) return;
    const int own = getPlayerItemsIndex(ownBattleId());
    // Nothing is asked when no reward of the player is left to show.
    if (own < 0 || !table_[size_t(own)].next()) return;
    touched_ = egg;
    WMusic::shareMusic().PlaySound(kTouchSound);
    // Blocks further taps until this one is settled, because touched_ can remember only one egg.
    // In the free phase the egg opens locally after 0.3 s and nothing is sent; in the paid phase
    // it waits for the server's reply.
    busy_ = true;
    if (free_) {
        eng::Ptr<BossRewardScene> self(this);
        runAction(eng::Sequence::create({eng::DelayTime::create(kFreeOpenDelay),
                                         eng::CallFunc::create([self] { self->eplodeFree(); })}));
        return;
    }
    Send(std::make_unique<BOSSMAPBATTLE_Reward>(), true, false);
}

void BossRewardScene::eplodeFree() {
    openOwnEgg();
    busy_ = false;
}

bool BossRewardScene::OnReceiveCallback(AbstractData* message) {
    if (!message) return false;
    // A refused smash: the frame shows the server's text, and the screen stays busy, taking no
    // further egg until the paid phase ends and it closes.
    if (message->status == kErrorStatus) return false;
    return Layer_Frame::OnReceiveCallback(message);
}

// Takes touched_ and clears it first, so one tap opens one egg at most and a reply without a tap
// does nothing. The conditions are tested again because RandEgg may have given the same egg to
// someone else between the tap and this call.
void BossRewardScene::openOwnEgg() {
    MenuItemEgg* egg = touched_;
    touched_ = nullptr;
    const int own = getPlayerItemsIndex(ownBattleId());
    if (!egg || egg->isOpened() || own < 0) return;
    if (ownTouches_ >= kAllTouches) return;
    if (openFor(egg, own)) ++ownTouches_;
}

// The one place where an egg is opened and an entry moves on, which keeps the two in step. The
// index must be valid, since the entry is read before anything is checked.
bool BossRewardScene::openFor(MenuItemEgg* egg, int index) {
    pq::bossresult::RewardEntry& entry = table_[size_t(index)];
    const pq::bossresult::Reward* reward = entry.next();
    if (!egg || !reward) return false;
    egg->explode(iconPath(reward->icon), reward->amount, entry.battleId);
    ++entry.opened;
    return true;
}

void BossRewardScene::onOtherReward(int battleId) {
    const int index = getPlayerItemsIndex(battleId);
    if (index < 0 || !table_[size_t(index)].next()) return;
    if (MenuItemEgg* egg = RandEgg()) openFor(egg, index);
}

// The phases -------------------------------------------------------------------------------------

void BossRewardScene::refreshTime(float) {
    // With 13 on the clock, thirteen calls bring it to 0 and the fourteenth ends the phase, so 0
    // stays visible for a second. The paid phase works the same way, with its eleventh call
    // leaving the screen.
    if (time_ > 0) {
        --time_;
        if (timer_) timer_->setString(itoa(time_));
        return;
    }
    if (free_) return ChangeToNotFree();
    // Stopped before leaving, so that the battle is ended and the list opened only once.
    unschedule(&BossRewardScene::refreshTime);
    WBattleGlobal::shared().endBossMap();
    if (eng::Ptr<eng::Scene> list = pq::navigation().selectBossmap(kSelectBossmapTag))
        zrQoxDirector::sharedDirector()->replaceScene(list.get());
}

void BossRewardScene::ChangeToNotFree() {
    // Brings each player up to two open eggs: one with none gets two, one with a single egg gets
    // one, and one whose rewards run out earlier stops there. The loop ends because each openFor
    // raises opened; with no closed egg left it breaks off.
    for (size_t i = 0; i < table_.size(); ++i)
        while (table_[i].opened <= 1 && table_[i].next()) {
            MenuItemEgg* egg = RandEgg();
            if (!egg) break;
            openFor(egg, int(i));
        }
    free_ = false;
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    const BOSSMAPBATTLE_GameOver* message = gameOver();
    // Without an own role the price is looked up for id -1.
    if (price_ && message)
        price_->setString(itoa(pq::bossresult::eggPrice(*message, role ? role->playerId : -1)));

    eng::Ptr<eng::Sprite> diamond = pq::plistPicture(std::string(kFolder) + "diamond_egg.png");
    if (diamond) {
        diamond->setPositionInPixels(eng::Vec2(1010, 320));
        addChild(diamond, kDiamondZOrder);
        const eng::Vec2 centre(480, 320);
        // The picture glides in for 0.3 s, rests for 0.8 s and glides out for 0.3 s, ending a full
        // picture width beyond the left edge.
        diamond->runAction(eng::Sequence::create({
            eng::MoveTo::create(kDiamondMove, centre),
            eng::DelayTime::create(kDiamondStay),
            eng::MoveTo::create(kDiamondMove, eng::Vec2(-diamond->contentSize().width, centre.y)),
        }));
    }
    time_ = kPaidSeconds;
    if (timer_) timer_->setString(itoa(time_));
}

void BossRewardScene::onExit() {
    // With the table empty, a reply or delayed opening that still arrives finds no entry and opens
    // nothing.
    table_.clear();
    Layer_Frame::onExit();
}
