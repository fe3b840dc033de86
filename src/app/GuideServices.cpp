#include "app/GuideServices.h"

#include "core/GameStateHooks.h"
#include "economy/shop/RechargeTipLayer.h"
#include "tutorial/guide/OptionalTeach.h"
#include "ui/Navigation.h"

namespace pq {

void fillGuideServices() {
    gameStateHooks().makeTutorialHints = [] { return std::make_unique<OptionalTeach>(); };
    // The purchase flow's question box: the answer comes with the confirming button only.
    navigation().tipsBox.fill([](const TipsBoxRequest& request) -> eng::Ptr<eng::Node> {
        auto answer = request.answer;
        return RechargeTipLayer::createTipsBox(request.message, request.icon, request.secondText,
                                               request.layout, request.buttonKind, std::nullopt,
                                               [answer](int buttonKind, int, int) {
                                                   if (answer) answer(buttonKind);
                                               });
    });
}

} // namespace pq
