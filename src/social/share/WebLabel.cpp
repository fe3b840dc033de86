/*
 * Turns one text into a column of menu items, one for each piece cut by SplitLabelString(). Pieces
 * holding a link are enabled, and a press reads the address back from the item's own label, so no
 * separate list of links is kept.
 */
#include "social/share/WebLabel.h"

#include "core/SinaWeiboDelegate.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"

using namespace eng;

namespace {
constexpr std::string_view kLinkStart = "http";

// Bytes from 0x80 up belong to non-ASCII UTF-8 characters, so Chinese text written right after a
// link ends it. Without the cast, a signed char would be negative there and the test would fail.
bool stopsLink(char c) {
    return c == ' ' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= 0x80;
}
} // namespace

Ptr<WebLabel> WebLabel::labelWithString(std::string_view text, Size dimensions, TextAlign alignment,
                                        std::string_view fontName, float fontSize) {
    Ptr<WebLabel> label = Ptr<WebLabel>::adopt(new WebLabel());
    if (!label->initWithString(text, dimensions, alignment, fontName, fontSize)) return nullptr;
    return label;
}

bool WebLabel::initWithString(std::string_view text, Size dimensions, TextAlign alignment,
                              std::string_view fontName, float fontSize) {
    std::vector<std::string> pieces;
    SplitLabelString(text, pieces);
    // Items hang from their top left corner and y runs downwards: heights of 20 and 30 place three
    // items at 0, -20 and -50.
    float top = 0;
    for (const std::string& piece : pieces) {
        Ptr<Label> line = Label::create(piece, fontName, fontSize, dimensions, alignment);
        if (!line) continue;
        Ptr<MenuItemLabel> item = MenuItemLabel::create(
            line.get(), [this](MenuItem* pressed) { onWebsiteClick(pressed); });
        item->setAnchorPoint(Vec2(0, 1));
        item->setColor(kTextColor);
        // Plain pieces are disabled items; the same colour keeps them from looking different from
        // links.
        item->setDisabledColor(kTextColor);
        item->setEnabled(isWebsite(piece));
        item->setPosition(Vec2(0, top));
        top -= item->contentSize().height;
        addChild(item);
    }
    return true;
}

void WebLabel::SplitLabelString(std::string_view text, std::vector<std::string>& pieces) {
    if (text.empty()) return;
    size_t at = 0;
    while (at < text.size()) {
        const size_t link = text.find(kLinkStart, at);
        if (link == std::string_view::npos) break;
        if (link > at) pieces.emplace_back(text.substr(at, link - at));
        size_t end = link + kLinkStart.size();
        while (end < text.size() && !stopsLink(text[end]))
            ++end;
        pieces.emplace_back(text.substr(link, end - link));
        at = end;
    }
    if (at < text.size()) pieces.emplace_back(text.substr(at));
}

bool WebLabel::isWebsite(std::string_view text) {
    return text.find(kLinkStart) != std::string_view::npos;
}

void WebLabel::onWebsiteClick(MenuItem* item) {
    auto* pressed = dynamic_cast<MenuItemLabel*>(item);
    auto* line = pressed ? dynamic_cast<Label*>(pressed->label()) : nullptr;
    if (!line) return;
    SquareDelegate opener;
    opener.viewWeiboInfo(line->string().c_str());
}
