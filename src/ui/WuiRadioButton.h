#pragma once
/// A stand-alone check box: a picture item and a text beside it. Touching the item flips its
/// enabled flag; the disabled picture is the ticked one, so disabled means ticked.
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"

#include <string_view>

namespace pq {
/// A node's rectangle in its parent: its position and content size, moved back by its scaled
/// size when it is positioned by its anchor point.
eng::Rect nodeRect(const eng::Node* node);
} // namespace pq

class WuiRadioButton : public eng::Layer {
public:
    static eng::Ptr<WuiRadioButton> node();
    /// The check's pictures: normal, and ticked (also shown while disabled).
    virtual void setRadioCheck(std::string_view normal, std::string_view selected);
    /// Rebuilds the text beside the check; the box takes the size of both.
    virtual void setRadioText(std::string_view text, std::string_view font, float size);
    bool isChecked() const { return !check_->isEnabled(); }
    eng::MenuItemSprite* check() const { return check_.get(); }
    eng::Label* label() const { return label_.get(); }
    void touchesBegan(const eng::TouchSet& touches) override;
    std::string describe() const override { return "WuiRadioButton"; }

protected:
    WuiRadioButton();
    eng::Ptr<eng::MenuItemSprite> check_;
    eng::Ptr<eng::Label> label_;
};
