#pragma once
/// The first tutorial's picture guide: nine full-screen pictures of the lobby screens, one
/// after another, each with a blinking button to press and a hint beside it; the last one
/// leads into the first tutorial battle. Two of the pages show the player's own hero.
#include "engine/Scene.h"
#include "ui/Layer_Frame.h"

#include <string>

class Scene_Teach;
class PlayerAnime;
struct PlayerGetBodyEquipmentOk;

/// One page of the guide.
struct TeachSceneInfo {
    std::string picture;
    /// The blinking frame over the button: three frames cut from one picture.
    std::string highlight;
    /// The frames lie one above the other (else side by side).
    bool vertical = false;
    /// Where the button, the highlight and the hint stand (design pixels).
    eng::Vec2 position;
    /// The hint's animation in the set "teach".
    std::string hint;
    /// What the button does.
    void (Scene_Teach::*next)() = nullptr;
    /// The scene tag of the page the button leads to.
    int nextTag = 0;
    std::string button;
    /// The highlight's rings lie in the top rows of this height of each frame (0: the whole
    /// frame); those rows are centred on the button.
    float ringRows = 0;
    /// Its place in the guide (two pages share a tag).
    int page = 0;
};

class Scene_Teach : public Layer_Frame {
public:
    static constexpr int kPages = 9;
    static constexpr int kFirstTag = 122;
    static constexpr int kButtonSound = 3;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Teach> node();
    /// The page of the guide at `index` (0 .. kPages - 1) for the language running.
    static TeachSceneInfo page(int index);
    /// The screen of the running scene, or null.
    static Scene_Teach* running();

    void initScene(const TeachSceneInfo& info);
    void show();
    /// The next page, shown in place of this one.
    void nextScene(const TeachSceneInfo& info);
    bool OnReceiveCallback(AbstractData* message) override;
    void InitProtocol() override;
    void onEnter() override;
    std::string describe() const override { return "Scene_Teach"; }

    const TeachSceneInfo& info() const { return info_; }
    PlayerAnime* avatar() const;

protected:
    Scene_Teach() = default;

private:
    // The buttons' handlers.
    void toNextPage();
    void toBattle();
    void loadEquiment(const PlayerGetBodyEquipmentOk& worn);
    bool showsAvatar() const;

    TeachSceneInfo info_;
    eng::Ptr<eng::Node> avatar_;
    bool asked_ = false;
};
