#pragma once
/// The gift code popup: one text input for a code of 23 characters and an exchange button.
/// The server answers with a text that the popup shows as it closes.
#include "ui/UI_PushSceneFrame.h"

#include <string>

class Input;

class Convertible_code : public UI_PushSceneFrame {
public:
    static constexpr int kPageId = 35;
    /// A gift code's length, in characters.
    static constexpr int kCodeLength = 23;

    static eng::Ptr<Convertible_code> node();

    void InitData() override;
    void InitProtocol() override;
    void InitGlobalButton() override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onOk() override;
    void onClose() override;

    /// True when the input holds a whole code, which it then copies into the code text.
    bool checkInput();
    void newInput(eng::Vec2 position);

    Input* input() const { return input_.get(); }
    const std::string& code() const { return code_; }
    std::string describe() const override { return "Convertible_code"; }

private:
    Convertible_code() = default;

    eng::Ptr<Input> input_;
    eng::Ptr<eng::MenuItem> exchange_;
    std::string code_;
};
