/*
 * Shows the given text at once and, when a remark is wanted, sends a request for it as the last
 * step of set-up. The reply's handler runs later and replaces the whole content, so until it runs
 * the given text stays readable.
 */
#include "tutorial/battle/ObriTeachMesLayer.h"

#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "protocol/system/SystemMessages.h"
#include "ui/WuiScrollLayer.h"

namespace {

/// The remark ends with four line ends, so that its last line scrolls clear of the box's edge.
constexpr const char* kRemarkPadding = "  \n  \n  \n  \n";

} // namespace

ObriTeachMesLayer::ObriTeachMesLayer() = default;
ObriTeachMesLayer::~ObriTeachMesLayer() = default;

bool ObriTeachMesLayer::keepsBlanks() const {
    return WKVT_GLOBAL.language == "en";
}

eng::Ptr<ObriTeachMesLayer> ObriTeachMesLayer::layerWithString(const std::string& text,
                                                               bool withTitle, bool fetchRemark) {
    auto layer = eng::Ptr<ObriTeachMesLayer>::adopt(new ObriTeachMesLayer());
    if (!layer->initWithString(text, withTitle, fetchRemark)) return nullptr;
    return layer;
}

bool ObriTeachMesLayer::initWithString(const std::string& text, bool withTitle, bool fetchRemark) {
    // The base is told not to fetch, whatever the caller asked for; the request below is this
    // class's own.
    if (!AdvisingCenterLayer::initWithString(text, withTitle, false)) return false;
    if (!fetchRemark) return true;
    // Registered before the request goes out, so that the reply finds its handler.
    on<SystemGetNoviceRemarkOk>([this](SystemGetNoviceRemarkOk& reply) {
        WNotifyManager::shareNotifyManager()->EndShowLoading();
        setContent(reply.remark + kRemarkPadding);
        // The remark may be longer than the first text, so the scroll range has to be worked out
        // again.
        if (WuiScrollLayer* scroll = scrollLayer()) scroll->autoCalContentSize();
    });
    Send(std::make_unique<SystemGetNoviceRemark>(), true, true);
    return true;
}
