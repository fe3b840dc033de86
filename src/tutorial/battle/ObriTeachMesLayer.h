#pragma once
/// The tutorial's message popup: a text on the bulletin-board panel in a scrolling box with an
/// OK and a close button, which can fetch the server's novice remark (a text for new players)
/// in place of the text it was given.
#include "widgets/NoticeBoxes.h"

class ObriTeachMesLayer : public AdvisingCenterLayer {
public:
    /// Null when the popup cannot be built.
    static eng::Ptr<ObriTeachMesLayer> layerWithString(const std::string& text, bool withTitle,
                                                       bool fetchRemark);
    bool initWithString(const std::string& text, bool withTitle, bool fetchRemark) override;
    std::string describe() const override { return "ObriTeachMesLayer"; }

protected:
    ObriTeachMesLayer();
    ~ObriTeachMesLayer() override;
    /// The popup keeps the blanks of an English text, by the player's chosen language.
    bool keepsBlanks() const override;
};
