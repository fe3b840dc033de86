/*
 * Builds the rows of the pet list and the cards of the pet entry. A row takes its size from its
 * background before anything else is added, because the icon and the lock are placed by that size.
 * A press reaches selected, which shows the frame and passes the tag to the screen's hook; the
 * select callback is handed to the menu item itself. A card is built in one pass and fails only
 * when its background is missing.
 */
#include "pets/PetItem.h"

#include "core/WUtil.h"
#include "engine/Menu.h"
#include "pets/PetDrawing.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"
#include "ui/WuiLayer.h"

using namespace eng;

namespace {
constexpr int kNameLimit = 8;
const Color3B kNameColour{52, 21, 1};
const Color3B kSecondColour{77, 42, 10};
const Color3B kCardText{61, 17, 0};
} // namespace

// ---------------------------------------------------------------------------------------------
// A row of the list

Ptr<PetItem> PetItem::itemWithTarget(Callback select, int tag, Hook hook) {
    auto item = Ptr<PetItem>::adopt(new PetItem());
    // This tag identifies the row to the screen: the hook receives it, and the select callback can
    // read it from its sender.
    item->setTag(tag);
    item->setCallback(std::move(select));
    item->InitData(tag);
    item->hook_ = std::move(hook);
    return item;
}

void PetItem::InitData(int) {
    setPosition(Vec2(0, 0));
    auto normal = UI_BackgroundLayer::node();
    // The row is as large as its background. In a row 110 high, setIcon puts the icon's centre at
    // 55.
    setContentSize(normal->setBackGround(kBackground));
    normal_ = normal;
    addChild(normal_, 0);
    auto pressed = UI_BackgroundLayer::node(kPressed);
    pressed->setVisible(false);
    pressed_ = pressed;
    addChild(pressed_, 0);
    // The frame starts hidden and lies above the icon and the texts. It may be null, which is why
    // each later use tests it.
    frame_ = pq::plistSprite(kFrame);
    if (frame_) {
        frame_->setAnchorPoint(Vec2(0, 0));
        frame_->setPosition(Vec2(0, 0));
        frame_->setVisible(false);
        addChild(frame_, 3);
    }
}

void PetItem::setText1(const std::string& name) {
    // The old label is taken off first, so the name can be set again without two texts
    // overlapping.
    if (name_) name_->removeFromParent();
    name_ = pq::pets::label(WUtil::getLimitedString(name, kNameLimit), 26, kNameColour,
                            Vec2(0, 0.5f), Vec2(135, 80));
    addChild(name_, 2);
}

void PetItem::setText2(const std::string& text) {
    if (second_) second_->removeFromParent();
    second_ = pq::pets::label(text, 30, kSecondColour, Vec2(0, 0.5f), Vec2(125, 35));
    addChild(second_, 2);
}

void PetItem::setIcon(const std::string& path) {
    // The old icon goes before the new path is checked, so an empty or rejected path leaves the
    // row with no icon.
    if (icon_) icon_->removeFromParent();
    const std::string picture = pq::pets::serverPicture(path);
    icon_ = picture.empty() ? nullptr : pq::plistSprite(picture);
    if (!icon_) return;
    icon_->setAnchorPoint(Vec2(0.5f, 0.5f));
    icon_->setPosition(Vec2(60, contentSize().height / 2));
    icon_->setScale(0.8f);
    addChild(icon_, 1);
}

// The row keeps no pointer to the lock, so each call adds another picture; call it once for a row.
void PetItem::setIsLocked(const std::string& picturePath) {
    pq::pets::place(this, picturePath, Vec2(0.5f, 0.5f),
                    Vec2(contentSize().width / 2, contentSize().height / 2), 2);
}

void PetItem::addLevelSign(int level, float scale) {
    // Two digits start further right than one: level 9 is placed at x 85 and level 10 at x 100.
    pq::pets::levelDigits(this, level > 9 ? Vec2(100, 30) : Vec2(85, 30), level, scale);
}

void PetItem::setIsOnSplash(bool on) {
    // The base class versions are named on purpose to pass by this class's overrides: the frame is
    // not shown and the hook does not run.
    on ? MenuItem::selected() : MenuItem::unselected();
    if (pressed_) pressed_->setVisible(on);
}

