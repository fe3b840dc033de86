#pragma once
/// Pet training: one pet at a time goes into timed training, paid in gold or, when the gold is
/// short, in diamonds at the price table's rate, and a running training can be finished at once
/// for a diamond price that falls as its time runs down. The right panel shows the start view of
/// a pet that is not training (its level now and after, its experience after the training, the
/// duration and the price) or the training view of the pet in training (the countdown and the
/// finish-now price), with sparkles while the shown pet trains. The server's clock decides when a
/// training is over; the countdown only shows it.
#include "pets/PetLayerFrame.h"

#include <memory>
#include <vector>

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng

class PetTraining : public PetLayerFrame {
public:
    static constexpr float kSparkleSeconds = 0.3f;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<PetTraining> node();

    /// The pet chosen in the centre, set before the screen enters.
    void setChosenIndex(int index) { chosen_ = index; }
    int chosenIndex() const { return chosen_; }

    std::string setRightBg() const override { return "gameResources/ui/pet/pet_bg3.png"; }
    int IsInheritance() const override { return Training; }
    std::string setTitle() const override { return "gameResources/ui/pet/pet_training_title.png"; }
    void registerProcessProtocol() override;
    void initialLeft() override;
    void initialRight(int index) override;
    void onExitClick() override;

    void onSelectPetItem(int row);
    void initialRightByTag(int index);
    void initialTraining();
    void onPetStartTraining();
    void diamondTrainClicked();
    void ExitPayLayer();
    void onCompletedImmediately();
    void updateShowTrainingLeftTime(float dt);
    /// "hh:mm:ss" of seconds.
    static std::string setUpdateTimeToString(int seconds);
    /// The training duration of a pet (minutes) as "hh:mm:00".
    std::string setTimeToString(int index) const;

    int secondsLeft() const { return secondsLeft_; }
    bool inTraining() const { return inTraining_; }
    bool trainingView() const { return trainingView_; }
    int trainingIndex() const { return trainingIndex_; }
    eng::Label* timeLabel() const { return timeLabel_.get(); }
    eng::Label* priceLabel() const { return priceLabel_.get(); }
    eng::MenuItemSprite* startButton() const { return start_.get(); }
    eng::MenuItemSprite* finishButton() const { return finish_.get(); }
    size_t sparkles() const { return sparkles_.size(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "PetTraining"; }

private:
    PetTraining() = default;
    /// The head both views share: name, level, heading, glow, picture, experience.
    void drawHead(int pet, const std::string& heading, eng::Vec2 headingAt);
    /// The start view; `afterTap` takes the layout of a row tap.
    void drawStart(int pet, bool afterTap);
    void clearSparkles();
    void bgAni();
    void setListTouch(bool on);
    /// The level notice of a started training, shown once the server has started it.
    void announceTraining();

    int shown_ = 0;
    int chosen_ = 0;
    int petToTrain_ = 0;
    int trainingIndex_ = 0;
    int secondsLeft_ = 0;
    int fullPrice_ = 0;
    int goldPrice_ = 0;
    int diamondPrice_ = 0;
    bool inTraining_ = false;
    bool trainingView_ = false;
    bool sparkleOn_ = false;
    float sparkleTime_ = 0, lastSparkle_ = 0;
    std::string pendingUpgrade_;
    eng::Ptr<eng::Label> timeLabel_, priceLabel_;
    eng::Ptr<eng::MenuItemSprite> start_, finish_;
    std::vector<eng::Ptr<eng::Node>> sparkles_;
};
