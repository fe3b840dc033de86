#pragma once
/// A background behind the battlefield that follows the battle camera with parallax: it moves
/// by a fraction of the battlefield's offset and is drawn at 0.8 of its scale. The battle
/// scenes make the far background from the battle map (and could make a middle one).
#include "battle/sim/WMap.h"
#include "engine/Layer.h"

#include <vector>

class GameFrontLayerInterFace;
class PanZoomController;

class WBBackGroundLayer : public eng::Layer {
public:
    /// The far background is never drawn smaller than this, however far the battlefield zooms.
    static constexpr float kFarZoomOutFloor = 0.65f;
    static constexpr float kZoomInLimit = 2.0f;
    /// The background's scale against the battlefield's.
    static constexpr float kScaleAgainstField = 0.8f;

    static eng::Ptr<WBBackGroundLayer> node();
    ~WBBackGroundLayer() override;

    /// The far background images of the map, its size and camera.
    void LoadingMapWithBg(const WMap& map);
    /// The middle background images of the map.
    void LoadingMapWithMidBg(const WMap& map);

    /// The battle layer whose camera this one follows (not owned).
    void setFollowLayer(GameFrontLayerInterFace* layer) { m_followLayer = layer; }
    GameFrontLayerInterFace* followLayer() const { return m_followLayer; }
    PanZoomController* controller() const { return m_controller.get(); }
    int parallax() const { return m_parallax; }

    /// The follow step.
    void update(float dt) override;

    std::string describe() const override { return "WBBackGroundLayer"; }

protected:
    WBBackGroundLayer() = default;

private:
    void addImages(const std::vector<WMap::BGIMG>& images, bool track);
    void makeController(float zoomOutFloor);

    int m_parallax = 1;
    GameFrontLayerInterFace* m_followLayer = nullptr;
    eng::Vec2 m_lastPosition;
    float m_lastScale = 0;
    eng::Ptr<PanZoomController> m_controller;
};
