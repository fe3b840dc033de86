/*
 * Answers the tutorial script's calls by showing, hiding and sliding the controls, and turns
 * touches into hero actions. A touch is tried on the rage icon first and then, only while
 * barEnabled_ is set, on the bar's eight slots. Using a skill, the big skill or the fly button
 * removes the current bubble and lowers the bar, so the script has to open it again for the next
 * step. Hero and monster are looked up in WBattleGlobal whenever they are needed and may be null.
 * The per-frame update moves only the monster's ring and the fly button; anger, bars and slots
 * change when updateHud is called.
 */
#include "tutorial/battle/WTeachHud.h"

#include "battle/scenes/hud/ProgressTimerRGBA.h"
#include "battle/scenes/hud/WHudTime.h"
#include "battle/scenes/hud/WPlayerIcon.h"
#include "battle/scenes/hud/WRound.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WHero.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "protocol/system/SystemMessages.h"
#include "protocol/task/TaskMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/WDialog.h"
#include "widgets/NewerTaskGuide.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kHighlight = "gameResources/ui/teach/boxflash.png";
constexpr const char* kFlyLoop = "gameResources/ui/teach/fly.png";
constexpr const char* kSkip = "gameResources/ui/teach/skip_teaching.png";
constexpr eng::Vec2 kFlyAt{730, 120}, kMonsterIconAt{800, 600};
constexpr float kSkipLeft = 160, kSkipDown = 80, kSkipHintLeft = 40;
// Slot centres in the bar: 0 to 3 are the skills in the upper row, 4 to 7 the items below them, so
// slot 5 lies at (405, 37).
constexpr eng::Vec2 kBoxes[WTeachHudBottomBar::kSlots] = {
    {333, 103}, {405, 103}, {477, 103}, {548, 103}, {333, 37}, {405, 37}, {477, 37}, {548, 37}};
constexpr int kTutorialRow = -1;

} // namespace

// The bottom bar --------------------------------------------------------------------------------

eng::Ptr<WTeachHudBottomBar> WTeachHudBottomBar::create(WTeachHud* hud) {
    eng::Ptr<WTeachHudBottomBar> bar =
        eng::Ptr<WTeachHudBottomBar>::adopt(new WTeachHudBottomBar());
    bar->hud_ = hud;
    const WHero* hero = bar->own();
    // Without a hero the bar is built as for camp 0.
    bar->build(hero && hero->camp != 0);
    // The script shows the slots one by one, and the tutorial has no locked slots to show.
    for (int i = 0; i < kSlots; ++i) {
        bar->slot(i).setShow(false);
        if (eng::Sprite* lock = bar->slot(i).getLockImg()) lock->setVisible(false);
    }
    bar->highlight_ = pq::sheetLoop(kHighlight, 3, eng::Size(161, 161), 0.1f, true);
    // An empty node stands in for a missing picture, because setBoxPos and useSlot use highlight_
    // without a null check.
    if (!bar->highlight_) bar->highlight_ = eng::Node::create();
    bar->highlight_->setPosition(eng::Vec2(332, 104));
    bar->highlight_->setVisible(false);
    bar->addChild(bar->highlight_, 1, 0);
    return bar;
}

WHero* WTeachHudBottomBar::own() const {
    return WBattleGlobal::shared().ownHero;
}

const WBItem* WTeachHudBottomBar::ownSlot(int index) const {
    const WHero* hero = own();
    if (!hero || index < 0 || index >= kSlots) return nullptr;
    return &hero->itemSlots[size_t(index)];
}

eng::Vec2 WTeachHudBottomBar::boxPoint(int box) {
    return box >= 0 && box < kSlots ? kBoxes[box] : eng::Vec2();
}

void WTeachHudBottomBar::showSkillAndItem(int i, bool shown, bool enabled) {
    if (i < 0 || i >= kSlots) return;
    slot(i).setShow(shown);
    slot(i).setEnable(enabled);
}

// A box outside 0..7 changes only the visibility, so the highlight can be hidden with -1 and keeps
// its last place.
void WTeachHudBottomBar::setBoxPos(int box, bool shown) {
    highlight_->setVisible(shown);
    if (box >= 0 && box < kSlots) highlight_->setPosition(kBoxes[box]);
}

// Overwrites the enabled flag of usable slots, so a flag given through showSkillAndItem lasts only
// until the next call. A slot whose item has no record keeps its flag.
void WTeachHudBottomBar::updateHud() {
    const WHero* hero = own();
    if (!hero) return;
    Own values;
    values.hp = hero->hp;
    values.maxHp = hero->maxHp;
    values.energy = hero->energy;
    values.maxEnergy = hero->maxEnergy;
    values.sealed = hero->sealFlag != 0;
    showOwn(values);
    // The tutorial's slots obey energy and the lock alone, items as skills.
    const WBattleGlobal& rec = WBattleGlobal::shared();
    for (int i = 0; i < kSlots; ++i) {
        WBItem& s = slot(i);
        if (s.state != WBItem::kUsable) continue;
        if (const WBItemSkill* record = rec.getItemSkillWithId(s.itemId))
            s.setEnable(skillUsable(*record, hero->energy, hero->sealFlag != 0));
    }
}

