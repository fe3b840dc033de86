#pragma once
/// The box in which a player types one longer text and sends it: the community declaration,
/// the community notice, a mail to every member, or a feedback mail to the game's operators.
/// Its style, chosen before it is built, decides the title, the placeholder, the request and
/// the reply it waits for. It stays open until the player cancels or its request succeeds;
/// the declaration and the notice are closed by the screen that opened them.
#include "ui/Layer_Frame.h"

#include <string>

class Input;

class SendMessageLayer : public Layer_Frame {
public:
    enum LayerStyle : int { Declaration = 1, Notice = 2, GroupMail = 3, Feedback = 4 };
    static constexpr int kInputCharacters = 150;
    static constexpr int kGroupMailEmptyNotice = 35, kInputEmptyNotice = 15, kMailSentNotice = 14,
                         kGroupMailSentNotice = 11;

    static eng::Ptr<SendMessageLayer> node();
    void setLayerStyle(int style) { style_ = style; }
    int layerStyle() const { return style_; }
    /// Builds the content; call after the style and the text are set.
    void initial();

    void onEnter() override;
    void InitProtocol() override;

    void onOkClick();
    void onCancelClick();
    Input* input() const { return input_.get(); }
    std::string describe() const override { return "SendMessageLayer"; }

    /// The text put into the input when the box is built; after a send, the text sent.
    std::string text;

protected:
    SendMessageLayer() = default;

private:
    int style_ = Declaration;
    eng::Ptr<Input> input_;
};
