#pragma once
/// The ranked season's rules popup: the rules text the server sends, followed by the table of
/// the fourteen tiers (number, name, badge) in two columns of seven, all in one scrolling
/// layer. The season screen adds it over itself.
#include "ui/Layer_Frame.h"

class WuiScrollLayer;
namespace eng {
class Label;
} // namespace eng

class RulesLayer : public Layer_Frame {
public:
    static constexpr const char* kFrame = "gameResources/ui/mail/mail_background.png";
    static constexpr const char* kTableBackground =
        "gameResources/ui/qualifying/qualifying_rule_bg.png";

    static eng::Ptr<RulesLayer> node();

    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onCloseClick();

    WuiScrollLayer* scroll() const { return scroll_.get(); }
    eng::Label* rulesLabel() const { return rules_.get(); }
    /// Height of the rules text, 0 until the reply.
    float rulesHeight() const { return rulesHeight_; }
    eng::Node* table() const { return table_.get(); }
    std::string describe() const override { return "RulesLayer"; }

protected:
    RulesLayer() = default;

private:
    void initial();
    void buildTable();

    eng::Ptr<eng::Node> frame_;
    eng::Ptr<WuiScrollLayer> scroll_;
    eng::Ptr<eng::Label> rules_;
    eng::Ptr<eng::Node> table_;
    float rulesHeight_ = 0;
    bool built_ = false;
};
