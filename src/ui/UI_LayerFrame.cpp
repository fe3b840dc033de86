/*
 * Builds the frame in its constructor from an empty background and whatever the two hub hooks
 * produce, so the hooks must be filled before a frame is made; a hook that yields null adds
 * nothing.
 */
#include "ui/UI_LayerFrame.h"

#include "ui/UI_BackgroundLayer.h"
#include "ui/UiHooks.h"

eng::Ptr<UI_LayerFrame> UI_LayerFrame::node() {
    return eng::Ptr<UI_LayerFrame>::adopt(new UI_LayerFrame());
}

UI_LayerFrame::UI_LayerFrame() {
    addChild(UI_BackgroundLayer::node());
    const pq::UiHooks& hooks = pq::uiHooks();
    for (auto [factory, name] :
         {std::pair{&hooks.levelMenu, "levelMenu"}, std::pair{&hooks.systemBar, "systemBar"}}) {
        if (!*factory) {
            pq::logMissingUiHook(name);
            continue;
        }
        if (eng::Ptr<eng::Node> piece = (*factory)()) addChild(piece);
    }
}
