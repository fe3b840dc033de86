/*
 * Cuts a text into pieces on character boundaries and sets one label per piece, each starting
 * where the width of the one before ends. A new text rebuilds all the labels, which take the
 * node's present colour and opacity; a later change of either is passed on to the children in
 * place.
 */
#include "ui/WuiMultiLabelTTF.h"

#include <algorithm>

namespace {

/// Bytes of the character a byte leads. Continuation bytes step as four-byte leads, as the
/// texts were always split.
size_t leadLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    if (c >= 0x80) return 4;
    return 1;
}

} // namespace

eng::Ptr<WuiMultiLabelTTF>
WuiMultiLabelTTF::labelWithString(std::string_view text, std::string_view font, float fontSize) {
    auto label = eng::Ptr<WuiMultiLabelTTF>::adopt(new WuiMultiLabelTTF());
    label->initWithString(text, font, fontSize);
    return label;
}

std::vector<std::string> WuiMultiLabelTTF::chunks(std::string_view text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (size_t i = 0; i < text.size();) {
        const size_t length =
            std::min(leadLength(static_cast<unsigned char>(text[i])), text.size() - i);
        piece.append(text.substr(i, length));
        i += length;
        // Checked after whole characters, so a piece can pass the limit: thirteen 3-byte
        // characters are 39 bytes, and the fourteenth closes it at 42.
        if (piece.size() < kChunkBytes) continue;
        // A label measures without its trailing spaces, so they open the next piece instead.
        const size_t kept = piece.find_last_not_of(' ') + 1;
        // With nothing but spaces, npos + 1 wraps to 0; the piece then grows on until another
        // character arrives.
        if (kept == 0) continue;
        std::string spaces = piece.substr(kept);
        piece.resize(kept);
        pieces.push_back(std::move(piece));
        piece = std::move(spaces);
    }
    // The rest may be short or only spaces; the second test gives the empty text its one piece.
    if (!piece.empty() || pieces.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

void WuiMultiLabelTTF::initWithString(std::string_view text, std::string_view font,
                                      float fontSize) {
    removeAllChildren();
    text_ = std::string(text);
    font_ = std::string(font);
    fontSize_ = fontSize;
    float x = 0, height = 0;
    for (const std::string& piece : chunks(text)) {
        auto label = eng::Label::create(piece, font_, fontSize_);
        label->setAnchorPoint(eng::Vec2(0, 0));
        label->setPosition(x, 0);
        label->setColor(color_);
        label->setOpacity(opacity_);
        x += label->contentSize().width;
        height = label->contentSize().height;
        addChild(label);
    }
    setContentSize(eng::Size(x, height));
}

void WuiMultiLabelTTF::setColor(eng::Color3B colour) {
    eng::Node::setColor(colour);
    for (auto& child : children_)
        child->setColor(colour);
}

void WuiMultiLabelTTF::setOpacity(uint8_t opacity) {
    eng::Node::setOpacity(opacity);
    for (auto& child : children_)
        child->setOpacity(opacity);
}
