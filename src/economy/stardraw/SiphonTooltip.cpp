/*
 * Builds a dialog box with a line or two of text, an optional icon, a close button and up to two
 * answer buttons, and reports the chosen code to its owner once. createTipsBox stores the
 * parameters and then calls build, which places the buttons and leaves the words to layoutTexts.
 * Every button ends in press, which starts the exit animation and calls the answer if the owner is
 * still alive. The caller has to add the returned box to a parent.
 */
#include "economy/stardraw/SiphonTooltip.h"

#include "core/WMusic.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "ui/WuiWindowActionContrlor.h"

#include <algorithm>
#include <vector>

using namespace eng;

namespace {
constexpr const char* kBackground = "gameResources/ui/common/dialog_bg.png";
constexpr const char* kFont = "Helvetica";
constexpr Color3B kBlack{0, 0, 0};
constexpr int kSound = 3;
constexpr float kCloseInset = 40, kButtonGap = 20, kButtonLift = 40, kRowGap = 5;
constexpr float kExitScale = 1.2f, kExitTime = 0.2f;
} // namespace

SiphonTooltip::Buttons SiphonTooltip::Buttons::of(const std::string& stem) {
    return {pq::stemPicture(stem), pq::stemPicture(stem, "_sel"), pq::stemPicture(stem, "_not")};
}

Ptr<SiphonTooltip> SiphonTooltip::createTipsBox(const std::string& text1, const std::string& text2,
                                                const std::string& icon, int layout,
                                                const Buttons& left, const Buttons& right,
                                                pq::WeakLifeline owner, Answer answer) {
    Ptr<SiphonTooltip> box = Ptr<SiphonTooltip>::adopt(new SiphonTooltip());
    box->text1_ = text1;
    box->text2_ = text2;
    box->icon_ = icon;
    box->layout_ = layout;
    box->left_ = left;
    box->right_ = right;
    // Held weakly, so an open box does not keep its owner alive; press checks it before answering.
    box->owner_ = std::move(owner);
    box->answer_ = std::move(answer);
    // Has to follow the assignments, because the layout, texts and button pictures are read here.
    box->build();
    return box;
}

void SiphonTooltip::build() {
    const Size win = Director::instance().winSize();
    Ptr<Node> background = pq::plistSprite(kBackground);
    // Without the background picture the box still gets a size, from which all positions below are
    // worked out.
    const Size size = background ? background->contentSize() : Size(560, 320);
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setPositionAtAnchor(true);
    setPosition(Vec2(win.width / 2, win.height / 2));
    if (background) {
        background->setPosition(Vec2(size.width / 2, size.height / 2));
        addChild(background, 0);
    }
    Ptr<Menu> menu = Menu::create();
    menu->setPosition(Vec2(0, 0));
    addChild(menu, 3);
    // A plain pointer on purpose: the box owns the menu and its items, so a counted pointer in
    // their callbacks would form a cycle and the box would never be freed.
    SiphonTooltip* self = this;
    if (Ptr<MenuItemSprite> close =
            pq::stemItem(pq::kCloseStem, true, [self](MenuItem*) { self->press(kClose); })) {
        pq::enlargeCloseForJapanese(close.get());
        close->setPosition(Vec2(size.width - kCloseInset, size.height - kCloseInset));
        menu->addChild(close);
    }
    // A side without pictures is left out, yet the other keeps its code: a lone right button sits
    // in the middle and still answers kRight.
    std::vector<std::pair<const Buttons*, int>> buttons;
    if (!left_.empty()) buttons.push_back({&left_, kLeft});
    if (!right_.empty()) buttons.push_back({&right_, kRight});
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& [pictures, code] = buttons[i];
        const int answer = code;
        Ptr<MenuItemSprite> item =
            pq::plistItem(pictures->normal, pictures->selected, pictures->disabled,
                          [self, answer](MenuItem*) { self->press(answer); });
        if (!item) continue;
        const float w = item->contentSize().width;
        const float h = item->contentSize().height;
        float x = size.width / 2;
        // In a box 560 wide, two buttons of width 120 are centred at 200 and 360, which leaves
        // twice kButtonGap, 40, between their edges.
        if (buttons.size() == 2) x += i == 0 ? -(kButtonGap + w / 2) : kButtonGap + w / 2;
        item->setPosition(Vec2(x, kButtonLift + h / 2));
        menu->addChild(item);
    }
    layoutTexts();
}

