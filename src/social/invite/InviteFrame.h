#pragma once
/// What the invite screens share of their frame: they stand window-sized on the window's
/// centre, each has a close button that is larger for Japanese, and they enter, leave, close
/// and take refusals the same way.
#include "engine/MenuItem.h"
#include "ui/Layer_Frame.h"

#include <functional>
#include <string>

namespace pq::invite {

/// The window's centre, which the invite screens' positions are offsets from.
eng::Vec2 centre();
/// Makes the layer window-sized and centred on the window.
void windowLayer(eng::Node* layer);
/// The close button in a menu of its own at the point; the button, or null.
eng::Ptr<eng::MenuItemSprite> addCloseButton(eng::Node* layer, eng::Vec2 at, int zOrder,
                                             std::function<void()> pressed);
/// A client text by its key.
std::string text(const char* key);

/// The base of the invite screens. Entering claims the touches with swallowing before the
/// first entry builds the content, so that the buttons built come first; a refusal ends the
/// loading notice and is left to the frame, which shows the server's text; leaving drops the
/// pictures nothing holds any more (unless a screen keeps them).
class InviteFrame : public Layer_Frame {
public:
    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;

protected:
    /// Builds the content, on the first entry only.
    virtual void build() = 0;
    /// The button sound, then the layer removes itself.
    void close();
    void keepPicturesOnExit() { purgeOnExit_ = false; }

private:
    bool built_ = false;
    bool purgeOnExit_ = true;
};

} // namespace pq::invite
