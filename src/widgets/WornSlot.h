#pragma once
/// One worn-item slot as the own information panel and the view-player screen draw it: the
/// quality disc and ring, the item's picture as a button, the strengthen level, the placeholder
/// of an empty slot and the gem marks. The panel hangs them on the slot's background, in that
/// background's scaled space; the view-player screen puts them on itself around the slot's
/// place. Their sizes and offsets differ a little, so each passes its look.
#include "engine/Node.h"
#include "widgets/PanelRules.h"

#include <functional>
#include <string>
#include <vector>

struct PlayerGetBodyEquipmentOk;
namespace eng {
class MenuItemSprite;
} // namespace eng

namespace pq::player {

/// Scales and offsets in the parent's space; offsets are from the slot's centre.
struct WornSlotLook {
    float pictureScale = 1;
    float discScale = 1;
    eng::Vec2 discOffset;
    float ringScale = 1;
    float digitsScale = 1;
    /// Where the level digits go for a one-digit and for a longer level.
    eng::Vec2 digitsAt, digitsAtLong;
    /// Whether the digits are centred on their place (else it is their lower-left corner).
    bool digitsCentred = false;
    /// The placeholder's own scale is multiplied by this.
    float placeholderScale = 1;
    /// The first gem mark's place, the step down after each mark, and the marks' scale.
    eng::Vec2 stoneStart;
    float stoneStep = 0;
    float stoneScale = 0.3f;
};

/// Draws slot `slot` of `record` on `parent` around `centre`; a press on the picture calls
/// `pressed`.
void addWornSlot(eng::Node* parent, eng::Vec2 centre, int slot, const SlotRecord& record,
                 const WornSlotLook& look, std::function<void()> pressed);

/// The avatar's part texts of a worn list, one a row; an empty row gives an empty text.
std::vector<std::string> wornAnimeTexts(const PlayerGetBodyEquipmentOk& reply);

/// The worn pet as a button (its standing animation in both states), or null without a pet or
/// its animation.
eng::Ptr<eng::MenuItemSprite> makePetItem(int32_t petId, std::function<void()> pressed);

} // namespace pq::player
