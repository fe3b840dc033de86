#pragma once
/// The splash: the first scene of every start flow. It shows the start picture, stops the
/// threads of an earlier connection, marks the game state for a fresh start, and half a second
/// later asks the address directory; its frame step then turns the answer into the next scene
/// (update notice, resource download or login) or a failure box that retries.
#include "engine/Layer.h"

namespace eng {
class Scene;
}

class Scene_Splash : public eng::Layer {
public:
    static constexpr float kLookupDelay = 0.5f;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Splash> node();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void InitData();
    void _onFinish();
    void connectToIPD();
    bool isInitialised() const { return initialised_; }
    std::string describe() const override { return "Scene_Splash"; }

protected:
    Scene_Splash() = default;

private:
    bool initialised_ = false;
};