void PetItem::removeFrame() {
    if (frame_) frame_->setVisible(false);
}

bool PetItem::frameShown() const {
    return frame_ && frame_->isVisible();
}

void PetItem::selected() {
    MenuItem::selected();
    if (frame_) frame_->setVisible(true);
    if (normal_) normal_->setVisible(true);
    if (pressed_) pressed_->setVisible(false);
    // The hook runs last, when this row's frame is already on, so a hook that clears frames must
    // spare the row with this tag.
    if (hook_) hook_(tag());
}

// The frame is left on, so the row stays marked after the press ends; only removeFrame turns it
// off.
void PetItem::unselected() {
    MenuItem::unselected();
    if (normal_) normal_->setVisible(true);
    if (pressed_) pressed_->setVisible(false);
}

// ---------------------------------------------------------------------------------------------
// A card of the entry

Ptr<PetItemBase> PetItemBase::petItemBaseWithFile(const std::string& background,
                                                  const std::string& picture,
                                                  const std::string& title, const std::string& name,
                                                  const std::string& description, int tag,
                                                  bool enabled, std::function<void(int)> enter) {
    auto card = Ptr<PetItemBase>::adopt(new PetItemBase());
    if (!card->initPetItemBaseWithFile(background, picture, title, name, description, tag, enabled,
                                       std::move(enter)))
        return nullptr;
    return card;
}

PetItemBase::~PetItemBase() {
    pq::purgeUnusedPictures();
}

bool PetItemBase::initPetItemBaseWithFile(const std::string& background, const std::string& picture,
                                          const std::string& title, const std::string& name,
                                          const std::string& description, int tag, bool enabled,
                                          std::function<void(int)> enter) {
    setPositionAtAnchor(true);
    Ptr<Node> back = pq::plistSprite(background);
    // The background is the one picture a card cannot do without, since its size sets the layout.
    // Other pictures may be missing and are then left out.
    if (!back) return false;
    back->setAnchorPoint(Vec2(0, 0));
    back->setPosition(Vec2(0, 0));
    addChild(back, 0);
    const Size size = back->contentSize();
    setContentSize(size);
    Node* face =
        pq::pets::place(this, picture, Vec2(0.5f, 1), Vec2(size.width / 2, size.height - 60));
    pq::pets::place(this, title, Vec2(0, 1), Vec2(20, size.height), 1);
    addChild(pq::pets::label(name, 28, kCardText, Vec2(0, 1), Vec2(40, 250)), 1);
    // Font and text box are both divided by the content scale: a card 480 wide at scale 2 gets a
    // box 200 wide and 72 high.
    const float scale = pq::ui::contentScale();
    auto text = Label::create(description, pq::pets::kFont, 24 / scale,
                              Size(size.width / scale - 80 / scale, 144 / scale), TextAlign::Left);
    text->setColor(kCardText);
    text->setAnchorPoint(Vec2(0.5f, 1));
    text->setPosition(Vec2(size.width / 2, 242));
    addChild(text, 1);
    setTag(tag);
    enabled_ = enabled;
    std::string normal = kEnter, selected = kEnterSelected;
    if (!enabled) {
        if (face) {
            // The picture hangs from its top edge, so half its height is taken off to reach its
            // middle: with the top at 340 and a height of 200, the lock sits at 240.
            const Vec2 at = face->position();
            pq::pets::place(this, kLock, Vec2(0.5f, 0.5f),
                            Vec2(at.x, at.y - face->contentSize().height / 2), 2);
        }
        normal = kLocked;
        selected = kLockedSelected;
    }
    // A locked card differs only in its pictures; its button still calls enter with the tag, so
    // the function passed in must handle closed entries itself.
    button_ = pq::plistItem(normal, selected, {}, [tag, enter](MenuItem*) {
        if (enter) enter(tag);
    });
    // A card without a button still counts as built, so button() can return null.
    if (button_) {
        button_->setTag(tag);
        auto menu = Menu::create({button_});
        menu->setPosition(Vec2(size.width / 2, 70));
        menu->setContentSize(button_->contentSize());
        addChild(menu, 1);
    }
    return true;
}
