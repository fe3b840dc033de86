#pragma once
/// The short full-screen cut-in of a big skill: the screen goes black, a looping effect plays in
/// the middle, the hero's figure rises, lingers and flies off while everything fades; then the
/// cut-in removes itself and tells the hero to fire. It swallows every touch while shown. The
/// figure is borrowed from wherever it stands (the HUD's icon shows it too) and given back as it
/// was when the cut-in ends.
#include "engine/WeakPtr.h"
#include "ui/WuiLayer.h"

#include <cstdint>
#include <functional>
#include <optional>

class WChara;
class WHero;
class WShopCharacter;
class zrQoxSprite;
namespace eng {
class LayerColor;
}

class WBigSkillCg : public WuiLayer {
public:
    /// The whole timeline: black in 1.5 s, out in 1 s.
    static constexpr float kFadeInTime = 1.5f, kFadeOutTime = 1.0f;
    static constexpr int kSound = 15;

    static eng::Ptr<WBigSkillCg> node();
    /// A cut-in showing `portrait` (none: black screen and effect only) that calls `done` when it
    /// has removed itself.
    static eng::Ptr<WBigSkillCg> initWithTarget(WShopCharacter* portrait,
                                                std::function<void()> done);
    /// The boss-map and player-versus-player forms: the fighter's own portrait.
    static eng::Ptr<WBigSkillCg> initWithTarget(WChara* chara, std::function<void()> done);
    static eng::Ptr<WBigSkillCg> initWithTarget(WHero* hero, std::function<void()> done);

    void onEnter() override;
    /// 1.5 s in: everything fades out, the figure flies up and grows.
    void onStart();
    /// 2.5 s in: removes itself, then calls back.
    void onEnd();

    std::string describe() const override { return "WBigSkillCg"; }

    eng::Ptr<eng::LayerColor> blackLayer;
    eng::Ptr<zrQoxSprite> effect;
    eng::Ptr<WShopCharacter> portrait;
    std::function<void()> callback;

protected:
    WBigSkillCg() = default;
    bool init();

private:
    /// Where the borrowed figure stood, and how it looked there.
    struct Lender {
        eng::WeakPtr<eng::Node> parent;
        int zOrder = 0, tag = 0;
        eng::Vec2 position, anchor;
        float scaleX = 1, scaleY = 1, rotation = 0;
        bool flipX = false, visible = true;
        int pose = -1;
        uint8_t opacity = 255;
    };
    void borrow(WShopCharacter* figure);
    void giveBack();
    std::optional<Lender> lender_;
};
