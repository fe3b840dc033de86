#pragma once
/// The short full-screen cut-in of a big skill: the screen goes black, a looping effect plays in
/// the middle, the hero's figure rises, lingers and flies off while everything fades; then the
/// cut-in removes itself and tells the hero to fire. It swallows every touch while shown. It shows
/// a figure of its own made like the fighter's, which stays on the screens that show it.
#include "ui/WuiLayer.h"

#include <functional>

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
};
