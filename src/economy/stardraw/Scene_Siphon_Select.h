#pragma once
/// The star draw's entry: one button for each draw type the server offers, with its currency's
/// icon and name, and the draw's introduction beside them. A type's button opens the draw over
/// this screen; the return button goes back to the island.
#include "ui/Layer_Frame.h"

#include <vector>

namespace eng {
class Menu;
class Scene;
} // namespace eng
struct DrawGetDrawTypeListOk;

class Scene_Siphon_Select : public Layer_Frame {
public:
    static constexpr int kPageId = 30;
    static constexpr int kReturnTag = 0;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Siphon_Select> node();

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    /// Opens the draw of a type over this screen.
    void openDraw(int32_t type);

    eng::Menu* typeMenu() const { return types_.get(); }
    std::string describe() const override { return "Scene_Siphon_Select"; }

private:
    Scene_Siphon_Select() = default;
    void build();
    void showTypes(const DrawGetDrawTypeListOk& list);

    eng::Ptr<eng::Node> introBack_;
    eng::Ptr<eng::Menu> types_;
    eng::Ptr<eng::Node> intro_;
};
