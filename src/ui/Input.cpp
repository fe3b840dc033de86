/*
 * Runs a tappable text field and moves it, or a node chosen by the screen, clear of the soft
 * keyboard. A touch inside getRect turns tracking_ on, and its end starts the editing; the show
 * notice then works out the rise and adds it to raised_, and the hide notice puts the node back at
 * the home recorded while nothing was raised. The field can be rebuilt over a picture, so its
 * colours and size are kept in the layer and applied again. Set the background before the
 * position, because setPosition uses the offset computed with it.
 */
#include "ui/Input.h"

#include "base/Log.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "ui/Pictures.h"

#include <cmath>

namespace {

float contentScale() {
    return eng::Director::instance().contentScaleFactor();
}

/// The doubling of font sizes given for content scale 1.
float fontFactor() {
    return contentScale() == 2 ? 1 : 2;
}

} // namespace

namespace pq {

void MoveNodeLink::set(eng::Node* node, const eng::Node* owner) {
    node_ = node;
    held_ = node && !owner->isDescendantOf(node) ? node : nullptr;
}

// A held node is alive by the hold and is returned at once. One that is not held is looked for
// among the owner's ancestors at each call; when it is not there the link forgets it for good, so
// putting the owner back under it later does not revive the link.
eng::Node* MoveNodeLink::get(const eng::Node* owner) {
    if (!node_) return nullptr;
    if (held_) return node_;
    // Compares addresses only: the node is not touched unless it still holds the owner.
    if (owner->isDescendantOf(node_)) return node_;
    node_ = nullptr;
    return nullptr;
}

void MoveNodeLink::settle(const eng::Node* owner) {
    if (held_ && owner->isDescendantOf(node_)) held_ = nullptr;
}

} // namespace pq

// Keyboard handling ------------------------------------------------------------------------------

KeyboardNotificationLayer::KeyboardNotificationLayer() {
    setIsTouchEnabled(true);
}

void KeyboardNotificationLayer::setMoveNode(eng::Node* node) {
    moveNode_.set(node, this);
    homeSet_ = node != nullptr;
    if (node) moveNodeHome_ = node->position();
}

// At scale 1 a field 30 high lacks 58 of the 88, half of which is 29: the rectangle starts at -29
// and is 59 high, so its upper edge stays at 30. At scale 2 the limit is 44 against the doubled
// length, so a length of 20 lacks 4, which is 2 in layer units, and gets 1.
eng::Rect KeyboardNotificationLayer::getRect() const {
    const float s = contentScale();
    auto extra = [s](float length) {
        return length * s < kMinTouchSize / s ? std::trunc((kMinTouchSize / s - length * s) / s)
                                              : 0.0f;
    };
    const float w = contentSize_.width, h = contentSize_.height;
    const float halfW = std::trunc(extra(w) / 2), halfH = std::trunc(extra(h) / 2);
    return eng::Rect(-halfW, -halfH, w + halfW, h + halfH);
}

bool KeyboardNotificationLayer::touchBegan(eng::Touch* touch) {
    if (!textField_) return false;
    touchPoint_ = touch->location();
    if (getRect().contains(convertTouchToNodeSpace(touch))) {
        // Home is where the node stands at rest, never where the keyboard lifted it.
        if (eng::Node* node = moveNode(); node && raised_ == 0) {
            moveNodeHome_ = node->position();
            homeSet_ = true;
        }
        tracking_ = true;
        return true;
    }
    // With tracking_ off, a keyboard that opens after this tap does not move the field. A lift
    // already made is still undone, since keyboardConcerned also looks at raised_.
    touchPoint_ = eng::Vec2(-1, -1);
    onClickTrackNode(false);
    tracking_ = false;
    return false;
}

void KeyboardNotificationLayer::touchEnded(eng::Touch* touch) {
    if (!textField_ || !tracking_) return;
    onClickTrackNode(getRect().contains(convertTouchToNodeSpace(touch)));
}

