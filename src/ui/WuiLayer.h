#pragma once
/// The layer every screen and popup stands on: a layer that, once switched on with swallowing,
/// claims and swallows every touch that reaches it at the menus' priority, so a popup blocks
/// the screen under it while its own menus (registered later at the same priority) still see
/// touches first. Destroying one lets the caches drop the pictures nothing holds any more.
#include "engine/Layer.h"

class WuiLayer : public eng::Layer {
public:
    static eng::Ptr<WuiLayer> node();
    ~WuiLayer() override;

    void registerWithTouchDispatcher() override;
    /// Claims (and so swallows) the touch only while switched on with swallowing.
    bool touchBegan(eng::Touch* touch) override;

    /// The engine's switch; swallowing goes off.
    virtual void setIsTouchEnabled(bool enable);
    /// Swallowing goes on only when both are true.
    virtual void setIsTouchEnabled(bool enable, bool swallow);
    bool isSwallowing() const { return swallow_; }

    std::string describe() const override { return "WuiLayer"; }

protected:
    WuiLayer() = default;
    bool swallow_ = false;
};

namespace pq {
/// Drops the sprite frames and textures that nothing holds any more.
void purgeUnusedPictures();
} // namespace pq
