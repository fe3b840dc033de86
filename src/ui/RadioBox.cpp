/*
 * Lays out a popup with a description and a radio menu in the constructor and finds both again by
 * tag. Option texts are only collected in `options_` at first; onEnter turns them into lines, so
 * options and the preselected index are set before the box enters the stage. Touching a line
 * stores its tag in `selected_`, and OK passes that index to the registered callback.
 */
#include "ui/RadioBox.h"

#include "core/kvt_global.h"
#include "ui/RadioMenuItems.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UiState.h"

namespace {
constexpr eng::Color3B kDescriptionColour{255, 255, 0};
constexpr float kDescriptionTopGap = 20, kMenuX = 100, kMenuBelowDescription = 250;
} // namespace

eng::Ptr<RadioBox> RadioBox::node() {
    return eng::Ptr<RadioBox>::adopt(new RadioBox());
}

RadioBox::RadioBox() {
    setIsTouchEnabled(true, true);
    const float scale = pq::ui::contentScale();
    const eng::Size board = background() ? background()->contentSize() : contentSize();
    auto description = eng::Label::create(WKVT_GLOBAL.getClientText("E_SELECT_UNPUNCH_TYPE"),
                                          "Helvetica", scale == 2 ? 20 : 40);
    description->setAnchorPoint(eng::Vec2(0.5f, 1));
    // Layout distances are divided by the content scale: at scale 2 the top gap of 20 becomes 10,
    // and the menu sits 125 below the description instead of 250.
    const float descriptionY = board.height - kDescriptionTopGap / scale;
    description->setPosition(board.width * 0.5f, descriptionY);
    description->setColor(kDescriptionColour);
    addChild(description, 0, kDescriptionTag);

    auto menu = RadioGroupMenu::node();
    menu->scrollEnabled = false;
    menu->setIsEnableClip(false);
    const eng::Size size(board.width, contentSize().height);
    menu->setContentSize(size);
    menu->setPosition(kMenuX / scale, descriptionY - kMenuBelowDescription / scale);
    menu->setClipPosition(eng::Vec2(-size.width * 0.5f, -size.height * 0.5f));
    menu->setClipContentSize(size);
    addChild(menu, 0, kMenuTag);
}

RadioGroupMenu* RadioBox::optionMenu() const {
    return static_cast<RadioGroupMenu*>(childByTag(kMenuTag));
}

eng::Label* RadioBox::getDesLabel() const {
    return static_cast<eng::Label*>(childByTag(kDescriptionTag));
}

void RadioBox::setDesString(std::string_view text) {
    getDesLabel()->setString(text);
}

void RadioBox::clearOption() {
    // Texts and lines go together: onEnter starts at the menu's child count, so leftover lines
    // would make it skip new options. `selected_` keeps its value.
    options_.clear();
    optionMenu()->removeAllChildren();
}

void RadioBox::registerOKCallback(OkCallback callback, void* user) {
    okCallback_ = std::move(callback);
    user_ = user;
}

void RadioBox::onEnter() {
    RadioGroupMenu* menu = optionMenu();
    // Entering again shows only the options added since.
    for (size_t i = menu->childCount(); i < options_.size(); ++i) {
        auto line = RadioMenuItemBuy::itemWithTarget(
            [this](eng::MenuItem* item) { onSelectCallback(item); });
        line->setAnchorPoint(eng::Vec2(0, 0.5f));
        line->setString(options_[i]);
        // The tag is the option's index, which onSelectCallback reads back as the selection.
        menu->addChild(line, 0, int(i));
    }
    menu->alignItemsVerticallyWithPadding(kOptionGap / pq::ui::contentScale(), false);
    if (auto* chosen = dynamic_cast<eng::MenuItem*>(menu->childAt(size_t(selected_))))
        chosen->selected();
    UI_PushSceneFrame::onEnter();
}

void RadioBox::onSelectCallback(eng::MenuItem* item) {
    selected_ = item->tag();
}

void RadioBox::onOk() {
    // The callback runs before the base class handles OK, and it is optional.
    if (okCallback_) okCallback_(user_, selected_, 0, 0);
    UI_PushSceneFrame::onOk();
}
