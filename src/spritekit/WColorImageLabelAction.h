#pragma once
/// The link of a rich-text label: a node the size of its text element that shows an underline
/// along its bottom edge and opens its link (http and https only) when a touch that began on it
/// ends. It watches touches at the menus' priority without taking them from anyone.
#include "engine/Node.h"
#include "engine/Touch.h"

#include <string>

class WColorImageLabelAction : public eng::Node, public eng::TouchDelegate {
public:
    static constexpr int kPriority = -128;
    static constexpr int kUnderlineRows = 2;

    /// A link node of the element's size underlined in the colour (drawn opaque).
    static eng::Ptr<WColorImageLabelAction> WColorImageLabelActionWithFile(eng::Size size,
                                                                           eng::Color4B colour);
    ~WColorImageLabelAction() override;

    const std::string& url() const { return url_; }
    void setUrl(std::string url) { url_ = std::move(url); }
    /// Opens the link when it is an http or https address.
    void action();

    void onEnter() override;
    void onExit() override;
    bool touchBegan(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    std::string describe() const override { return "WColorImageLabelAction " + url_; }

private:
    WColorImageLabelAction() = default;
    std::string url_;
    eng::Vec2 touchStart_;
    bool registered_ = false;
};
