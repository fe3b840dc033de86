#pragma once
/// The little the utilities need of the display: the frame interval, the content scale factor
/// and drawing one diagnostic label. The engine installs its director here; until then an
/// in-memory stand-in keeps the values (1/60 s, scale 1) and draws nothing.
#include <string>

namespace pq {

class DisplayControl {
public:
    virtual ~DisplayControl() = default;
    virtual double animationInterval() const = 0;
    virtual void setAnimationInterval(double seconds) = 0;
    virtual float contentScaleFactor() const = 0;
    /// Creates a white label of that text, font and size, places it at (x, y) and draws it
    /// once, outside any scene.
    virtual void drawLabelOnce(const std::string& text, const std::string& font, float size,
                               float x, float y) = 0;
};

/// The installed control, else the stand-in.
DisplayControl& display();
/// Installs a control (not owned; uninstall with nullptr before it goes away).
void setDisplayControl(DisplayControl* control);

} // namespace pq
