#pragma once
/// The demonstration layer of the tutorial battle: a speech-box picture with one looping
/// demonstration of an action in it (walk left, walk right, fly, normal attack, big attack).
/// The new-player battle builds it with the fly demonstration and keeps it hidden.
#include "engine/Layer.h"
#include "engine/WeakPtr.h"

class BattleAniTeach : public eng::Layer {
public:
    enum Kind : int { MoveLeft = 0, MoveRight = 1, Fly = 2, Attack = 3, BigAttack = 4 };
    static constexpr const char* kBox = "gameResources/ui/teach/dialog_box_3.png";

    static eng::Ptr<BattleAniTeach> node();
    /// The scene that holds the layer.
    void setScene(eng::Node* scene) { scene_ = scene; }
    /// Removes the shown demonstration; a kind 0..4 puts its own in (tagged with the kind) and
    /// shows the layer.
    void setTeachAni(int kind);
    /// The demonstration shown, or null.
    eng::Node* demonstration() const { return shown_.get(); }
    std::string describe() const override { return "BattleAniTeach"; }

protected:
    BattleAniTeach() = default;

private:
    eng::WeakPtr<eng::Node> scene_;
    eng::Ptr<eng::Node> shown_;
};
