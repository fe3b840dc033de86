#pragma once
/// The attribute part of the own information panel: combat power, community, job and title,
/// the battle record and nine attribute values, built from the panel's player information and
/// refreshed from later replies.
#include "ui/Layer_Frame.h"

#include <array>
#include <string>

struct PlayerLookPlayerInfoOk;
class PropertyPart;
namespace eng {
class Label;
class LabelAtlas;
} // namespace eng

class PlayerPropertyLayer : public Layer_Frame {
public:
    static constexpr float kWidth = 417, kHeight = 542;
    static constexpr int kAttributeCount = 9;

    static eng::Ptr<PlayerPropertyLayer> node();

    /// The reply the rows are built from (owned by the panel).
    void setPlayerInfo(const PlayerLookPlayerInfoOk* info) { info_ = info; }
    void updateData(const PlayerLookPlayerInfoOk* info);
    void onEnter() override;

    /// The value of attribute `i` (0..8) of a reply, in the table's order.
    static int32_t attributeValue(const PlayerLookPlayerInfoOk& info, int i);

    eng::LabelAtlas* powerDigits() const { return power_.get(); }
    eng::Label* communityLabel() const { return community_.get(); }
    eng::Label* titleLabel() const { return title_.get(); }
    eng::Label* winRateLabel() const { return winRate_.get(); }
    eng::Label* winsLabel() const { return wins_.get(); }
    eng::Label* gamesLabel() const { return games_.get(); }
    PropertyPart* attribute(int i) const { return attributes_[static_cast<size_t>(i)].get(); }
    std::string describe() const override { return "PlayerPropertyLayer"; }

protected:
    PlayerPropertyLayer() = default;

private:
    void initPlayerFightData();
    void initPlayerExternalInfo();
    void initPropertyDetail();
    eng::Ptr<eng::Label> addTitleAndNameLabel(eng::Node* parent, const std::string& titleKey,
                                              const std::string& value, eng::Vec2 point);
    void addLine(float x, float y, int tag);
    /// Lays two or three labels out in a row at `point`: from it to the right (left-aligned),
    /// or with the row's middle on it.
    static void calPosition(eng::Label* first, eng::Label* second, eng::Label* third,
                            eng::Vec2 point, bool leftAligned);

    const PlayerLookPlayerInfoOk* info_ = nullptr;
    float x_ = 20, y_ = 10;
    eng::Ptr<eng::LabelAtlas> power_;
    eng::Ptr<eng::Label> community_, title_, winRate_, wins_, games_;
    std::array<eng::Ptr<PropertyPart>, kAttributeCount> attributes_;
};