void KeyboardNotificationLayer::keyboardWillShow(const eng::KeyboardNotification& info) {
    if (!textField_ || !tracking_) return;
    const eng::Vec2 field = convertToWorldSpace(textField_->position());
    const float keyboardTop = info.end.maxY();
    // Nothing moves when an unraised field already stands at or above the keyboard's top. Once
    // raised, each further change of the keyboard has to be followed, even a shrinking one, which
    // gives a negative rise.
    if (!(raised_ == 0 && field.y >= keyboardTop)) {
        // The first rise lifts the field to the keyboard's top, later ones follow the change
        // of the keyboard's top.
        float rise = keyboardTop - info.begin.maxY();
        if (raised_ == 0) rise -= field.y;
        const float height = textField_->contentSize().height;
        const float window = eng::Director::instance().winSize().height;
        // The field's upper edge stops at the window's: with a window of 320, a field at 100 and a
        // height of 30, a rise of 200 is cut to 190.
        if (field.y + height + rise >= window) rise = window - field.y - height;
        if (rise != 0) {
            eng::Node* node = moveNode();
            if (!node) node = textField_;
            auto lift =
                eng::MoveTo::create(info.duration * 0.5f, node->position() + eng::Vec2(0, rise));
            lift->setTag(kLiftActionTag);
            node->runAction(lift);
            raised_ += rise;
        }
    }
    tracking_ = true;
}

// Needs a field, which both callers check through keyboardConcerned. The lift is stopped before
// the position is set, or a move still running would carry the node up again. Without a usable
// node the field itself was lifted, and its home is the origin, where it is placed whenever it is
// built.
void KeyboardNotificationLayer::restore() {
    if (eng::Node* node = moveNode(); node && homeSet_) {
        node->stopActionByTag(kLiftActionTag);
        node->setPosition(moveNodeHome_);
    } else {
        textField_->stopActionByTag(kLiftActionTag);
        textField_->setPosition(0, 0);
    }
}

void KeyboardNotificationLayer::keyboardWillHide(const eng::KeyboardNotification&) {
    if (!keyboardConcerned()) return;
    restore();
    tracking_ = false;
    raised_ = 0;
}

void KeyboardNotificationLayer::keyboardDidShow(const eng::KeyboardNotification&) {}

void KeyboardNotificationLayer::keyboardDidHide(const eng::KeyboardNotification&) {
    // After keyboardWillHide both tracking_ and raised_ are clear, so this usually returns here.
    if (!keyboardConcerned()) return;
    restore();
    tracking_ = false;
}

void KeyboardNotificationLayer::onEnter() {
    WuiLayer::onEnter();
    // The move node may have been set before the input was added below it, and was then held. Now
    // that the ancestors are in place the hold is dropped, which would otherwise be a cycle.
    moveNode_.settle(this);
}

void KeyboardNotificationLayer::onExit() {
    // This ends all actions of the moved node, not only the lift, so an animation the screen runs
    // on that panel stops too.
    if (eng::Node* node = moveNode()) node->stopAllActions();
    if (textField_) {
        textField_->stopAllActions();
        textField_->detachWithIme();
    }
    WuiLayer::onExit();
}

// The input
// ------------------------------------------------------------------------------------------

Input::Input(float fontSize) : fontSize_(fontSize) {
    // A font size of 12 at scale 1 becomes 24, and the field 240 by 24.
    const float size = fontSize * fontFactor();
    textField_ = WuiTextFieldTTF::textFieldWithPlaceHolder(
        kPlaceholder, eng::Size(size * 10, size + 4 / contentScale()), eng::TextAlign::Left,
        "Helvetica", size);
    textField_->setAnchorPoint(eng::Vec2(0, 0));
    textField_->setPosition(0, 0);
    fieldSize_ = eng::Size(size * 10, size);
    textField_->setContentSize(fieldSize_);
    textField_->setPlaceholderColor(placeholderColour_);
    addChild(textField_);
    setContentSize(fieldSize_);
}

eng::Ptr<Input> Input::create(float fontSize) {
    return eng::Ptr<Input>::adopt(new Input(fontSize));
}

