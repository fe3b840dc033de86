#include "widgets/TaskItem.h"

#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

namespace {
constexpr const char* kFont = "Helvetica";
constexpr float kNameSize = 12;
/// The room the name leaves at either end of the row.
constexpr float kNameInset = 12;
/// A box this many times the font size tall holds one line, never two.
constexpr float kOneLine = 1.5f;
constexpr eng::Color3B kNameColour{52, 21, 1};
constexpr float kBadgeRise = 20;
/// The guided tour's stage in which rows show no badge.
constexpr int kGuideStageWithoutBadges = 2;
constexpr const char* kBadges[TaskItem::kStatusCount] = {
    "gameResources/ui/task/Task_New.png", "gameResources/ui/task/Task_HasTake.png",
    "gameResources/ui/task/Task_Finish.png", "gameResources/ui/task/Task_HasTake.png"};
} // namespace

eng::Ptr<TaskItem> TaskItem::itemWithTarget(Callback callback) {
    auto item = eng::Ptr<TaskItem>::adopt(new TaskItem());
    item->setCallback(std::move(callback));
    item->build();
    return item;
}

void TaskItem::build() {
    buildBackgrounds("gameResources/ui/task/Take_Item_Nor.png",
                     "gameResources/ui/task/Take_Item_Sel.png");
    const eng::Size size = contentSize();
    const eng::Vec2 middle(size.width / 2, size.height / 2);
    // The name is cut to its width first; a text that is still too wide for the row (a
    // longer language) shrinks, then ends in an ellipsis, on one line inside it.
    const float nameSize = pq::ui::doubledFontSize(kNameSize);
    name_ = eng::Label::create("", kFont, nameSize,
                               eng::Size(size.width - 2 * kNameInset, nameSize * kOneLine),
                               eng::TextAlign::Center, eng::VerticalAlign::Center);
    name_->setColor(kNameColour);
    name_->setPosition(middle);
    addChild(name_, 1);
    for (int status = 0; status < kStatusCount; ++status) {
        badges_[status] = pq::plistSprite(kBadges[status]);
        if (!badges_[status]) continue;
        badges_[status]->setAnchorPoint(eng::Vec2(0, 1));
        badges_[status]->setPosition(eng::Vec2(0, size.height + kBadgeRise));
        badges_[status]->setVisible(false);
        addChild(badges_[status], 2);
    }
}

void TaskItem::setString(const std::string& text) {
    name_->setString(WUtil::getLimitedString(text, kNameLimit));
}

const std::string& TaskItem::text() const {
    return name_->string();
}

void TaskItem::setTaskStatus(int status) {
    for (auto& badge : badges_)
        if (badge) badge->setVisible(false);
    const kvt_global& g = WKVT_GLOBAL;
    if (g.teachRunning && g.teachStep == kGuideStageWithoutBadges) return;
    if (status == 1 || status < 0 || status >= kStatusCount) return;
    if (badges_[status]) badges_[status]->setVisible(true);
}

int TaskItem::shownBadge() const {
    for (int status = 0; status < kStatusCount; ++status)
        if (badges_[status] && badges_[status]->isVisible()) return status;
    return -1;
}
