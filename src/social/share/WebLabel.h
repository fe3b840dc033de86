#pragma once
/// A text of several lines in which every web link is a line of its own that opens the link
/// when pressed; the other pieces of the text are plain lines. Each piece is one item of the
/// menu, the items stacked from the top with no gap.
#include "engine/Font.h"
#include "engine/Geometry.h"
#include "engine/Menu.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class MenuItem;
}

class WebLabel : public eng::Menu {
public:
    static constexpr eng::Color3B kTextColor{245, 245, 245};

    /// The label, or null when the menu cannot be made.
    static eng::Ptr<WebLabel> labelWithString(std::string_view text, eng::Size dimensions,
                                              eng::TextAlign alignment, std::string_view fontName,
                                              float fontSize);
    bool initWithString(std::string_view text, eng::Size dimensions, eng::TextAlign alignment,
                        std::string_view fontName, float fontSize);

    /// Cuts the text into plain pieces and links. A link runs from "http" to the first space,
    /// carriage return, line feed or byte at or above 0x80, or to the end; that stop begins
    /// the next plain piece. Empty pieces are left out.
    static void SplitLabelString(std::string_view text, std::vector<std::string>& pieces);
    /// Whether the text holds "http" anywhere.
    static bool isWebsite(std::string_view text);

    /// Opens the pressed item's text (only http and https links are opened).
    void onWebsiteClick(eng::MenuItem* item);

    std::string describe() const override { return "WebLabel"; }

protected:
    WebLabel() = default;
};
