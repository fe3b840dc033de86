#pragma once
/// A developer screen that points the address-directory lookup at one of the build's own
/// development servers and starts the start flow there. Nothing in the game opens it, and this
/// build lists no development servers, so it offers no row.
#include "ui/Layer_Frame.h"

#include <span>

class Scene_SelectServer : public Layer_Frame {
public:
    /// One development server, in the fixed widths of the table.
    struct ServerRow {
        char name[128];
        char host[128];
        char port[16];
    };
    static constexpr const char* kPanel = "gameResources/ui/community/item_white_bg.png";
    static constexpr const char* kPanelSelected = "gameResources/ui/community/item_sel_bg.png";
    static constexpr float kRowGap = 3;

    static eng::Ptr<Scene_SelectServer> node();
    /// The build's development servers.
    static std::span<const ServerRow> servers();

    void InitData() override;
    void onSelect(eng::MenuItem* sender);
    std::string describe() const override { return "Scene_SelectServer"; }

private:
    Scene_SelectServer() = default;
};
