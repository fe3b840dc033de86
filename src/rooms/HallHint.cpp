#include "rooms/HallHint.h"

#include "core/ClientTexts.h"
#include "core/kvt_global.h"
#include "protocol/system/SystemMessages.h"
#include "ui/UiState.h"

namespace pq::rooms {

namespace {
/// Where the bubble stands, in pixels: beside the quick-game button.
constexpr eng::Vec2 kAt{420, 280};
constexpr float kBubbleScaleY = 0.7f;
} // namespace

eng::Ptr<WTouchDialog> makeHallHint() {
    const auto& island = WKVT_GLOBAL.islandState;
    auto hint = WTouchDialog::node();
    hint->setText(lookupClientText("E_DIALOG_GUIDE_FAST_ENTER"));
    hint->setThreshold(island ? static_cast<float>(island->hallHintDelay) : WTouchDialog::kNever);
    hint->setWTouchDialogIsTouchEnabled(true, false);
    hint->setDialogPosition(kAt * (1 / pq::ui::contentScale()));
    hint->setBubbleScale(1, kBubbleScaleY);
    // The side-tailed bubble in every language; Portuguese takes the custom layout with the
    // usual picture.
    if (WKVT_GLOBAL.language == "pt") hint->setCustom("", eng::Size(), eng::Vec2());
    hint->autoAdaptDialog(false, true);
    return hint;
}

} // namespace pq::rooms
