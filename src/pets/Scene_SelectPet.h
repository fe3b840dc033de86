#pragma once
/// The pet entry: the first pet screen the player reaches from the island, a row of three large
/// cards, one per pet function: inheritance, calling pets and the pet centre. Each card shows its
/// function's picture, title and description and an enter button that is shown locked while the
/// function is closed to the player; a tap on the front card or on its button opens the function
/// or says why it is closed. The screen sends nothing to the server.
#include "ui/CardCarousel.h"
#include "ui/Layer_Frame.h"
#include "widgets/GuideClass.h"

#include <array>
#include <string>

namespace eng {
class Scene;
} // namespace eng

class Scene_SelectPet : public Layer_Frame, public GuideClass {
public:
    /// The function codes, which are also the cards' indices.
    enum Function : int { Inheritance = 0, Calling = 1, Centre = 2 };
    static constexpr int kCards = 3;
    static constexpr int kPage = 89;
    /// The guided steps of the pets that pass here.
    static constexpr int kGuideStage = 29;
    static constexpr int kCentreStage = 30;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_SelectPet> node();
    /// The screen of a scene made by `scene`, or null.
    static Scene_SelectPet* of(eng::Scene* scene);

    /// The front card when the screen enters (1 at first).
    void setCurrentIndex(int index) { current_ = index; }
    int currentIndex() const;

    /// Whether inheritance is open by level: a reborn player always, else from the island's
    /// opening level (0 when the island state is absent).
    static bool checkLevel();
    bool checkBtnEnable(int code) const;
    void onClickEnter(int code);
    void onCloseClick();

    CardCarousel* carousel() const { return carousel_.get(); }
    int petCount() const { return petCount_; }

    void onEnter() override;
    void onExit() override;
    std::string describe() const override { return "Scene_SelectPet"; }

private:
    Scene_SelectPet() = default;
    eng::Ptr<eng::Node> makeCard(int index);

    struct Card {
        std::string picture, title, description;
    };
    std::array<Card, kCards> cards_;
    eng::Ptr<CardCarousel> carousel_;
    int current_ = Calling;
    int petCount_ = 0;
    bool built_ = false;
};
