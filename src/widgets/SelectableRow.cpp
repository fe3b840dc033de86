/*
 * Swaps a row's two background pictures as the menu item is selected and unselected; either
 * picture may be missing, and the other still follows the state.
 */
#include "widgets/SelectableRow.h"

#include "ui/Pictures.h"

void SelectableRow::buildBackgrounds(std::string_view normal, std::string_view chosen) {
    normal_ = pq::plistSprite(normal);
    if (normal_) {
        setContentSize(normal_->contentSize());
        addChild(normal_);
    }
    // The size is read after the normal picture has set it, so both pictures share the row's
    // centre.
    const eng::Size size = contentSize();
    const eng::Vec2 middle(size.width / 2, size.height / 2);
    if (normal_) normal_->setPosition(middle);
    chosen_ = pq::plistSprite(chosen);
    if (chosen_) {
        chosen_->setPosition(middle);
        chosen_->setVisible(false);
        addChild(chosen_);
    }
}

void SelectableRow::selected() {
    eng::MenuItem::selected();
    if (chosen_) chosen_->setVisible(true);
    if (normal_) normal_->setVisible(false);
}

void SelectableRow::unselected() {
    eng::MenuItem::unselected();
    if (chosen_) chosen_->setVisible(false);
    if (normal_) normal_->setVisible(true);
}
