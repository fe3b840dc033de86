#pragma once
/// A long one-line text assembled from short labels laid side by side, each of about 40 bytes
/// of whole characters, so that no single label texture grows too wide. Colour and opacity
/// are kept and applied to every piece.
#include "engine/Label.h"

#include <string>
#include <string_view>
#include <vector>

class WuiMultiLabelTTF : public eng::Node {
public:
    /// A piece is closed once it holds this many bytes or more.
    static constexpr size_t kChunkBytes = 40;

    static eng::Ptr<WuiMultiLabelTTF> labelWithString(std::string_view text, std::string_view font,
                                                      float fontSize);
    void initWithString(std::string_view text, std::string_view font, float fontSize);
    void setString(std::string_view text) { initWithString(text, font_, fontSize_); }
    const std::string& getString() const { return text_; }
    void setColor(eng::Color3B colour) override;
    void setOpacity(uint8_t opacity) override;
    eng::Color3B getColor() const { return color_; }
    uint8_t getOpacity() const { return opacity_; }

    /// The pieces of a text: whole characters by their lead byte, never past the end of the
    /// text (a cut last character keeps the bytes there are); spaces at a piece's end open the
    /// next piece. The empty text is one empty piece.
    static std::vector<std::string> chunks(std::string_view text);
    std::string describe() const override { return "WuiMultiLabelTTF \"" + text_ + "\""; }

protected:
    WuiMultiLabelTTF() = default;
    std::string text_, font_;
    float fontSize_ = 0;
};