void SiphonTooltip::layoutTexts() {
    const Size size = contentSize();
    // This layout wraps text1_ across the box and uses neither text2_ nor the icon.
    if (layout_ == kTextOnly) {
        Ptr<Label> text = Label::create(text1_, kFont, pq::ui::doubledFontSize(16),
                                        Size(size.width - 20, 0), TextAlign::Center);
        text->setColor(kBlack);
        text->setPosition(Vec2(size.width / 2, size.height / 2 + 20));
        addChild(text, 2);
        return;
    }
    const float fontSize = pq::ui::doubledFontSize(pq::ui::language() == "en" ? 12 : 14);
    auto label = [&](const std::string& words) {
        Ptr<Label> made = Label::create(words, kFont, fontSize);
        made->setColor(kBlack);
        return made;
    };
    Ptr<Node> first = label(text1_), second = label(text2_);
    Ptr<Node> icon = icon_.empty() ? nullptr : pq::plistSprite(icon_);
    std::vector<Ptr<Node>> row;
    switch (layout_) {
    case kIconFirstSecond: row = {icon, first, second}; break;
    case kFirstIconSecond: row = {first, icon, second}; break;
    // Here the second text stays out of the row; it is added below only for kIconFirstOverSecond.
    default: row = {icon, first}; break;
    }
    // An icon that is not named or has no picture is null; dropping it closes the row up without a
    // stray gap.
    std::erase(row, nullptr);
    float width = 0, height = 0;
    for (const Ptr<Node>& piece : row) {
        width += piece->contentSize().width;
        height = std::max(height, piece->contentSize().height);
    }
    // Gaps lie between pieces only. Widths 30, 100 and 60 make 200 with two gaps; in a box 560
    // wide the pieces start at 180, 215 and 320.
    width += kRowGap * float(row.size() > 0 ? row.size() - 1 : 0);
    const bool twoLines = layout_ == kIconFirstOverSecond;
    const float y = size.height / 2 + (twoLines ? 45 : 25);
    float x = size.width / 2 - width / 2;
    for (const Ptr<Node>& piece : row) {
        piece->setAnchorPoint(Vec2(0, 0.5f));
        piece->setPosition(Vec2(x, y));
        addChild(piece, 2);
        x += piece->contentSize().width + kRowGap;
    }
    if (twoLines) {
        // The second line hangs from the row's tallest piece: in a box 320 high with a row of 40,
        // the row is at 205 and this text at 165.
        second->setPosition(Vec2(size.width / 2, y - height / 2 - 20));
        addChild(second, 2);
    }
}

void SiphonTooltip::onEnter() {
    // Before the box's own menus take the stage, so that they are asked first and the box
    // swallows only the touches they leave.
    setIsTouchEnabled(true, true);
    WuiLayer::onEnter();
    // The box starts at nothing, and the enter action has to scale it up.
    setScale(0);
    runAction(WuiWindowActionContrlor::enterBounce());
}

void SiphonTooltip::press(int code) {
    // The buttons stay on screen during the exit, so a second tap within those 0.2 seconds must
    // not answer again.
    if (answered_) return;
    answered_ = true;
    WMusic::shareMusic().PlaySound(kSound, false);
    // Keeps the box alive through the exit, even if the owner drops its own reference while
    // handling the answer.
    Ptr<SiphonTooltip> self(this);
    // The box goes at the end of its exit; the owner hears at once.
    runAction(Sequence::create({ScaleTo::create(kExitTime, kExitScale),
                                CallFunc::create([self] { self->removeFromParent(true); })}));
    // Closing counts as an answer too: the owner receives kClose. The callback may be empty, and
    // it is skipped once the owner is gone.
    if (answer_ && pq::alive(owner_)) answer_(code);
}
