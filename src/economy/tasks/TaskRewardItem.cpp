/*
 * Builds one reward row completely before handing it out: itemWithTarget stores the press
 * callback, then build makes the backgrounds, the icon frame and the text label. The setters only
 * fill these pieces, so a row must come from itemWithTarget.
 */
#include "economy/tasks/TaskRewardItem.h"

#include "core/WUtil.h"
#include "engine/Label.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

namespace {
constexpr const char* kFont = "Helvetica";
constexpr float kTextSize = 14;
constexpr eng::Color3B kTextColour{52, 21, 1};
constexpr float kFrameX = 20, kTextGap = 2, kTextCut = 40, kTextHeight = 42;
} // namespace

eng::Ptr<TaskRewardItem> TaskRewardItem::itemWithTarget(Callback callback) {
    auto item = eng::Ptr<TaskRewardItem>::adopt(new TaskRewardItem());
    item->setCallback(std::move(callback));
    item->build();
    return item;
}

void TaskRewardItem::build() {
    buildBackgrounds("gameResources/ui/task/award_nor.png", "gameResources/ui/task/award_sel.png");
    const eng::Size size = contentSize();
    float frameWidth = 0;
    frame_ = pq::plistSprite("gameResources/ui/task/Item_icon_bg.png");
    if (frame_) {
        frame_->setAnchorPoint(eng::Vec2(0, 0.5f));
        frame_->setPosition(eng::Vec2(kFrameX, size.height / 2));
        addChild(frame_, 1);
        frameWidth = frame_->contentSize().width;
    }
    // The text box takes the width left beside the frame: a row 300 wide with a 60 wide frame
    // gives 300 - 60 - 40 = 200. Without a frame picture the text starts further left and is
    // wider.
    label_ = eng::Label::create(
        "", kFont, pq::ui::doubledFontSize(kTextSize),
        eng::Size(size.width - frameWidth - kTextCut, pq::ui::doubledFontSize(kTextHeight)),
        eng::TextAlign::Left, eng::VerticalAlign::Center);
    label_->setAnchorPoint(eng::Vec2(0, 0.5f));
    label_->setColor(kTextColour);
    label_->setPosition(eng::Vec2(kFrameX + frameWidth + kTextGap, size.height / 2));
    addChild(label_, 1);
}

void TaskRewardItem::setIcon(const std::string& name) {
    // The old icon leaves first, so repeated calls never stack pictures. The new one is centred in
    // the frame's own coordinates because it becomes the frame's child.
    if (icon_) icon_->removeFromParent(true);
    icon_ = pq::plistSprite(WUtil::GetAllFilePath("gameResources/" + name));
    if (!icon_ || !frame_) return;
    const eng::Size box = frame_->contentSize();
    icon_->setPosition(eng::Vec2(box.width / 2, box.height / 2));
    frame_->addChild(icon_);
}

void TaskRewardItem::setString(const std::string& text) {
    label_->setString(text);
}

const std::string& TaskRewardItem::text() const {
    return label_->string();
}
