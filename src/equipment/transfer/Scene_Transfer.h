#pragma once
/// The transfer screen of the equipment hall: the player puts an item into the source slot and a
/// lower item of its type into the target slot, reads the diamonds it costs, and moves the
/// source's strengthen level onto the target; the source keeps level 0. While the pair may
/// transfer, the source's level mark fades out and the target shows the level it will get.
#include "equipment/hall/StrengthenFrame.h"

#include <optional>

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng

class Scene_Transfer : public StrengthenFrame {
public:
    static constexpr int kArrowTag = 1000;
    /// The blinking of the two level marks.
    static constexpr int kBlinkTag = 110;
    static constexpr float kBlinkSeconds = 1.5f;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Transfer> node();

    void onEnter() override;

    void palyGrooveAnimation() override;
    void palyButtonAnimation() override;
    void showIntroduceContent() override;
    void updateLabelValue() override;
    void setActionButtonIsEnabled() override;
    void processItemClick(TouchableSprite* cell) override;
    void onPriceTable(SystemGetItemPriceAndVipOk& prices) override;

    /// A tap on a filled slot empties it.
    void onWeaponPositionClick(TouchableSprite* slot);
    /// Both slots hold a pair that may transfer.
    bool isCanTransferable() const { return eligiblePair().has_value(); }
    static bool isSameTypeItem(int32_t kindA, int32_t kindB);
    void onTransferActionClick();

    TouchableSprite* sourceSlot() const { return source_; }
    TouchableSprite* targetSlot() const { return target_; }
    eng::MenuItemSprite* transferButton() const { return button_.get(); }
    eng::Label* costLabel() const { return cost_.get(); }
    std::string describe() const override { return "Scene_Transfer"; }

protected:
    Scene_Transfer();

private:
    /// The two rows of a pair that may transfer, else empty.
    struct Pair {
        pq::StrengthenItemRow source;
        pq::StrengthenItemRow target;
        int sourceRow = -1;
        int targetRow = -1;
    };
    std::optional<Pair> eligiblePair() const;
    void initScene();
    void emptySlot(TouchableSprite* slot);
    void placeItem(TouchableSprite* cell, TouchableSprite* slot);
    void stopBlinking();
    void processTransferOk();
    void playTransferOkAnimation(const Pair& done);

    TouchableSprite* source_ = nullptr;
    TouchableSprite* target_ = nullptr;
    eng::Ptr<eng::Label> cost_;
    /// The pair as it was when the request went out: the reply changes these rows whatever the
    /// slots hold by then.
    std::optional<Pair> sent_;
    bool built_ = false;
};
