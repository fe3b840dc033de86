#pragma once
/// Widget redirection: any picture the engine is asked to load as a sprite can be replaced by a
/// widget, a node composed of sprites and nine-slice sprites described in a scrambled XML file.
/// The widget map ("gameResources/widget_map.xml": a "widget_map" element with an optional
/// "prefix" and "item" elements with "src" and "dst") says which picture paths go to which
/// widget files. Once the map is loaded, the engine's sprite-from-file operations ask
/// `widgetWithFile` first. Widgets are rebuilt from their file on every request.
///
/// A widget file is "jovwidget" followed by the client-scrambled XML: a "widget" element with
/// "w" and "h", and "sprite" elements with "type" ("SPRITE" or "SPRITE9"), "x", "y", "w", "h",
/// "flipX", "flipY", "rotation", "file" (relative to the widget's folder) and, for nine-slice
/// pictures, "center_x", "center_y", "center_w", "center_h". Documents are parsed with the
/// SAX reader, which resolves no entities of its own and reads no outside file, and a widget
/// that (through its pictures) names itself again stops at a fixed depth.
#include "engine/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct WidgetMap {
    std::string prefix;
    std::map<std::string, std::string, std::less<>> items;
};

/// The node a widget becomes: a sprite without texture that holds the widget's pieces.
class WidgetSprite : public eng::Sprite {
public:
    static eng::Ptr<WidgetSprite> sprite();
    std::string describe() const override { return "WidgetSprite"; }

protected:
    WidgetSprite() = default;
};

class Widget {
public:
    using Attributes = std::map<std::string, std::string, std::less<>>;
    /// How many widgets may nest through their pictures.
    static constexpr int kMaxDepth = 8;
    static constexpr std::string_view kMagic = "jovwidget";

    /// The loaded map; null before `init` succeeds.
    static inline std::unique_ptr<WidgetMap> m_mapInfo;

    /// Loads the map once and connects the engine's sprite loads to it; false when a map is
    /// already loaded, the file is missing or it does not parse.
    static bool init(std::string_view path);
    /// Forgets the map and disconnects the engine (tests).
    static void reset();

    /// The widget for a picture path, or null when the path is not redirected or the widget
    /// cannot be built.
    static eng::Ptr<WidgetSprite> widgetWithFile(std::string_view path);
    /// Builds the widget file folder/file into a new node; null on failure.
    static eng::Ptr<WidgetSprite> widgetWithFile(std::string_view folder, std::string_view file);
    static bool initSpriteWithFile(eng::Sprite* sprite, std::string_view folder,
                                   std::string_view file);
    static bool initSpriteWithFile(eng::Sprite* sprite, std::string_view path);
    /// The piece one "sprite" element describes, or null.
    static eng::Ptr<eng::Node> nodeFromMap(std::string_view folder, const Attributes& attributes);

    /// The text after / before the last "/" or "\" (the whole path and "" when there is none).
    static std::string getFile(std::string_view path);
    static std::string getParentPath(std::string_view path);

    // The SAX handlers of widget files and of the map (ctx is the parse target).
    static void startElement(void* ctx, const unsigned char* name, const unsigned char** attrs);
    static void startMapElement(void* ctx, const unsigned char* name, const unsigned char** attrs);
    static void endElement(void* ctx, const unsigned char* name);
    static void textHandler(void* ctx, const unsigned char* text, int length);

    /// The parse target of one widget file.
    Attributes widgetAttributes;
    std::vector<Attributes> sprites;
};
