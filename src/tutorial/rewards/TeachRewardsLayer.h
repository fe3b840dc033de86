#pragma once
/// The panel that congratulates a player back on the island after the new-player tutorial and
/// shows up to four of the presents received: each icon on its frame with its name and count.
/// Its creator fills it; the player closes it with its one button.
#include "ui/Layer_Frame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class Label;
class Sprite;
} // namespace eng

class TeachRewardsLayer : public Layer_Frame {
public:
    /// At most this many rewards are laid out per load.
    static constexpr size_t kShown = 4;
    static constexpr float kSpacing = 150;
    static constexpr int kNameTag = 102, kNamePlateTag = 103, kCountTag = 100, kCountPlateTag = 101;

    static eng::Ptr<TeachRewardsLayer> node();
    void loadData(std::vector<std::string> names, std::vector<std::string> icons,
                  std::vector<int32_t> counts);
    /// The same from a reward reply laid out as the island's tutorial rewards (names, counts,
    /// icons).
    void loadData(AbstractData* message);
    void onCloseClick(eng::MenuItem* sender);
    void onRemoveItems();
    /// Sends nothing: the island hands the rewards over.
    void sendProtocol() {}

    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;

    struct Shown {
        std::string name, icon;
        int32_t count;
    };
    const std::vector<Shown>& shownItems() const { return shown_; }
    const std::vector<eng::Ptr<eng::Node>>& iconNodes() const { return icons_; }
    const std::vector<eng::Ptr<eng::Node>>& frameNodes() const { return frames_; }
    eng::Label* message() const { return message_.get(); }
    std::string describe() const override { return "TeachRewardsLayer"; }

protected:
    TeachRewardsLayer() = default;

private:
    void buildPanel();
    void decorate(eng::Node* icon, const Shown& item);
    /// Stretches or shrinks a strip sideways to `width`.
    static void fitWidth(eng::Node& strip, float width);

    std::vector<std::string> names_, iconNames_;
    std::vector<int32_t> counts_;
    std::vector<Shown> shown_;
    std::vector<eng::Ptr<eng::Node>> icons_, frames_;
    eng::Ptr<eng::Label> message_;
    bool built_ = false;
};
