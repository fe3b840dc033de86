#pragma once
/// The pet calling screen, the pets' shop: the whole catalogue as a horizontally scrolling row
/// of flip cards, the number of pets the player owns against the number of pet places, and one
/// call button. The button checks ownership, free places, level and price before it sends the
/// call; a gold price the player cannot meet can be paid in diamonds at the price table's rate.
/// When the server confirms, the catalogue is asked for again.
#include "protocol/pet/PetMessages.h"
#include "ui/Layer_Frame.h"

#include <memory>
#include <vector>

class CallPetItem;
class WuiScrollLayerHorizontal;
namespace eng {
class Label;
class MenuItemSprite;
class Scene;
} // namespace eng

class Scene_CallPet : public Layer_Frame {
public:
    static constexpr float kCardPitch = 300;
    static constexpr float kIntroSeconds = 2;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_CallPet> node();

    void callback(int tag);
    void itemClickCallback(CallPetItem* card);
    void onCallPetClick();
    /// The answer of the diamond offer (2 is OK).
    void DiamondPaid(int code);
    void onCloseClick();

    const std::vector<CallPetItem*>& cards() const { return cards_; }
    int selectedTag() const { return selected_; }
    int rate() const { return rate_; }
    eng::MenuItemSprite* callButton() const { return call_.get(); }
    eng::Label* countLabel() const { return count_.get(); }
    const PetGetAllPetListOk* catalogue() const { return catalogue_.get(); }

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    std::string describe() const override { return "Scene_CallPet"; }

private:
    Scene_CallPet() = default;
    void buildPage();
    void showCatalogue();
    size_t rows() const;
    CallPetItem* cardOf(int tag) const;

    std::unique_ptr<PetGetAllPetListOk> catalogue_;
    std::vector<CallPetItem*> cards_;
    eng::Ptr<WuiScrollLayerHorizontal> scroll_;
    eng::Ptr<eng::Label> count_;
    eng::Ptr<eng::MenuItemSprite> call_;
    int selected_ = 0;
    int calling_ = 0;
    int petCount_ = 0, capacity_ = 0;
    int rate_ = 0;
    bool firstLoad_ = true;
    bool built_ = false;
};
