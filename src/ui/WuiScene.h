#pragma once
/// The scene that every screen is shown in; built by the `scene(tag)` pattern of the screens
/// (see ScenePattern.h), tagged with the screen's scene tag.
#include "engine/Scene.h"

class WuiScene : public eng::Scene {
public:
    static eng::Ptr<WuiScene> node();
    std::string describe() const override { return "WuiScene"; }

protected:
    WuiScene() = default;
};
