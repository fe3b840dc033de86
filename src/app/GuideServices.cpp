/*
 * Supplies the tutorial hints factory and the question box factory. Each call of the hints hook
 * hands over a new object that the caller owns.
 */
#include "app/GuideServices.h"

#include "core/GameStateHooks.h"
#include "core/Navigation.h"
#include "widgets/OptionalTeach.h"
#include "widgets/RechargeTipLayer.h"

namespace pq {

void fillGuideServices() {
    gameStateHooks().makeTutorialHints = [] { return std::make_unique<OptionalTeach>(); };
    // The purchase flow's question box: the answer comes with the confirming button only.
    navigation().tipsBox.fill([](const TipsBoxRequest& request) -> eng::Ptr<eng::Node> {
        // Copied out of the request, which is only a reference here, because the button is pressed
        // after this factory has returned.
        auto answer = request.answer;
        auto box = RechargeTipLayer::createTipsBox(
            request.message, request.icon, request.secondText, request.layout, request.buttonKind,
            std::nullopt, [answer](int buttonKind, int, int) {
                if (answer) answer(buttonKind);
            });
        // The exit callback is registered only when the caller gave one, so closed() is never
        // called empty.
        if (box && request.closed)
            box->RegisterExitCallBack([closed = request.closed](int, int, int) { closed(); });
        return box;
    });
}

} // namespace pq
