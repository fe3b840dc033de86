#pragma once
/// The star draw's choice box: one or two texts with the currency icon between or beside them,
/// one or two buttons and a close button. It pops in over the draw, swallows touches while it
/// stands and, when any button is pressed, pops out and tells its owner which: the left button
/// 0, the right one 1, the close button 2.
#include "base/Lifeline.h"
#include "ui/WuiLayer.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {
class MenuItemSprite;
}

class SiphonTooltip : public WuiLayer {
public:
    static constexpr int kLeft = 0, kRight = 1, kClose = 2;
    /// Layouts: the first text wrapped alone; icon, first, second in a row; first, icon,
    /// second; icon and first on one line with the second below.
    static constexpr int kTextOnly = 0, kIconFirstSecond = 2, kFirstIconSecond = 3,
                         kIconFirstOverSecond = 4;

    /// A button's pictures, normal, pressed and disabled.
    struct Buttons {
        std::string normal, selected, disabled;
        bool empty() const { return normal.empty(); }
        /// The three pictures of a stem ("_sel", "_not").
        static Buttons of(const std::string& stem);
    };
    /// The answer; never called once `owner` has gone.
    using Answer = std::function<void(int code)>;

    static eng::Ptr<SiphonTooltip> createTipsBox(const std::string& text1, const std::string& text2,
                                                 const std::string& icon, int layout,
                                                 const Buttons& left, const Buttons& right,
                                                 pq::WeakLifeline owner, Answer answer);

    void onEnter() override;
    /// As a press of that button.
    void press(int code);
    std::string describe() const override { return "SiphonTooltip"; }

private:
    SiphonTooltip() = default;
    void build();
    void layoutTexts();

    std::string text1_, text2_, icon_;
    int layout_ = kTextOnly;
    Buttons left_, right_;
    pq::WeakLifeline owner_;
    Answer answer_;
    bool answered_ = false;
};
