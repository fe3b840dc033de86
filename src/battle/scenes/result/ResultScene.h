#pragma once
/// The scene that the screens after a battle stand in: their layer, the notice layer above it,
/// scaled from the 960 x 640 design to the window. Leaving it drops the pictures that nothing
/// holds any more, so a battle's pictures do not stay for the rest of the session.
#include "engine/Geometry.h"
#include "ui/WuiScene.h"

class WHero;

class ResultScene : public WuiScene {
public:
    /// The scene around `layer`; null without a layer.
    static eng::Ptr<ResultScene> wrap(eng::Node* layer);
    ~ResultScene() override;
    void onExit() override;
    std::string describe() const override { return "ResultScene"; }

protected:
    ResultScene() = default;
};

namespace pq::result {

/// Shows a fighter's display figure on `parent`: scaled down, beaten when its side lost,
/// mirrored on the right side (1).
void placeFigure(WHero* hero, eng::Node* parent, int side, int winningCamp, eng::Vec2 at);
/// The fireworks and the win and lose effects, the winners' on their side.
void addEndEffects(eng::Node* parent, int winningCamp, int battleType);

} // namespace pq::result
