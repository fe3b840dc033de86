#include "social/invite/InviteFrame.h"

#include "core/WUtil.h"
#include "core/kvt_global.h"
#include "engine/Menu.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

namespace pq::invite {

eng::Vec2 centre() {
    return eng::Vec2(WUtil::kDesignWidth / 2, WUtil::kDesignHeight / 2);
}

void windowLayer(eng::Node* layer) {
    layer->setContentSize(eng::Size(WUtil::kDesignWidth, WUtil::kDesignHeight));
    layer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    layer->setPositionAtAnchor(true);
    layer->setPosition(centre());
}

eng::Ptr<eng::MenuItemSprite> addCloseButton(eng::Node* layer, eng::Vec2 at, int zOrder,
                                             std::function<void()> pressed) {
    eng::Ptr<eng::MenuItemSprite> close =
        pq::stemItem(pq::kCloseStem, true, [pressed](eng::MenuItem*) { pressed(); });
    if (!close) return nullptr;
    if (pq::ui::language() == "ja") pq::enlargeCloseForJapanese(close.get());
    eng::Ptr<eng::Menu> menu = eng::Menu::create({close});
    menu->setPosition(at);
    layer->addChild(menu, zOrder);
    return close;
}

std::string text(const char* key) {
    return WKVT_GLOBAL.getClientText(key);
}

} // namespace pq::invite