void WTeachHudBottomBar::openBar() {
    slide(true);
}

void WTeachHudBottomBar::closeBar() {
    slide(false);
}

// Slots are tried in index order and the first hit wins; a closed or sliding bar is never hit.
// This only reports the slot, and useSlot does the work.
int WTeachHudBottomBar::ProcessTouch_2(eng::Touch* touch) const {
    if (!touch || isClosed() || isSliding()) return kNoSlot;
    for (int i = 0; i < kSlots; ++i) {
        const WBItem& s = const_cast<WTeachHudBottomBar*>(this)->slot(i);
        const eng::Sprite* picture = s.getNormalImg();
        if (s.state != WBItem::kUsable || !s.shown || !s.enabled || !picture) continue;
        // The offset is taken from the picture's position, which therefore has to be its centre.
        // The box is 3 wider on each side: a picture 60 wide is hit up to 33 from the middle.
        const eng::Vec2 p = convertToNodeSpace(touch->location()) - picture->position();
        const eng::Size size = picture->contentSize();
        if (std::fabs(p.x) <= size.width / 2 + 3 && std::fabs(p.y) <= size.height / 2 + 3) return i;
    }
    return kNoSlot;
}

int WTeachHudBottomBar::ProcessTouch(eng::Touch* touch) {
    const int hit = ProcessTouch_2(touch);
    if (hit == kNoSlot) return 0;
    useSlot(slot(hit), hit < kSlotsPerRow);
    return 1;
}

// Bubble and highlight go for skills and items alike, before the record is applied. An item stops
// there and leaves the bar open for another touch, while a skill also shuts the HUD and is sent to
// the battle.
void WTeachHudBottomBar::useSlot(WBItem& used, bool isSkill) {
    WTeachHud* hud = hud_.get();
    WHero* hero = own();
    if (hud) hud->killCurrentDialog();
    highlight_->setVisible(false);
    if (const WBItemSkill* record = WBattleGlobal::shared().getItemSkillWithId(used.itemId))
        record->ProcessSkillOrItem(hero);
    if (!isSkill) return;
    if (hud) hud->disableHud();
    // The index is the slot's distance from the start of skills_, 2 for the third skill. It is
    // valid only for skills, since items live in props_; the early return above ensures that.
    if (hero) hero->SendMsgUseItem(0, int(&used - &skills_[0]));
}

// The display -----------------------------------------------------------------------------------

WTeachHud::WTeachHud() = default;
// Defined here because the header only forward-declares WBossPlayerIcon, and the unique_ptr needs
// the complete type to delete it.
WTeachHud::~WTeachHud() = default;

eng::Ptr<WTeachHud> WTeachHud::node() {
    eng::Ptr<WTeachHud> hud = eng::Ptr<WTeachHud>::adopt(new WTeachHud());
    hud->init();
    return hud;
}

WHero* WTeachHud::own() {
    return WBattleGlobal::shared().ownHero;
}

WChara* WTeachHud::monster() {
    // The new-player tutorial's monster, or the first tutorial's.
    WBattleGlobal& record = WBattleGlobal::shared();
    return record.newTeachMonster ? record.newTeachMonster.get() : record.teachMonster.get();
}

