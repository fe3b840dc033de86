#pragma once
/// A reward box on the tips layer: a text as its title, gold and diamond rewards in the grid,
/// and its own buttons (OK, OK and Cancel, recharge, or bind account), each answering the
/// callback once as the box shrinks away.
#include "ui/WuiBaseTipsLayer.h"

class WuiTipsBox : public WuiBaseTipsLayer {
public:
    enum Flags : int { WithOk = 1, WithOkCancel = 2, WithRecharge = 8, WithBindAccount = 16 };
    enum Code : int { Ok = 1, Cancel = 2, Close = 4, Charge = 8 };
    using Callback = void (*)(void* user, int code, int, int);

    static eng::Ptr<WuiTipsBox> createTipsBox(const std::string& text, int gold, int diamonds,
                                              int flags, void* user, Callback callback);

    void initial() override;
    void onEnter() override;
    void _onOk() { answer(Ok); }
    void _onCancel() { answer(Cancel); }
    void _onClose() { answer(Close); }
    void _onCharge() { answer(Charge); }
    void update(float dt) override;
    std::string describe() const override { return "WuiTipsBox"; }

protected:
    WuiTipsBox() = default;

private:
    void answer(int code);
    void addButton(const char* stem, void (WuiTipsBox::*handler)(), eng::Vec2 position,
                   bool japaneseClose = false);

    std::string text_;
    int gold_ = 0, diamonds_ = 0, flags_ = 0;
    void* user_ = nullptr;
    Callback callback_ = nullptr;
    eng::Ptr<eng::Action> exit_;
    eng::Ptr<eng::Menu> menu_;
};
