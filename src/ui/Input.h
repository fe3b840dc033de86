#pragma once
/// The one-line text input of every screen: a touch layer holding a text field, which takes
/// the focus when tapped, and the keyboard handling of its base: while the soft keyboard
/// covers the field, the field or a node the screen chooses (usually the whole panel) is moved
/// up to the keyboard's top, and back home when the keyboard hides.
#include "engine/ImeDispatcher.h"
#include "ui/WuiLayer.h"
#include "ui/WuiTextFieldTTF.h"

#include <optional>

namespace pq {

/// The node an input moves out of the keyboard's way, usually one of its ancestors, which hold
/// the input: such a node is not held back (that would be a cycle) and is used only while the
/// input still stands below it. Any other node is held.
class MoveNodeLink {
public:
    void set(eng::Node* node, const eng::Node* owner);
    /// The node, or null when there is none or it may be gone.
    eng::Node* get(const eng::Node* owner);
    /// Drops the hold on a node that has since become an ancestor.
    void settle(const eng::Node* owner);

private:
    eng::Node* node_ = nullptr;
    eng::Ptr<eng::Node> held_;
};

} // namespace pq

class KeyboardNotificationLayer : public WuiLayer, public eng::ImeDelegate {
public:
    /// Tag of the move that lifts the node above the keyboard.
    static constexpr int kLiftActionTag = 0x1fff2;
    /// Fields smaller than this are given a larger touch rectangle.
    static constexpr float kMinTouchSize = 88;

    /// The node moved out of the keyboard's way; its position now is its home.
    void setMoveNode(eng::Node* node);
    eng::Node* moveNode() { return moveNode_.get(this); }
    eng::Vec2 moveNodeHome() const { return moveNodeHome_; }
    WuiTextFieldTTF* textField() const { return textField_.get(); }
    bool isTracking() const { return tracking_; }
    float raised() const { return raised_; }

    /// The touch rectangle in the layer's space: its content, enlarged to the left and
    /// downwards when smaller than 88 points.
    eng::Rect getRect() const;
    /// A short description of the input, for whoever lists the layers.
    virtual std::string subtitle() const = 0;
    /// Told whether a tap on the field ended inside it.
    virtual void onClickTrackNode(bool inside) = 0;

    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void keyboardWillShow(const eng::KeyboardNotification& info) override;
    void keyboardWillHide(const eng::KeyboardNotification& info) override;
    void keyboardDidShow(const eng::KeyboardNotification& info) override;
    void keyboardDidHide(const eng::KeyboardNotification& info) override;
    void onEnter() override;
    void onExit() override;

protected:
    KeyboardNotificationLayer();
    /// Puts the moved node (or the field) back where it was before the keyboard came.
    void restore();
    /// The keyboard covers a lifted node only while it is raised.
    bool keyboardConcerned() const { return textField_ && (tracking_ || raised_ != 0); }

    pq::MoveNodeLink moveNode_;
    eng::Vec2 moveNodeHome_;
    bool homeSet_ = false;
    eng::Ptr<WuiTextFieldTTF> textField_;
    eng::Vec2 touchPoint_;
    bool tracking_ = false;
    float raised_ = 0;
};

class Input : public KeyboardNotificationLayer {
public:
    static constexpr const char* kPlaceholder = "Input here";

    static eng::Ptr<Input> create(float fontSize);

    /// Rebuilds the field over a background picture; nothing changes when it cannot be loaded.
    /// With `positionAsGiven` false the field is a line of the font's height centred on the
    /// background.
    void setBackGround(std::string_view image, eng::TextAlign alignment, float fontSize,
                       bool positionAsGiven);
    void setString(std::string_view text);
    void setPlaceholder(std::string_view text);
    /// The typed text, never the placeholder.
    std::string getString() const;
    std::string getPlaceHolder() const;
    void setColorSpaceHolder(eng::Color3B colour);
    /// The colour of the typed text; a field rebuilt over a background keeps it.
    void setTextColor(eng::Color3B colour);
    void setKeyboardType(WuiTextField::UIKeyboardType type);
    void setReturnType(WuiTextField::UIReturnKeyType type);
    void setMaxCount(int count);
    float backgroundOffset() const { return backgroundOffset_; }

    using eng::Node::setPosition;
    /// Compensates the background's shift when the position is not taken as given.
    void setPosition(eng::Vec2 position) override;
    std::string subtitle() const override { return "text input"; }
    void onClickTrackNode(bool inside) override;
    std::string describe() const override { return "Input"; }

protected:
    explicit Input(float fontSize);
    /// Keeps the field at its own size after a text change.
    void keepFieldSize();

    float fontSize_;
    eng::Color3B placeholderColour_{128, 128, 128};
    std::optional<eng::Color3B> textColour_;
    float backgroundOffset_ = 0;
    bool positionAsGiven_ = true;
    eng::Size fieldSize_;
};
