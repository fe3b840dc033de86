#pragma once
/// Pet inheritance: growth passes from a giving pet to a receiving pet for diamonds. The player
/// places the receiving pet in the upper slot, then the giving pet in the lower slot; the panel
/// previews the receiver's new level and the HP, attack and defence it will gain, and after a
/// confirmation the server carries it out. Each pet receives once and gives once; a pet that
/// has done both is no longer listed. The screen works on its own candidate list, built from the
/// inheritance list reply.
#include "pets/PetLayerFrame.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class MenuItemSprite;
} // namespace eng

class PetInheritance : public PetLayerFrame {
public:
    /// One pet of the list, of a slot or of the candidates.
    struct PetInheriInfo {
        int32_t id = 0;
        std::string name, picture;
        int32_t level = 0, hpBase = 0, attackBase = 0, defenseBase = 0;
        int32_t hp = 0, attack = 0, defense = 0;
        int32_t given = 0, received = 0, played = 0;
        int32_t hpGrowth = 0, attackGrowth = 0, defenseGrowth = 0;
        int32_t hpCulture = 0, attackCulture = 0, defenseCulture = 0;
    };
    /// The pet in the giving slot and the pet in the receiving slot.
    using Inheritance = PetInheriInfo;
    using BeInherited = PetInheriInfo;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<PetInheritance> node();

    std::string setRightBg() const override { return "gameResources/ui/pet/pet_bg3.png"; }
    int IsInheritance() const override { return PetLayerFrame::Inheritance; }
    std::string setTitle() const override {
        return "gameResources/ui/pet/pet_inheritance_title.png";
    }
    void registerProcessProtocol() override;
    void sendProtocol() override;
    void initialLeft() override;
    void initialRight(int index) override;
    void onExitClick() override;
    /// Returns the giving pet to the list.
    virtual void onSpriteClickUp();
    /// Returns the receiving pet to the list.
    virtual void onSpriteClickDown();

    /// The taps on the lower (giving) and upper (receiving) slots.
    void onInheriPetClickCallback() { onSpriteClickUp(); }
    void onIBeInheritedClickCallback() { onSpriteClickDown(); }
    /// The confirmation's OK.
    void onHeritageOkClick() { onHeritageSend(); }
    void transDataToVector(const PetGetInteritanceListOk& list);
    void onSelectPetItem(int row);
    void onPetHeritage();
    void onHeritageSend();

    const std::vector<PetInheriInfo>& candidates() const { return candidates_; }
    const std::optional<PetInheriInfo>& giver() const { return giver_; }
    const std::optional<PetInheriInfo>& receiver() const { return receiver_; }
    bool buttonShown() const;
    int newLevel() const { return newLevel_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "PetInheritance"; }

private:
    PetInheritance() = default;
    void initialRightSecond();
    void initialRightFirst();
    void addInheritanceBottomButton();
    /// Puts a slot's pet back before the first candidate of a lower level.
    void giveBack(std::optional<PetInheriInfo>& slot);

    std::vector<PetInheriInfo> candidates_;
    std::optional<Inheritance> giver_;
    std::optional<BeInherited> receiver_;
    int32_t price_ = 0;
    int32_t newLevel_ = 0, newHp_ = 0, newAttack_ = 0, newDefense_ = 0;
    bool buttonFlag_ = false;
    eng::Ptr<eng::MenuItemSprite> heritage_;
    eng::Ptr<eng::Node> lowerGlow_, upperGlow_;
};
