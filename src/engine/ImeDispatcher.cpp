/*
 * Tracks which text field has the keyboard and passes input to it. Delegates register with the
 * Director's dispatcher when constructed and leave when destroyed. attach() and detach() move the
 * single focus, telling the delegates first and the host's hook last. Typed text goes to the
 * focused delegate, while keyboard notifications go to all registered ones.
 */
#include "engine/ImeDispatcher.h"

#include "engine/Director.h"

#include <algorithm>

namespace eng {

ImeDelegate::ImeDelegate() {
    Director::instance().ime().add(this);
}

ImeDelegate::~ImeDelegate() {
    // A delegate may outlive the Director; then there is no dispatcher left to leave.
    if (Director::alive()) Director::instance().ime().remove(this);
}

bool ImeDelegate::attachWithIme() {
    return Director::instance().ime().attach(this);
}
bool ImeDelegate::detachWithIme() {
    return Director::instance().ime().detach(this);
}
bool ImeDelegate::hasFocus() const {
    return Director::instance().ime().focused() == this;
}

void ImeDispatcher::add(ImeDelegate* delegate) {
    if (std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end())
        delegates_.push_back(delegate);
}

void ImeDispatcher::remove(ImeDelegate* delegate) {
    std::erase(delegates_, delegate);
    // The delegate is not asked or told here: this runs from its base destructor, when its derived
    // part is already gone.
    if (focused_ == delegate) {
        focused_ = nullptr;
        if (hook_) hook_(false);
    }
}

bool ImeDispatcher::attach(ImeDelegate* delegate) {
    if (!delegate) return false;
    if (focused_ == delegate) return true;
    if (!delegate->canAttachWithIme()) return false;
    // A focused delegate may refuse to let go, and then nothing changes. The focus is cleared
    // before the callback, so the old delegate already sees hasFocus() as false. The hook gets no
    // false in between, only the true for the new field.
    if (focused_) {
        if (!focused_->canDetachWithIme()) return false;
        ImeDelegate* old = focused_;
        focused_ = nullptr;
        old->didDetachWithIme();
    }
    focused_ = delegate;
    delegate->didAttachWithIme();
    if (hook_) hook_(true);
    return true;
}

bool ImeDispatcher::detach(ImeDelegate* delegate) {
    if (!delegate || focused_ != delegate) return false;
    if (!delegate->canDetachWithIme()) return false;
    focused_ = nullptr;
    delegate->didDetachWithIme();
    if (hook_) hook_(false);
    return true;
}

void ImeDispatcher::insertText(std::string_view text) {
    if (focused_ && !text.empty()) focused_->insertText(text);
}

void ImeDispatcher::deleteBackward() {
    if (focused_) focused_->deleteBackward();
}

template <typename F>
void ImeDispatcher::each(F f) {
    // Copy: a listener may register or leave while notified.
    std::vector<ImeDelegate*> copy = delegates_;
    // The second lookup skips a delegate that an earlier callback removed or destroyed, whose
    // pointer in the copy would dangle.
    for (ImeDelegate* d : copy)
        if (std::find(delegates_.begin(), delegates_.end(), d) != delegates_.end()) f(d);
}

void ImeDispatcher::keyboardWillShow(const KeyboardNotification& info) {
    each([&](ImeDelegate* d) { d->keyboardWillShow(info); });
}
void ImeDispatcher::keyboardDidShow(const KeyboardNotification& info) {
    each([&](ImeDelegate* d) { d->keyboardDidShow(info); });
}
void ImeDispatcher::keyboardWillHide(const KeyboardNotification& info) {
    each([&](ImeDelegate* d) { d->keyboardWillHide(info); });
}
void ImeDispatcher::keyboardDidHide(const KeyboardNotification& info) {
    each([&](ImeDelegate* d) { d->keyboardDidHide(info); });
}

void ImeDispatcher::closeKeyboard() {
    // The field can still refuse through canDetachWithIme(), and the keyboard then stays open.
    if (focused_) detach(focused_);
}

} // namespace eng
