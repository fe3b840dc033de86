#pragma once
/// The pet centre: the player's pets on the left (then the empty open places, then the locked
/// ones, twenty rows in all), the chosen pet on the right (name and kind, level, picture,
/// experience, HP, attack and defence, and its skill, whose tap opens a text tip), and three
/// buttons: the pet that goes into battle, culture and training. A locked row is bought open
/// with diamonds. The screen carries the first step of the pets' guide.
#include "pets/PetLayerFrame.h"
#include "widgets/GuideClass.h"

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng

class PetCenter : public PetLayerFrame, public GuideClass {
public:
    static constexpr int kGuideStage = 30;
    static constexpr int kCultureStage = 31;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<PetCenter> node();

    std::string setRightBg() const override { return "gameResources/ui/pet/pet_bg4.png"; }
    int IsInheritance() const override { return Centre; }
    std::string setTitle() const override { return "gameResources/ui/pet/pet_center_title.png"; }
    void registerProcessProtocol() override;
    void addMenuButton() override;
    void initialLeft() override;
    void initialRight(int index) override;
    void onExitClick() override;

    void onSelectPetItem(int row);
    void onPetAttackClicked();
    void onPetTrainClicked();
    void onPetCultureClicked();
    /// The OK of the slot price box.
    void diamondOpenBarClicked();
    void SkillMenuClicked();
    void addSkillIconLayer(const std::string& description);

    int chosenIndex() const { return chosen_; }
    int chosenId() const { return chosenId_; }
    bool skillTipShown() const;
    eng::MenuItemSprite* playButton() const { return play_.get(); }
    eng::MenuItemSprite* cultureButton() const { return culture_.get(); }
    eng::MenuItemSprite* trainButton() const { return train_.get(); }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(eng::Touch* touch) override;
    std::string describe() const override { return "PetCenter"; }

private:
    PetCenter() = default;
    void enableButtons(bool on);

    int chosen_ = 0;
    int chosenId_ = 0;
    eng::Ptr<eng::Label> skillText_;
    eng::Ptr<eng::Node> skillBack_;
    eng::Ptr<eng::MenuItemSprite> skillButton_;
    eng::Ptr<eng::MenuItemSprite> play_, culture_, train_;
};
