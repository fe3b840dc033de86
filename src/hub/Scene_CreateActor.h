#pragma once
/// The actor creation: the boy and the girl to choose from, a name input with a random-name
/// button, the create button and the way to an existing account. After the creation it logs
/// the new actor in, fetches the island state and the tutorial list itself and opens the first
/// scene by its own rule ("teach.dat" decides whether the tutorial runs).
#include "ui/Layer_Frame.h"

namespace eng {
class Scene;
class Sprite;
} // namespace eng
class Input;
class RadioGroupMenu;

class Scene_CreateActor : public Layer_Frame {
public:
    static constexpr int kPageId = 26;
    enum Button { kRandomName = 2, kCreate = 3, kExistingAccount = 4 };
    enum Sex { kBoy = 0, kGirl = 1 };
    static constexpr float kSwapSeconds = 0.5f;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_CreateActor> node();
    ~Scene_CreateActor() override;

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void _OnSecectActor(eng::MenuItem* sender);

    int sex() const { return sex_; }
    Input* nameInput() const { return input_.get(); }
    std::string describe() const override { return "Scene_CreateActor"; }

protected:
    Scene_CreateActor();

private:
    void requestRandomName();
    void create();
    void enableButtons(bool enable);
    void moveToFront(eng::Sprite* front, eng::Sprite* back, float frontX, float backX,
                     float frontControlX, float backControlX);

    int sex_ = kBoy;
    eng::Ptr<eng::Sprite> boy_;
    eng::Ptr<eng::Sprite> girl_;
    eng::Ptr<RadioGroupMenu> sexGroup_;
    eng::Ptr<Input> input_;
    eng::Ptr<eng::Node> snow_;
};
