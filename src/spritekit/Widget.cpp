/*
 * Answers the engine's picture loads with nodes built from scrambled XML when a loaded map
 * redirects the path. Init parses the map and installs a hook; from then on a load reaches
 * widgetWithFile, which turns the path into a folder and file, and initSpriteWithFile, which
 * reads, unscrambles and parses that file and adds a node for each piece it can build. Loading a
 * piece's picture may come back through the hook, so a file-wide counter bounds the nesting. Until
 * init succeeds no path is redirected.
 */
#include "spritekit/Widget.h"

#include "base/Log.h"
#include "core/IFileManager.h"
#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/NineSlice.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <libxml/parser.h>
#include <limits>

namespace {

constexpr std::string_view kArea = "widget";
constexpr std::string_view kSprite = "SPRITE", kSprite9 = "SPRITE9";

// Nesting passes through the engine's file hook, which hands over just a path, so the level is
// kept here instead of in a parameter.
int depth = 0;

/// Counts one level of widget nesting for as long as it lives.
struct DepthGuard {
    DepthGuard() { ++depth; }
    ~DepthGuard() { --depth; }
    // With the limit at 8, the eighth nested widget is still built and the ninth is refused.
    bool tooDeep() const { return depth > Widget::kMaxDepth; }
};

// Swallows libxml's messages; a bad document shows in the parse result, which the callers log.
void quiet(void*, const char*, ...) {}

using StartElement = void (*)(void*, const unsigned char*, const unsigned char**);

/// Parses a document with only our element handlers: no entity of the document is defined or
/// substituted, no outside file or network name is opened.
bool parseXml(std::string_view xml, StartElement start, void* target) {
    static bool ready = [] {
        xmlInitParser();
        return true;
    }();
    (void)ready;
    xmlSAXHandler handler;
    // Zeroing leaves the callbacks not set below null and the handler's version mark unset, which
    // makes libxml report elements through startElement with plain name and value strings instead
    // of the namespace-aware callback.
    std::memset(&handler, 0, sizeof handler);
    handler.startElement = start;
    handler.endElement = Widget::endElement;
    handler.characters = Widget::textHandler;
    handler.warning = quiet;
    handler.error = quiet;
    handler.fatalError = quiet;
    // libxml takes the length as an int, so a larger document is refused rather than having its
    // size mangled by the cast.
    if (xml.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    return xmlSAXUserParseMemory(&handler, target, xml.data(), static_cast<int>(xml.size())) == 0;
}

// The array alternates names and values and ends with null. It is itself null for an element
// without attributes, which gives an empty map.
Widget::Attributes attributesOf(const unsigned char** attrs) {
    Widget::Attributes out;
    for (int i = 0; attrs && attrs[i] && attrs[i + 1]; i += 2)
        out.emplace(reinterpret_cast<const char*>(attrs[i]),
                    reinterpret_cast<const char*>(attrs[i + 1]));
    return out;
}

// An empty value counts as missing, while "0" counts as present.
bool present(const Widget::Attributes& a, std::string_view key) {
    auto it = a.find(key);
    return it != a.end() && !it->second.empty();
}

// Reads the leading decimal number: "12.7" gives 12, a missing key or text without a number gives
// 0, and values beyond int are clamped to its limits.
int integer(const Widget::Attributes& a, std::string_view key) {
    auto it = a.find(key);
    if (it == a.end()) return 0;
    long v = std::strtol(it->second.c_str(), nullptr, 10);
    return static_cast<int>(
        std::clamp<long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string resolved(std::string_view folder, std::string_view file) {
    return IFileManager::GetAllFilePathFirstInDocument(std::string(folder) + "/" +
                                                       std::string(file));
}

} // namespace

eng::Ptr<WidgetSprite> WidgetSprite::sprite() {
    return eng::Ptr<WidgetSprite>::adopt(new WidgetSprite());
}

// ---- the map ---------------------------------------------------------------------------------

bool Widget::init(std::string_view path) {
    if (m_mapInfo) return false;
    auto bytes = pq::readResolvedResource(path);
    if (!bytes) {
        pq::logInfo(kArea, "no widget map ", path, ": pictures load as they are");
        return false;
    }
    auto map = std::make_unique<WidgetMap>();
    std::string_view xml(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!parseXml(xml, startMapElement, map.get())) {
        pq::logWarn(kArea, "the widget map ", path, " does not parse");
        return false;
    }
    // Stored only after a complete parse, so a failed init leaves neither a half-read map nor a
    // hook behind, and init can be tried again.
    m_mapInfo = std::move(map);
    eng::Sprite::setFileHook(
        [](std::string_view file) -> eng::Ptr<eng::Node> { return widgetWithFile(file); });
    return true;
}

void Widget::reset() {
    m_mapInfo.reset();
    eng::Sprite::setFileHook(nullptr);
}

void Widget::startMapElement(void* ctx, const unsigned char* name, const unsigned char** attrs) {
    auto* map = static_cast<WidgetMap*>(ctx);
    std::string_view element(reinterpret_cast<const char*>(name));
    Attributes a = attributesOf(attrs);
    if (element == "widget_map") {
        if (auto it = a.find("prefix"); it != a.end()) map->prefix = it->second;
    } else if (element == "item") {
        auto src = a.find("src"), dst = a.find("dst");
        // emplace keeps the first entry, so a src listed twice goes to the dst of its first item.
        if (src != a.end() && dst != a.end()) map->items.emplace(src->second, dst->second);
    }
}

// Both formats carry their data in attributes, so closing tags and text are ignored.
void Widget::endElement(void*, const unsigned char*) {}
void Widget::textHandler(void*, const unsigned char*, int) {}

// ---- building --------------------------------------------------------------------------------

eng::Ptr<WidgetSprite> Widget::widgetWithFile(std::string_view path) {
    if (!m_mapInfo) return nullptr;
    std::string_view name = path;
    const std::string& prefix = m_mapInfo->prefix;
    if (!prefix.empty()) {
        // Drops everything through the prefix and the separator after it: with prefix "res",
        // "/data/res/ui/a.png" loses 10 characters and is looked up as "ui/a.png". The min covers
        // a path that ends right at the prefix.
        if (size_t at = name.find(prefix); at != std::string_view::npos)
            name.remove_prefix(std::min(name.size(), at + prefix.size() + 1));
    }
    auto it = m_mapInfo->items.find(name);
    if (it == m_mapInfo->items.end()) return nullptr;
    // Taken after the lookup, so only redirected pictures count as a level; it lives until the
    // widget below, with its pieces, is built.
    DepthGuard guard;
    if (guard.tooDeep()) {
        pq::logWarn(kArea, "widgets nest deeper than ", kMaxDepth, " at ", path,
                    ": the picture loads as it is");
        return nullptr;
    }
    // The dst is relative to the prefix too: "ui/box.xml" with prefix "res" is read from folder
    // "res/ui" as file "box.xml".
    std::string folder = getParentPath(it->second);
    if (!prefix.empty()) folder = prefix + "/" + folder;
    return widgetWithFile(folder, getFile(it->second));
}

eng::Ptr<WidgetSprite> Widget::widgetWithFile(std::string_view folder, std::string_view file) {
    eng::Ptr<WidgetSprite> sprite = WidgetSprite::sprite();
    if (!initSpriteWithFile(sprite, folder, file)) return nullptr;
    return sprite;
}

// Hosts the redirected widget as a child of a sprite that already exists. The zero anchor and
// position line up the two origins, and the sprite takes over the widget's size.
bool Widget::initSpriteWithFile(eng::Sprite* sprite, std::string_view path) {
    eng::Ptr<WidgetSprite> widget = widgetWithFile(path);
    if (!sprite || !widget) return false;
    sprite->setContentSize(widget->contentSize());
    widget->setAnchorPoint(eng::Vec2(0, 0));
    widget->setPosition(eng::Vec2(0, 0));
    sprite->addChild(widget);
    return true;
}

bool Widget::initSpriteWithFile(eng::Sprite* sprite, std::string_view folder,
                                std::string_view file) {
    if (!sprite) return false;
    std::string path = std::string(folder) + "/" + std::string(file);
    auto bytes = pq::readResolvedResource(path);
    // The length test comes first, so the comparison does not read past the end of a short file.
    if (!bytes || bytes->size() < kMagic.size() ||
        std::string_view(reinterpret_cast<const char*>(bytes->data()), kMagic.size()) != kMagic) {
        pq::logWarn(kArea, "no widget file ", path);
        return false;
    }
    std::string xml = WUtil::DeCrypt(std::span<const uint8_t>(*bytes).subspan(kMagic.size()));
    Widget parsed;
    if (!parseXml(xml, startElement, &parsed)) {
        pq::logWarn(kArea, "the widget file ", path, " does not parse");
        return false;
    }
    // Checked before the sprite is touched, so each failure leaves it as it was.
    if (!present(parsed.widgetAttributes, "w") || !present(parsed.widgetAttributes, "h")) {
        pq::logWarn(kArea, "the widget file ", path, " has no size");
        return false;
    }
    sprite->setContentSize(eng::Size(static_cast<float>(integer(parsed.widgetAttributes, "w")),
                                     static_cast<float>(integer(parsed.widgetAttributes, "h"))));
    // A piece that cannot be built is left out and the rest still appear, added in document order.
    for (const Attributes& piece : parsed.sprites)
        if (eng::Ptr<eng::Node> node = nodeFromMap(folder, piece)) sprite->addChild(node);
    return true;
}

// Nesting is not checked: sprite elements are collected wherever they stand, and a second widget
// element replaces the attributes of the first.
void Widget::startElement(void* ctx, const unsigned char* name, const unsigned char** attrs) {
    auto* target = static_cast<Widget*>(ctx);
    std::string_view element(reinterpret_cast<const char*>(name));
    if (element == "widget") {
        target->widgetAttributes = attributesOf(attrs);
    } else if (element == "sprite") {
        Attributes a = attributesOf(attrs);
        if (!a.empty()) target->sprites.push_back(std::move(a));
    }
}

eng::Ptr<eng::Node> Widget::nodeFromMap(std::string_view folder, const Attributes& a) {
    auto type = a.find("type");
    if (type == a.end()) return nullptr;
    bool nine = type->second == kSprite9;
    if (!nine && type->second != kSprite) return nullptr;
    // Every key must be written out, even those at zero, since integer could not tell a missing
    // value from 0.
    for (std::string_view key : {"x", "y", "w", "h", "flipX", "flipY", "rotation", "file"})
        if (!present(a, key)) return nullptr;
    if (nine)
        for (std::string_view key : {"center_x", "center_y", "center_w", "center_h"})
            if (!present(a, key)) return nullptr;
    std::string file = resolved(folder, a.find("file")->second);
    float x = static_cast<float>(integer(a, "x")), y = static_cast<float>(integer(a, "y"));
    float w = static_cast<float>(integer(a, "w")), h = static_cast<float>(integer(a, "h"));
    auto rotation = static_cast<float>(integer(a, "rotation"));
    if (nine) {
        // The centre and the size of a nine-slice are divided by the content scale: at a factor of
        // 2, a center_x of 20 becomes 10.
        float csf = eng::Director::instance().contentScaleFactor();
        eng::Rect centre(static_cast<float>(integer(a, "center_x")) / csf,
                         static_cast<float>(integer(a, "center_y")) / csf,
                         static_cast<float>(integer(a, "center_w")) / csf,
                         static_cast<float>(integer(a, "center_h")) / csf);
        eng::Ptr<eng::NineSlice> slice = eng::NineSlice::create(file, centre);
        if (!slice) return nullptr;
        slice->setAnchorPoint(eng::Vec2(0, 0));
        slice->setPosition(eng::Vec2(x, y));
        slice->setContentSize(eng::Size(w / csf, h / csf));
        slice->setRotation(rotation);
        return slice;
    }
    eng::Ptr<eng::Sprite> sprite = eng::Sprite::create(file);
    if (!sprite) return nullptr;
    eng::Size size = sprite->contentSize();
    // The size is the divisor for the scale below, so a picture without extent is dropped.
    if (size.width <= 0 || size.height <= 0) return nullptr;
    sprite->setAnchorPoint(eng::Vec2(0, 0));
    sprite->setPosition(eng::Vec2(x, y));
    // Stretches the picture to the wanted size: 50 wide with a "w" of 100 gives a scale of 2.
    sprite->setScaleX(w / size.width);
    sprite->setScaleY(h / size.height);
    sprite->setRotation(rotation);
    sprite->setFlipX(integer(a, "flipX") == 1);
    sprite->setFlipY(integer(a, "flipY") == 1);
    return sprite;
}

// Splits "ui/box.xml" into "box.xml" here and "ui" in getParentPath; a path ending in a separator
// has an empty file name.
std::string Widget::getFile(std::string_view path) {
    size_t cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string Widget::getParentPath(std::string_view path) {
    size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}
