/*
 * Builds the check box once in init() and keeps one flag, `selected_`, in step with the tick's
 * visibility. A tap reaches _onSelected(), which flips the flag through setIsSelected() and then
 * writes the new state to WMusic; a direct call of setIsSelected() ends at the picture.
 */
#include "hub/SelectNode.h"

#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

using namespace eng;

namespace {
constexpr Color3B kCaptionColour{0, 0, 0};
constexpr Vec2 kCaptionAt{80, 20}, kJapaneseCaptionAt{80, 10};
/// Portuguese captions are longer: a smaller size.
constexpr float kPortugueseSize = 16, kOtherSize = 20;
} // namespace

Ptr<SelectNode> SelectNode::node() {
    auto item = Ptr<SelectNode>::adopt(new SelectNode());
    if (!item->init()) return nullptr;
    return item;
}

bool SelectNode::init() {
    Ptr<Node> normal = pq::plistSprite(kBox);
    if (!normal) return false;
    setNormalImage(normal);
    setSelectedImage(pq::plistSprite(kBox));
    setDisabledImage(pq::plistSprite(kBox));
    setCallback([this](MenuItem* sender) { _onSelected(sender); });

    const std::string& language = WKVT_GLOBAL.language;
    const float size = pq::ui::doubledFontSize(language == "pt" ? kPortugueseSize : kOtherSize);
    caption_ = Label::create("", "Helvetica", size);
    caption_->setColor(kCaptionColour);
    caption_->setAnchorPoint(Vec2(0, 0));
    caption_->setPosition(language == "ja" ? kJapaneseCaptionAt : kCaptionAt);
    addChild(caption_);

    tick_ = pq::plistSprite(kTick);
    // An empty node stands in for a missing tick picture, so setIsSelected() can use `tick_`
    // without a null test.
    if (!tick_) tick_ = Node::create();
    tick_->setAnchorPoint(Vec2(0, 0));
    tick_->setVisible(false);
    addChild(tick_);
    return true;
}

void SelectNode::setName(const std::string& name) {
    caption_->setString(name);
}

void SelectNode::setIsSelected(bool selected) {
    selected_ = selected;
    tick_->setVisible(selected);
}

void SelectNode::_onSelected(MenuItem*) {
    setIsSelected(!selected_);
    // The tag is read at the tap, not in init(), so the owner can set it after node() returns.
    if (tag() == kMusicTag)
        WMusic::shareMusic().SetBackGroundMusicOpen(selected_);
    else
        WMusic::shareMusic().SetSoundOpen(selected_);
}
