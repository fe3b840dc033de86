#pragma once
/// A rich-text label rendered into one RGBA picture inside a fixed area: runs of text in the
/// label's font, inline pictures (tag names or picture files), line breaks and word wrapping,
/// and, in the XML form, per-element colour, scale, rotation and links.
///
/// The text is split into elements at each backtick (a line feed is an element of its own). In
/// both forms an element is a line break ("Tag_lineBreak", backslash-n or a line feed), a tag
/// picture (a name of the tag table) or plain text. In the XML form an element that is itself an
/// XML document describes a text or a picture: children "type" ("txt" or "pic"), "RGBA" ("r",
/// "g", "b", "a"), "scale" ("x", "y"), "rotate" (degrees), "content" (the text or picture path)
/// and "url" (a link of a text element). Text that does not fit the rest of a line is cut into
/// units (a UTF-8 character, a run of up to 19 letters, digits, "_" and "-", or a byte) and
/// wrapped; a unit wider than a whole line stands alone on its line.
#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "spritekit/WColorImageLabelAction.h"
#include "spritekit/WImage.h"

#include <string>
#include <string_view>
#include <vector>

class WColorImageLabelTTF : public eng::Sprite {
public:
    enum Form { kPlainForm = 2, kNoForm = 3, kXmlForm = 4 };
    enum Kind { kLineBreak = -1, kXmlText = 0, kXmlPicture = 1, kPlainText = 2, kTagPicture = 3 };
    static constexpr int kDefaultAlignment = 51;
    static constexpr size_t kMaxWordUnit = 19;
    /// The colour of a link without a colour of its own.
    static constexpr eng::Color4B kLinkColour{75, 140, 200, 0};

    /// Everything a label is built from (kept for `setString`).
    struct Params {
        std::string text;
        eng::Size size;
        int alignment = kDefaultAlignment;
        std::string fontName = "Helvetica";
        float fontSize = 32;
        /// Added to every picture's pixels (when not all zero).
        eng::Color4B tint{0, 0, 0, 0};
        /// The colour of text.
        eng::Color4B textColour{0, 0, 0, 0};
        /// Line advance as a share of the line height (XML form).
        float lineSpacing = 0;
    };

    static eng::Ptr<WColorImageLabelTTF> createWithImageText(const Params& params);
    static eng::Ptr<WColorImageLabelTTF> createWithImageTextXml(const Params& params);
    static eng::Ptr<WColorImageLabelTTF>
    createWithImageText(std::string_view text, eng::Size size, int alignment,
                        std::string_view fontName, float fontSize, eng::Color4B tint,
                        eng::Color4B textColour, float lineSpacing) {
        return createWithImageText(Params{std::string(text), size, alignment, std::string(fontName),
                                          fontSize, tint, textColour, lineSpacing});
    }
    static eng::Ptr<WColorImageLabelTTF>
    createWithImageTextXml(std::string_view text, eng::Size size, int alignment,
                           std::string_view fontName, float fontSize, eng::Color4B tint,
                           eng::Color4B textColour, float lineSpacing) {
        return createWithImageTextXml(Params{std::string(text), size, alignment,
                                             std::string(fontName), fontSize, tint, textColour,
                                             lineSpacing});
    }
    ~WColorImageLabelTTF() override;

    bool initWithImageText(const Params& params);
    bool initWithImageTextXml(const Params& params);
    /// Rebuilds with a new text in the form the label was built with.
    void setString(std::string_view text);
    /// Lets go of the links and the composed picture.
    void releaseTempMemory();

    int form() const { return form_; }
    const Params& params() const { return params_; }
    /// The composed picture (as the texture shows it).
    const WImage& canvas() const { return canvas_; }
    const std::vector<eng::Ptr<WColorImageLabelAction>>& links() const { return links_; }

    /// The tag table: name -> picture file ("" for the line break).
    static std::string_view tagPicture(std::string_view name);
    /// The elements of a text.
    static std::vector<std::string> splitElements(std::string_view text);
    /// The word units of a text.
    static std::vector<std::string> splitUnits(std::string_view text);
    /// Width of units start..end-1 joined, in the label's font at int(k x font size).
    float returnWidth(const std::vector<std::string>& units, size_t end, size_t start,
                      float k) const;
    /// The end index of the longest run of units from `start` not wider than `target` (start
    /// itself when not even one unit fits).
    size_t binary(const std::vector<std::string>& units, float target, size_t start, float k) const;

    // Pixel operations on RGBA buffers.
    bool initWithBuf32(std::vector<uint8_t> pixels, int width, int height);
    bool initWithImage(const eng::Image& image);
    /// Each destination pixel is the average of the 2 x 2 source block at its place (the block
    /// ending there at the right and bottom edges).
    static void scale(std::span<const uint8_t> source, int width, int height,
                      std::span<uint8_t> destination, int newWidth, int newHeight);
    bool scaleTo(int newWidth, int newHeight);
    static void gray(std::span<const uint8_t> source, int width, int height,
                     std::span<uint8_t> destination) {
        WImage::gray(source, width, height, destination);
    }
    static void BitBlt32(std::span<uint8_t> destination, int destWidth, int destHeight, int x,
                         int y, std::span<const uint8_t> source, int srcWidth, int srcHeight,
                         const eng::Rect* sourceRect) {
        WImage::BitBlt32(destination, destWidth, destHeight, x, y, source, srcWidth, srcHeight,
                         sourceRect);
    }
    /// The buffer turned by `degrees` (clockwise on screen) into its new bounding box; width and
    /// height are updated.
    static std::vector<uint8_t> rotatePic(const std::vector<uint8_t>& pixels, int& width,
                                          int& height, int bitCount, float degrees);

private:
    struct Element;
    struct Piece;
    WColorImageLabelTTF() = default;
    bool build(const Params& params, Form form);
    void prepare(Element& e) const;
    WImage renderText(std::string_view text, float size, eng::Color4B colour) const;
    bool widerThanALine(std::string_view text, float size) const;
    void layoutPlain(std::vector<Element>& elements);
    void layoutXml(std::vector<Element>& elements);
    void show(int height);

    Params params_;
    int form_ = kNoForm;
    bool resizable_ = true;
    WImage canvas_;
    std::vector<eng::Ptr<WColorImageLabelAction>> links_;
    std::vector<eng::Vec2> linkCentres_;
};