bool WTeachHud::init() {
    const eng::Size win = eng::Director::instance().winSizeInPixels();
    if (!buildTop(WHudTime::node(), 0)) return false;
    addChild(menu_, 1, 0);
    buildGauge();
    addRound(WRound::node());

    fly_ =
        pq::plistItem(hud::asset("battle_hud_fly.png"), hud::asset("battle_hud_fly_2.png"),
                      hud::asset("battle_hud_fly_not.png"), [this](eng::MenuItem*) { _onFly(); });
    // The fallback item has no picture but keeps fly_ non-null for the calls below.
    if (!fly_) fly_ = eng::MenuItem::create([this](eng::MenuItem*) { _onFly(); });
    fly_->setPosition(kFlyAt);
    if (eng::Ptr<eng::Node> loop = pq::sheetLoop(kFlyLoop, 3, eng::Size(153, 152), 0.1f, false)) {
        loop->setScale(1.5f);
        loop->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        const eng::Size size = fly_->contentSize();
        loop->setPosition(eng::Vec2(size.width / 2, size.height / 2));
        fly_->addChild(loop, 1, 0);
    }
    enable(fly_.get(), true);
    menu_->addChild(fly_, 0, 0);

    // The icon is made only for a monster that exists by now; one set later gets no icon.
    if (WChara* guai = monster()) {
        monsterIcon_ = std::make_unique<WBossPlayerIcon>(guai);
        if (eng::MenuItem* item = monsterIcon_->item()) {
            item->setPosition(kMonsterIconAt);
            menu_->addChild(item, 0, 0);
        }
    }

    bar_ = WTeachHudBottomBar::create(this);
    bar_->setPosition(eng::Vec2(0, 0));
    addChild(bar_, 0, 0);
    // The bar starts lowered by twice its height, for example at y -280 when it is 140 high, and
    // is marked closed to match.
    bar_->setPosition(eng::Vec2(0, -2 * bar_->contentSize().height));
    bar_->setClosed(true);

    const SystemGetIslandStateOk* island = WKVT_GLOBAL.islandState.get();
    // The skip button needs a loaded island state with a nonzero value17; otherwise skip_ stays
    // null.
    if (island && island->value17) {
        eng::Ptr<eng::MenuItemSprite> skip =
            pq::plistItem(kSkip, kSkip, kSkip, [this](eng::MenuItem*) { _onSkip(); });
        if (skip) {
            const eng::Vec2 at(kSkipLeft, win.height - kSkipDown);
            eng::Ptr<eng::Menu> skipMenu = eng::Menu::create();
            skipMenu->setPosition(eng::Vec2(0, 0));
            skip->setPosition(at);
            skipMenu->addChild(skip, 0, 0);
            addChild(skipMenu, 2, 0);
            skip_ = skip;
            if (eng::Ptr<zrQoxSprite> hint =
                    WAnimationManagerQox::GetSampleAnimation("teach", "teach6", 0.1f)) {
                hint->setPosition(eng::Vec2(at.x - kSkipHintLeft, at.y));
                hint->playRepeat();
                addChild(hint, 2, 0);
            }
        }
    }
    // Fills in the values once, since update alone would leave the anger and the hero's bars
    // unset.
    updateHud();
    scheduleUpdate();
    return true;
}

void WTeachHud::update(float) {
    updateIconBlood();
    // The fly button follows the bar as it slides: with the bar at y 0 it sits at 120, its
    // starting height, and with the bar at -280 it sinks to -160.
    if (fly_ && bar_)
        fly_->setPosition(eng::Vec2(fly_->position().x, bar_->position().y + kFlyAboveBar));
}

// Gives the ring a percentage, so 30 of 120 hit points make 25. The check on maxHp prevents a
// division by zero.
void WTeachHud::updateIconBlood() {
    const WChara* guai = monster();
    if (!monsterIcon_ || !guai || guai->maxHp <= 0) return;
    monsterIcon_->setBlood(float(guai->hp) * 100 / float(guai->maxHp));
}

void WTeachHud::updateHud() {
    updateIconBlood();
    if (const WHero* hero = own()) {
        const bool ready = hero->isBigSkill == false && hero->angryValue >= hero->maxAngryValue;
        showAnger(hero->angryValue, hero->maxAngryValue, ready);
    }
    if (bar_) bar_->updateHud();
}

bool WTeachHud::bigSkillReadyShown() const {
    return bigSkillReady_ && bigSkillReady_->isVisible();
}

// Raises the bar and lets touches through to it. The fly button is left alone, although disableHud
// turns it off, so enableFly has to be called separately.
void WTeachHud::setHudEnable() {
    openBar();
    barEnabled_ = true;
}

void WTeachHud::disableHud() {
    enableFly(false);
    closeBar();
    barEnabled_ = false;
}

// Leaves barEnabled_ unchanged: a bar opened only this way is visible but takes no touches until
// setHudEnable.
void WTeachHud::openBar() {
    if (bar_) bar_->openBar();
}

void WTeachHud::closeBar() {
    if (bar_) bar_->closeBar();
}

void WTeachHud::enableFly(bool enabled) {
    enable(fly_.get(), enabled);
}

void WTeachHud::showSkillAndItem(int slot, bool shown, bool enabled) {
    if (bar_) bar_->showSkillAndItem(slot, shown, enabled);
}

void WTeachHud::setBoxPos(int box, bool shown) {
    if (bar_) bar_->setBoxPos(box, shown);
}

// dialog_ is weak, so a bubble that has already been destroyed reads as null and only the
// reference is cleared.
void WTeachHud::killCurrentDialog() {
    if (eng::Node* bubble = dialog_.get()) bubble->removeFromParent();
    dialog_.reset();
}