void Input::keepFieldSize() {
    textField_->setContentSize(fieldSize_);
}

void Input::setBackGround(std::string_view image, eng::TextAlign alignment, float fontSize,
                          bool positionAsGiven) {
    positionAsGiven_ = positionAsGiven;
    // The picture first: without it the field stays as it is.
    eng::Ptr<eng::Node> background = pq::plistSprite(image);
    if (!background) {
        pq::logWarn("ui", "input background missing: ", image);
        return;
    }
    const eng::Size b = background->contentSize();
    // Here the font size is used as given, without fontFactor. A size of 20 gives a line of 25.
    const float line = fontSize * 1.25f;
    const eng::Size size = positionAsGiven ? b : eng::Size(b.width - 8 / contentScale(), line);
    auto field = WuiTextFieldTTF::textFieldWithPlaceHolder(
        WKVT_GLOBAL.getClientText("E_CHAT_INPUTMESSAGE"), size, alignment, "Helvetica", fontSize);
    if (textField_) {
        // The limits and keyboard settings move to the new field; the typed text and a placeholder
        // set earlier do not.
        field->setMaxCount(textField_->maxCount());
        field->setKeyboardType(textField_->keyboardType());
        field->setReturnType(textField_->returnType());
        if (textField_->hasFocus()) textField_->detachWithIme();
        removeChild(textField_);
    }
    field->setPlaceholderColor(placeholderColour_);
    if (textColour_) field->setTextColor(*textColour_);
    field->setAnchorPoint(eng::Vec2(0, 0));
    field->setPosition(0, 0);
    background->setAnchorPoint(eng::Vec2(0, 0));
    background->setPosition(0, 0);
    // As a child of the field the picture moves with it when the keyboard lifts the field alone.
    field->addChild(background, -1);
    textField_ = field;
    fieldSize_ = size;
    keepFieldSize();
    addChild(field);
    // The layer takes the whole picture's size, so a tap on the picture beside the text line
    // counts as inside.
    setContentSize(b);
    if (!positionAsGiven) {
        // The text line sits in the background's middle; `setPosition` makes up for it.
        backgroundOffset_ = std::fabs(b.height - line) / contentScale();
        background->setPosition(-4 / contentScale(), -backgroundOffset_ * 0.5f / contentScale());
    }
}

void Input::setString(std::string_view text) {
    textField_->setText(text);
    keepFieldSize();
}

void Input::setPlaceholder(std::string_view text) {
    textField_->setPlaceholder(text);
    keepFieldSize();
}

std::string Input::getString() const {
    return textField_ ? textField_->text() : std::string();
}

std::string Input::getPlaceHolder() const {
    return textField_ ? textField_->placeholder() : std::string();
}

void Input::setColorSpaceHolder(eng::Color3B colour) {
    placeholderColour_ = colour;
    textField_->setPlaceholderColor(colour);
}

void Input::setTextColor(eng::Color3B colour) {
    // Remembered even without a field, so that setBackGround can apply it; until a colour is set,
    // a rebuilt field keeps its own default.
    textColour_ = colour;
    if (textField_) textField_->setTextColor(colour);
}

void Input::setKeyboardType(WuiTextField::UIKeyboardType type) {
    if (textField_) textField_->setKeyboardType(type);
}

void Input::setReturnType(WuiTextField::UIReturnKeyType type) {
    if (textField_) textField_->setReturnType(type);
}

void Input::setMaxCount(int count) {
    if (textField_) textField_->setMaxCount(count);
}

void Input::setPosition(eng::Vec2 position) {
    // At scale 1 a background 45 high with a line of 25 has an offset of 20, so y = 100 becomes
    // 110 while the picture hangs 10 below the field. The node stores the shifted value: passing
    // its position back in adds the shift again.
    if (!positionAsGiven_) position.y += backgroundOffset_ * 0.5f / contentScale();
    KeyboardNotificationLayer::setPosition(position);
}

void Input::onClickTrackNode(bool inside) {
    // A tap outside leaves the field focused until the input method lets it go.
    if (inside) textField_->beginEditing();
}
