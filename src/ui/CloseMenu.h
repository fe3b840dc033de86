#pragma once
/// The menu of a screen's close button. While a request's loading notice stands it claims every
/// touch but its own; this menu still answers a touch on its button then, so that a screen can
/// always be left (leaving ends the screen's loading notice and its subscriptions). Otherwise it
/// is a plain menu: a popup opened over the screen keeps the button from being pressed.
#include "engine/Menu.h"

#include <memory>

class CloseMenu : public eng::Menu {
public:
    static eng::Ptr<CloseMenu> create(eng::Ptr<eng::MenuItem> item);
    ~CloseMenu() override;

    void onEnter() override;
    void onExit() override;

    /// Whether the loading notice of the stage stands and claims the touches.
    static bool loadingClaimsTouches();

protected:
    CloseMenu();

private:
    /// Asked ahead of the loading notice; passes a touch on the button to the menu.
    class AheadOfLoading : public eng::TouchDelegate {
    public:
        explicit AheadOfLoading(CloseMenu& menu) : menu_(menu) {}
        bool touchBegan(eng::Touch* touch) override;
        void touchMoved(eng::Touch* touch) override { menu_.touchMoved(touch); }
        void touchEnded(eng::Touch* touch) override { menu_.touchEnded(touch); }
        void touchCancelled(eng::Touch* touch) override { menu_.touchCancelled(touch); }

    private:
        CloseMenu& menu_;
    };
    std::unique_ptr<AheadOfLoading> ahead_;
};
