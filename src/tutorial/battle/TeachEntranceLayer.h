#pragma once
/// The welcome panel of the first tutorial: a greeting with the game's name and a button that
/// starts the picture guide.
#include "ui/WuiLayer.h"

class TeachEntranceLayer : public WuiLayer {
public:
    static constexpr const char* kPanel = "gameResources/ui/teach/bulletin_bg.png";
    static constexpr int kMusic = 1;

    static eng::Ptr<TeachEntranceLayer> node();
    void onEnter() override;
    /// Opens the guide's first page.
    void onBeginClick();
    std::string describe() const override { return "TeachEntranceLayer"; }

protected:
    TeachEntranceLayer() = default;

private:
    void initial();
    bool built_ = false;
};
