#pragma once
/// The bulletin board: a framed popup with a scrolling text. The island opens it with the
/// bulletin received at log-in, or empty and asking the server for the current one.
#include "ui/Layer_Frame.h"

#include <string>

namespace eng {
class Label;
}
class WuiScrollLayer;

class InfoCenterLayer : public Layer_Frame {
public:
    static constexpr const char* kBackground =
        "gameResources/ui/bulletin/bulletin_dismantle_bg2.png";
    static constexpr const char* kTitle = "gameResources/ui/bulletin/bulletin_board_title2.png";
    /// The tag the island gives it.
    static constexpr int kIslandTag = 143;
    static constexpr eng::Color3B kTextColour{40, 1, 2};

    /// With `request` set the popup fetches the bulletin itself; null when it cannot be built.
    static eng::Ptr<InfoCenterLayer> layerWithString(const std::string& text, bool request);

    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onEnter() override;
    void registerProcessProtocol();
    void sendProtocol();
    void onCloseClick(eng::MenuItem* sender);

    eng::Label* label() const { return label_.get(); }
    WuiScrollLayer* scrollLayer() const { return scroll_.get(); }
    std::string describe() const override { return "InfoCenterLayer"; }

protected:
    InfoCenterLayer() = default;
    bool initWithString(const std::string& text, bool request);

private:
    bool request_ = false;
    eng::Ptr<WuiScrollLayer> scroll_;
    eng::Ptr<eng::Label> label_;
};
