#pragma once
/// A black cover that fades out over the next scene, swallowing touches until it is gone, and
/// then ends any loading indicator that came with the scene change.
#include "ui/WuiLayer.h"

class FadeOutColorLayer : public WuiLayer {
public:
    static constexpr float kDefaultDuration = 1.0f;
    /// Where the fade-in transition puts the cover in the next scene.
    static constexpr int kZOrder = 10;

    static eng::Ptr<FadeOutColorLayer> layerWithDuration(float seconds);
    void onEnter() override;
    void onEnd();
    eng::Node* cover() const { return cover_.get(); }
    std::string describe() const override { return "FadeOutColorLayer"; }

protected:
    FadeOutColorLayer() = default;

private:
    eng::Ptr<eng::Node> cover_;
    float duration_ = kDefaultDuration;
};
