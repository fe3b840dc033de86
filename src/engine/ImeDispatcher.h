#pragma once
/// Text input from the keyboard or an input method. One delegate at a time has the focus and
/// receives typed text, backspace and return; keyboard notifications (the soft keyboard's
/// rectangles and animation time) go to every registered delegate. On the desktop there is no
/// soft keyboard, so only tests send the notifications; the host turns SDL text input on while
/// a field has the focus.
#include "engine/Geometry.h"

#include <functional>
#include <string_view>
#include <vector>

namespace eng {

/// Where the soft keyboard is and how long its animation takes.
struct KeyboardNotification {
    Rect begin, end;
    float duration = 0;
};

class ImeDelegate {
public:
    virtual ~ImeDelegate();
    /// Takes the focus (true when it got it).
    bool attachWithIme();
    /// Gives the focus back.
    bool detachWithIme();
    bool hasFocus() const;

    virtual bool canAttachWithIme() { return true; }
    virtual void didAttachWithIme() {}
    virtual bool canDetachWithIme() { return true; }
    virtual void didDetachWithIme() {}
    virtual void insertText(std::string_view text) { (void)text; }
    virtual void deleteBackward() {}
    virtual void keyboardWillShow(const KeyboardNotification& info) { (void)info; }
    virtual void keyboardDidShow(const KeyboardNotification& info) { (void)info; }
    virtual void keyboardWillHide(const KeyboardNotification& info) { (void)info; }
    virtual void keyboardDidHide(const KeyboardNotification& info) { (void)info; }

protected:
    ImeDelegate();
};

class ImeDispatcher {
public:
    void add(ImeDelegate* delegate);
    void remove(ImeDelegate* delegate);
    bool attach(ImeDelegate* delegate);
    bool detach(ImeDelegate* delegate);
    ImeDelegate* focused() const { return focused_; }

    void insertText(std::string_view text);
    void deleteBackward();

    void keyboardWillShow(const KeyboardNotification& info);
    void keyboardDidShow(const KeyboardNotification& info);
    void keyboardWillHide(const KeyboardNotification& info);
    void keyboardDidHide(const KeyboardNotification& info);

    /// Called with true when a field takes the focus and false when none has it; the host
    /// starts and stops its text input there.
    void setKeyboardHook(std::function<void(bool open)> hook) { hook_ = std::move(hook); }
    /// Closes the keyboard: the focused field loses the focus.
    void closeKeyboard();
    bool keyboardOpen() const { return focused_ != nullptr; }

private:
    template <typename F>
    void each(F f);
    std::vector<ImeDelegate*> delegates_;
    ImeDelegate* focused_ = nullptr;
    std::function<void(bool)> hook_;
};

} // namespace eng
