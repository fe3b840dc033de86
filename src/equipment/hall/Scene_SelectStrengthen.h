#pragma once
/// The equipment hall's entry: one large card for each of the six functions in the rotating
/// card row, each explaining its function with an enter button. Entering a card opens that
/// function's screen; every function screen comes back here with its own card in the centre.
#include "ui/Layer_Frame.h"
#include "widgets/TeachStepNodes.h"

#include <functional>

#include <string>

class CardCarousel;
namespace eng {
class Scene;
} // namespace eng

/// One card of the hall: background, picture, title, heading, explanation and enter button.
class StrengthenItem : public eng::Layer {
public:
    static eng::Ptr<StrengthenItem>
    StrengthenItemWithFile(const std::string& background, const std::string& card,
                           const std::string& title, const std::string& heading,
                           const std::string& explanation, int index,
                           std::function<void(int)> enter);
    ~StrengthenItem() override;
    std::string describe() const override { return "StrengthenItem"; }

protected:
    StrengthenItem() = default;
};

class Scene_SelectStrengthen : public Layer_Frame {
public:
    static constexpr int kCards = 6;
    static constexpr int kHallPageId = 17;
    static constexpr int kClickSound = 3;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_SelectStrengthen> node();
    /// The hall layer of a scene made by `scene`, if it holds one.
    static Scene_SelectStrengthen* hallOf(eng::Node* scene);

    /// The card in the centre when the hall opens (a function index; 1 by default).
    void setCurrentIndex(int index) { current_ = index; }
    /// How the hall was opened: 2 as a scene of its own (the usual), 1 as a layer over another
    /// scene, whose close only removes the hall.
    static constexpr int kSceneMode = 2, kLayerMode = 1;
    void SetStrengIndex(int mode) { mode_ = mode; }
    int entryMode() const { return mode_; }
    int startIndex() const { return current_; }

    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;

    /// Enters the function of a card's index.
    void onClickEnter(int index);
    void onCloseClick();

    CardCarousel* carousel() const { return carousel_.get(); }
    std::string describe() const override { return "Scene_SelectStrengthen"; }

protected:
    Scene_SelectStrengthen() = default;

private:
    void initial();
    void loadCards();
    void afterGesture();
    eng::Ptr<eng::Node> makeCard(int index);

    int current_ = 1;
    int mode_ = kSceneMode;
    bool built_ = false;
    eng::Ptr<CardCarousel> carousel_;
    TeachStepNodes guide_;
};
