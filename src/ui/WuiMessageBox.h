#pragma once
/// The client's modal message box: a panel with a centred text and up to three standard buttons
/// (OK, Cancel, close) or a download button, or one or two buttons with the caller's pictures.
/// It pops in, swallows every touch outside its own buttons while on stage, and on the first
/// press disables its buttons, shrinks away and reports the button to the callback. Only the
/// first answer counts: later presses, and the automatic OK of the new-player guide after a
/// press, are ignored. While the guide runs the box answers OK by itself once it has faded in.
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <string>
#include <string_view>

class WuiMessageBox : public eng::Sprite, public eng::TouchDelegate {
public:
    /// The pressed button: the result given to the callback.
    enum Code : int { Ok = 1, Cancel = 2, Close = 4, Left = 8, Right = 16 };
    /// Buttons of the standard box (bits).
    enum Flags : int {
        WithOk = 1,
        /// OK and Cancel (OK moves to the left).
        WithOkCancel = 2,
        WithClose = 4,
        /// A download button in OK's place; it answers OK.
        WithDownload = 32,
    };
    /// Called once, with the user pointer, the code and two zeros.
    using Callback = void (*)(void* user, int code, int, int);

    static constexpr float kButtonRowY = 70;
    static constexpr float kOkCancelOffset = 120;
    static constexpr float kCloseInset = 8;
    static constexpr float kTextSideMargin = 100;
    static constexpr float kCustomFontSize = 20;
    static constexpr float kCustomTextHeight = 80;
    static constexpr uint8_t kStartOpacity = 40;

    static eng::Ptr<WuiMessageBox> createMessageBox(std::string_view text, int flags,
                                                    Callback callback, void* user, int fontSize);
    /// Two buttons from picture stems (".png" and "_sel.png" are appended).
    static eng::Ptr<WuiMessageBox> createMessageBox(std::string_view text,
                                                    std::string_view leftImage,
                                                    std::string_view rightImage, Callback callback,
                                                    void* user);
    /// One button that answers OK.
    static eng::Ptr<WuiMessageBox> createMessageBox(std::string_view text, std::string_view image,
                                                    Callback callback, void* user);
    ~WuiMessageBox() override;

    /// The font size of the standard box for a language: 0.8 for "ja", 0.7 for "pt" (whole
    /// numbers), doubled unless the content scale factor is 2.
    static int standardFontSize(int fontSize, std::string_view language, float contentScale);

    virtual void _onOk();
    virtual void _onCancel();
    virtual void _onClose();
    virtual void _onLeftButtunClick();
    virtual void _onRightButtunClick();
    bool touchBegan(eng::Touch* touch) override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    eng::MenuItem* okButton() const { return ok_.get(); }
    eng::MenuItem* cancelButton() const { return cancel_.get(); }
    eng::MenuItem* closeButton() const { return close_.get(); }
    eng::Menu* menu() const { return menu_.get(); }
    bool answered() const { return answered_; }
    std::string describe() const override;

protected:
    WuiMessageBox() = default;
    void initStandard(std::string_view text, int flags, int fontSize);
    void initCustom(std::string_view text, std::string_view leftImage, std::string_view rightImage);
    /// Picture, the two text labels and the menu.
    void initPanel(std::string_view text, float fontSize, float textHeight);
    eng::Ptr<eng::MenuItemSprite> addButton(std::string_view stem, bool withDisabled,
                                            void (WuiMessageBox::*handler)(), eng::Vec2 position);
    void disableAllBtn();
    void exitAction();
    void answer(int code);

    eng::Ptr<eng::MenuItem> ok_, cancel_, close_;
    eng::Ptr<eng::Menu> menu_;
    Callback callback_ = nullptr;
    void* user_ = nullptr;
    eng::Ptr<eng::Action> exit_;
    std::string text_;
    bool answered_ = false;
    bool registered_ = false;
};