// The previous bubble is not removed here. Call killCurrentDialog first, because dialog_ is
// overwritten and the older bubble could no longer be reached through it.
void WTeachHud::setNextDialog() {
    struct Bubble {
        const char* key;
        eng::Vec2 at;
    };
    static constexpr Bubble kBubbles[] = {
        {"E_TEACH_DIALOG_11", {330, 375}},   {"E_TEACH_DIALOG_12", {480, 385}},
        {"E_TEACH_PLEASE_DRAG", {330, 465}}, {"E_TEACH_DIALOG_13", {310, 580}},
        {"E_TEACH_DIALOG_14", {430, 590}},   {"E_TEACH_DIALOG_15", {100, 360}},
        {"E_TEACH_PLEASE_DRAG", {165, 480}}, {"E_TEACH_DIALOG_16", {640, 630}},
        {"E_TEACH_DIALOG_17", {100, 310}},   {"E_TEACH_DIALOG_18", {650, 370}},
        {"E_TEACH_DIALOG_19", {20, 380}}};
    // The one bubble that points the other way.
    constexpr int kMirrored = 6;
    if (dialogs_ >= int(std::size(kBubbles))) return;
    const Bubble& b = kBubbles[dialogs_];
    const float s = eng::Director::instance().contentScaleFactor();
    eng::Ptr<WDialog> bubble = WDialog::node();
    bubble->pushString(lookupClientText(b.key));
    // The table's positions are divided by the content scale: at scale 2, (330, 375) becomes (165,
    // 187.5).
    bubble->setDialogPosition(b.at * (1.0f / s));
    bubble->autoAdaptDialog(dialogs_ == kMirrored, false);
    addChild(bubble, 4, 0);
    dialog_ = bubble.get();
    ++dialogs_;
}

// Hits within a circle around the frame's anchor point whose squared radius is width times height:
// an 80 by 80 frame gives a radius of 80. The touch must not be null; both callers check that.
bool WTeachHud::onRageIcon(eng::Touch* touch) const {
    if (!angerFrame_) return false;
    const eng::Size size = angerFrame_->contentSize();
    const eng::Vec2 p = angerFrame_->convertToNodeSpace(touch->location()) -
                        eng::Vec2(size.width * angerFrame_->anchorPoint().x,
                                  size.height * angerFrame_->anchorPoint().y);
    return p.x * p.x + p.y * p.y <= size.width * size.height;
}

// Does not test the anger itself; callers do so first.
void WTeachHud::fireBigSkill() {
    if (WHero* hero = own()) hero->SendMsgBIGSKILL();
    disableHud();
    killCurrentDialog();
    hideBigSkillReady();
}

// The rage icon works even while the bar is disabled. A touch on it without full anger returns 0
// and is not passed on to the bar.
int WTeachHud::ProcessTouch(eng::Touch* touch) {
    if (!touch) return 0;
    if (onRageIcon(touch)) {
        const WHero* hero = own();
        if (!hero || hero->angryValue < hero->maxAngryValue) return 0;
        fireBigSkill();
        return 1;
    }
    return barEnabled_ && bar_ ? bar_->ProcessTouch(touch) : 0;
}

// Slots are only reported here, but a full rage icon fires at once. kRageIcon comes back whether
// or not it fired, so the answer alone does not tell.
int WTeachHud::ProcessTouch_2(eng::Touch* touch) {
    if (!touch) return -1;
    if (onRageIcon(touch)) {
        const WHero* hero = own();
        if (hero && hero->angryValue >= hero->maxAngryValue) fireBigSkill();
        return kRageIcon;
    }
    return barEnabled_ && bar_ ? bar_->ProcessTouch_2(touch) : -1;
}

// Does nothing while the cooldown is 1 or more. Energy is not a condition: the cost is subtracted
// and the result held at 0. The HUD is refreshed after that so the bar shows the new energy.
// barEnabled_ keeps its value, as the closed bar refuses touches itself.
void WTeachHud::_onFly() {
    WHero* hero = own();
    if (!hero || hero->flyCooldown >= 1) return;
    hero->flyCooldown = 2;
    hero->isFly = true;
    hero->energy = std::max(0.0f, hero->energy - kFlyEnergy);
    updateHud();
    closeBar();
    killCurrentDialog();
    enableFly(false);
}

// The running flag is cleared before the island opens. The finish message goes out only if the
// novice tasks are loaded; without them the island opens all the same.
void WTeachHud::_onSkip() {
    kvt_global& g = WKVT_GLOBAL;
    g.teachRunning = false;
    pq::navigation().island.open();
    if (TaskTiroTaskOk* tasks = g.account.noviceTasks.get()) tasks->sendFinish(kTutorialRow);
}

void WTeachHud::onEndBattle() {
    pq::navigation().island.open();
}
