/*
 * Shows three currency counts beside their icons and keeps them equal to the account's record
 * while the widget is on stage. The setters store each number together with its text, and `update`
 * compares the stored numbers with the record to find changes. `placeCounts` derives the label
 * positions from the icons, so it has to run again after an icon moves or the first icon gives way
 * to the animated button.
 */
#include "widgets/PlayerMoney.h"

#include "base/Format.h"
#include "core/Navigation.h"
#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Menu.h"
#include "protocol/account/AccountMessages.h"
#include "spritekit/WCharacter.h"
#include "ui/Pictures.h"

using namespace eng;

namespace {
constexpr float kFirstX = 20, kSecondX = 220, kThirdX = 420;
constexpr float kCountFont = 24;
// A fixed box keeps a count's left edge in place while its digits grow to the right.
constexpr Size kCountBox{120, 24};
constexpr float kTicksFrameDelay = 0.2f;
constexpr float kTicksCountDrop = 5;

Ptr<Label> countLabel() {
    auto label = Label::create("0", "Helvetica", kCountFont, kCountBox, TextAlign::Left,
                               VerticalAlign::Center);
    label->setAnchorPoint(Vec2(0, 0.5f));
    return label;
}

Ptr<Node> icon(const char* picture, float x) {
    Ptr<Node> sprite = pq::plistSprite(picture);
    if (!sprite) sprite = Node::create();
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setPosition(Vec2(x, 0));
    return sprite;
}

/// Where a count stands beside its icon: right of the icon's centre by half its width and up
/// by half the height.
Vec2 besideIcon(const Node* icon, float height) {
    return icon->position() + Vec2(icon->contentSize().width / 2, height / 2);
}
} // namespace

Ptr<PlayerMoney> PlayerMoney::node() {
    auto widget = Ptr<PlayerMoney>::adopt(new PlayerMoney());
    if (!widget->init()) return nullptr;
    return widget;
}

bool PlayerMoney::init() {
    setContentSize(Size(WUtil::GetWindowSize().width, kHeight));
    ticksIcon_ = icon(kTicksIcon, kFirstX);
    goldIcon_ = icon(kGoldIcon, kSecondX);
    medalIcon_ = icon(kMedalIcon, kThirdX);
    ticksLabel_ = countLabel();
    goldLabel_ = countLabel();
    medalLabel_ = countLabel();
    for (Node* n : std::initializer_list<Node*>{ticksIcon_, goldIcon_, medalIcon_, ticksLabel_,
                                                goldLabel_, medalLabel_})
        addChild(n);
    placeCounts();
    return true;
}

// Needs the icons and labels to exist. With the button present, the first count is placed from the
// sheet's frame constants, not from the menu node's content size: a menu at (20, 0) gives (95.5,
// 16).
void PlayerMoney::placeCounts() {
    Node* ticksAnchor = ticksMenu_ ? ticksMenu_.get() : ticksIcon_.get();
    if (ticksMenu_)
        ticksLabel_->setPosition(
            ticksMenu_->position() +
            Vec2(kTicksFrameWidth / 2, kTicksFrameHeight / 2 - kTicksCountDrop));
    else
        ticksLabel_->setPosition(besideIcon(ticksAnchor, ticksAnchor->contentSize().height));
    goldLabel_->setPosition(besideIcon(goldIcon_.get(), goldIcon_->contentSize().height));
    // The medal count rises by its own half height, not the icon's.
    medalLabel_->setPosition(besideIcon(medalIcon_.get(), medalLabel_->contentSize().height));
}

// Number and text change together, because `update` trusts the number to tell what the label
// shows. A value that differs from the record lasts only until the next `update`.
void PlayerMoney::setTicks(int n) {
    ticks_ = n;
    ticksLabel_->setString(itoa(n));
}

void PlayerMoney::setGolds(int n) {
    golds_ = n;
    goldLabel_->setString(itoa(n));
}

void PlayerMoney::setMedal(int n) {
    medals_ = n;
    medalLabel_->setString(itoa(n));
}

void PlayerMoney::ResetData() {
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    if (!role) return;
    setTicks(role->ticket);
    setGolds(role->gold);
    setMedal(role->badge);
}

// Hides the nodes and keeps them, so setters and repositioning still work on them.
void PlayerMoney::disableTicks() {
    ticksIcon_->setVisible(false);
    if (ticksMenu_) ticksMenu_->setVisible(false);
    ticksLabel_->setVisible(false);
}

void PlayerMoney::disableMedal() {
    medalIcon_->setVisible(false);
    medalLabel_->setVisible(false);
}

// A gap of 100 puts the icons at x 20, 220 and 390. The button, if there is one, moves with the
// first icon.
void PlayerMoney::resetPosition(int gap) {
    ticksIcon_->setPosition(Vec2(kFirstX, 0));
    if (ticksMenu_) ticksMenu_->setPosition(Vec2(kFirstX, 0));
    goldIcon_->setPosition(Vec2(kFirstX + 2 * float(gap), 0));
    medalIcon_->setPosition(Vec2(kFirstX + 4 * float(gap) - 30, 0));
    placeCounts();
}

void PlayerMoney::openTicksAnime() {
    // A second call does nothing, so only one button is ever built.
    if (ticksMenu_) return;
    const std::string sheet = WKVT_GLOBAL.getLocalResFile(kTicksSheet);
    // Called twice below because the normal and the pressed picture each need a node of their own;
    // a node can have only one parent.
    auto sheetCharacter = [&sheet]() -> Ptr<Node> {
        auto character = WCharacter::node();
        auto frames = WCharacter::AnimationWithFile(sheet, kTicksSheetFrames, int(kTicksFrameWidth),
                                                    int(kTicksFrameHeight), 0, 0, kTicksFrameDelay);
        character->AddAnimationToDict(0, frames.get());
        character->setAnimation(0);
        character->PlayRepeat();
        character->setContentSize(Size(kTicksFrameWidth, kTicksFrameHeight));
        return character;
    };
    auto item = MenuItemSprite::create(sheetCharacter().get(), sheetCharacter().get(), nullptr,
                                       [](MenuItem*) { pq::navigation().payLayer.open(); });
    item->setAnchorPoint(Vec2(1, 0.5f));
    auto menu = Menu::create({item});
    menu->setPosition(Vec2(kFirstX, 0));
    // The icon leaves the tree but `ticksIcon_` still holds it, so the methods that move or hide
    // it need no null test.
    removeChild(ticksIcon_.get());
    // Must be set before `placeCounts`, which chooses its branch by this member.
    ticksMenu_ = menu;
    addChild(menu);
    placeCounts();
}

void PlayerMoney::onEnter() {
    Layer::onEnter();
    setTouchEnabled(true);
    // Paired with `unscheduleUpdate` in `onExit`, so the comparison runs only while the widget is
    // on stage.
    scheduleUpdate();
}

void PlayerMoney::onExit() {
    unscheduleUpdate();
    Layer::onExit();
}

// Comparing first avoids setting label texts on frames without a change. The numbers start at 0
// and the labels at "0", so the two agree from the beginning.
void PlayerMoney::update(float) {
    const auto* role = WKVT_GLOBAL.account.actorInfo.get();
    if (!role) return;
    if (role->ticket != ticks_) setTicks(role->ticket);
    if (role->gold != golds_) setGolds(role->gold);
    if (role->badge != medals_) setMedal(role->badge);
}
