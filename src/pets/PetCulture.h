#pragma once
/// Pet culture: re-rolls a pet's three culture values (HP, attack and defence, each with its
/// cap). The player pays in gold or in diamonds and presses culture; the server answers with the
/// three changes, which the panel shows with up and down signs; the player then keeps them or
/// drops them. The screen carries the middle steps of the pets' guide.
#include "pets/PetLayerFrame.h"
#include "widgets/GuideClass.h"

#include <memory>
#include <optional>

class CRadioMenuItem;
namespace eng {
class Menu;
class MenuItemSprite;
} // namespace eng

class PetCulture : public PetLayerFrame, public GuideClass {
public:
    /// The guide's stages on this screen, and the one after it.
    enum Stage : int {
        kDiamondStage = 31,
        kCultureStage = 32,
        kSavedStage = 33,
        kExitStage = 34,
        kDoneStage = 40
    };
    static constexpr int kGuideTask = 201;
    static constexpr int kDots = 6;
    static constexpr float kDotSeconds = 0.1f;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<PetCulture> node();

    void setChosenIndex(int index) { chosen_ = index; }
    int chosenIndex() const { return chosen_; }
    int paymentMode() const { return payment_; }

    std::string setRightBg() const override { return "gameResources/ui/pet/pet_bg4.png"; }
    int IsInheritance() const override { return Culture; }
    std::string setTitle() const override { return "gameResources/ui/pet/pet_train_title.png"; }
    void registerProcessProtocol() override;
    void initialLeft() override;
    void initialRight(int index) override;
    void onExitClick() override;

    void onSelectPetItem(int row);
    void onGoldCulSelected();
    void onDiamondCulSelected();
    /// The culture button.
    void onPetTrainClick();
    void onPetCulSaveClick();
    void onPetCulCancleClick();
    void addBottomRightButton();
    void refreshButton();
    void addChangeValues();
    void guideClose();

    const std::optional<PetReceiveCultureValue>& changes() const { return changes_; }
    eng::Menu* bottomMenu() const { return bottom_.get(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "PetCulture"; }

private:
    PetCulture() = default;
    void markPayment();
    void bgAni();

    int chosen_ = 0;
    int petId_ = 0;
    int payment_ = 0;
    int goldPrice_ = 0;
    int diamondPrice_ = 0;
    std::optional<PetReceiveCultureValue> changes_;
    eng::Ptr<eng::Menu> bottom_;
    eng::Ptr<CRadioMenuItem> gold_, diamond_;
    bool dotsOn_ = false;
    int dots_ = 0;
    float dotTime_ = 0, lastDot_ = 0;
};
