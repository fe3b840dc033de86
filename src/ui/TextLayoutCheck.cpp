#include "ui/TextLayoutCheck.h"

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/NineSlice.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "ui/WuiMessageBox.h"
#include "ui/WuiScrollLayer.h"
#include "ui/WuiScrollMenu.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>

namespace pq {

namespace {

// A label fainter than this is fading in or out: its contrast is not judged.
constexpr uint8_t kJudgedOpacity = 128;
// A picture beside a text is its box when no wider than this many times the text.
constexpr float kPanelShare = 2;

/// A label or a drawn surface, in drawing order.
struct Drawn {
    const eng::Node* node = nullptr;
    bool text = false;
    std::string string;
    eng::Rect box;
    eng::Color3B color;
    const eng::Node* layer = nullptr; // the nearest layer holding it
    bool clipped = false;             // inside a clip that scrolls or cuts it
    // The passing effect or the character's widget holding it, if any: judged only within it.
    const eng::Node* passing = nullptr;
    const eng::Node* figure = nullptr; // the character figure it is a part of, if any
};

const std::string* textOf(const eng::Node* n) {
    if (auto* l = dynamic_cast<const eng::Label*>(n)) return &l->string();
    if (auto* a = dynamic_cast<const eng::LabelAtlas*>(n)) return &a->string();
    return nullptr;
}

eng::Rect world(const eng::Node* n, eng::Rect local) {
    return n->nodeToWorldTransform().apply(local);
}

/// Where a label's lines are drawn inside its box.
eng::Rect textRect(const eng::Node* n) {
    const eng::Size cs = n->contentSize();
    auto* label = dynamic_cast<const eng::Label*>(n);
    if (!label || label->dimensions().width <= 0)
        return world(n, eng::Rect(0, 0, cs.width, cs.height));
    const eng::Size ts = label->textSize();
    const float w = std::min(ts.width, cs.width), h = std::min(ts.height, cs.height);
    float x = 0, y = cs.height - h;
    if (label->horizontalAlignment() == eng::TextAlign::Center) x = (cs.width - w) / 2;
    if (label->horizontalAlignment() == eng::TextAlign::Right) x = cs.width - w;
    if (label->verticalAlignment() == eng::VerticalAlign::Center) y = (cs.height - h) / 2;
    if (label->verticalAlignment() == eng::VerticalAlign::Bottom) y = 0;
    return world(n, eng::Rect(x, y, w, h));
}

bool isSurface(const eng::Node* n) {
    if (n->opacity() == 0) return false;
    if (dynamic_cast<const eng::Label*>(n)) return false;
    if (auto* s = dynamic_cast<const eng::Sprite*>(n))
        return s->texture() && s->textureRect().size.width > 0;
    if (dynamic_cast<const eng::NineSlice*>(n)) return true;
    return dynamic_cast<const eng::LayerColor*>(n) != nullptr;
}

bool clips(const eng::Node* n) {
    if (auto* c = dynamic_cast<const eng::ClippingNode*>(n)) return c->isClipping();
    if (auto* menu = dynamic_cast<const WuiScrollMenu*>(n)) return menu->isClipEnabled();
    return dynamic_cast<const ScrollLayerBase*>(n) != nullptr ||
           dynamic_cast<const MovingWorld*>(n) != nullptr;
}

void collect(const eng::Node* n, const eng::Node* layer, bool clipped, const eng::Node* passing,
             const eng::Node* figure, std::vector<Drawn>& out) {
    if (!n->isVisible()) return;
    // A message box stands over the screen that asked as a popup of its own.
    if (dynamic_cast<const eng::Layer*>(n) || dynamic_cast<const WuiMessageBox*>(n)) layer = n;
    if (auto* effect = dynamic_cast<const PassingEffect*>(n); effect && effect->passingNow())
        passing = n;
    if (dynamic_cast<const FollowsCharacter*>(n)) passing = n;
    if (dynamic_cast<const CharacterFigure*>(n)) figure = n;
    clipped = clipped || clips(n);
    auto self = [&] {
        const std::string* text = textOf(n);
        if (text && n->opacity() > 0 && text->find_first_not_of(" \n") != std::string::npos)
            out.push_back(
                {n, true, *text, textRect(n), n->color(), layer, clipped, passing, figure});
        else if (!text && isSurface(n)) {
            const eng::Size cs = n->contentSize();
            out.push_back({n, false, n->describe(), world(n, eng::Rect(0, 0, cs.width, cs.height)),
                           n->color(), layer, clipped, passing, figure});
        }
    };
    size_t i = 0;
    const auto& children = n->children();
    for (; i < children.size() && children[i]->zOrder() < 0; ++i)
        collect(children[i].get(), layer, clipped, passing, figure, out);
    self();
    for (; i < children.size(); ++i)
        collect(children[i].get(), layer, clipped, passing, figure, out);
}

/// One character of UTF-8.
bool oneCharacter(const std::string& text) {
    if (text.empty()) return false;
    size_t characters = 0;
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80;
    return characters == 1;
}

bool inside(eng::Rect inner, eng::Rect outer, float slack) {
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

bool overlaps(eng::Rect a, eng::Rect b, float slack) {
    return std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX()) > slack &&
           std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY()) > slack;
}

bool contains(eng::Rect r, eng::Vec2 p) {
    return p.x >= r.minX() && p.x <= r.maxX() && p.y >= r.minY() && p.y <= r.maxY();
}

eng::Rect inset(eng::Rect r, float by) {
    return eng::Rect(r.minX() + by, r.minY() + by, r.size.width - 2 * by, r.size.height - 2 * by);
}

bool related(const eng::Node* a, const eng::Node* b) {
    for (const eng::Node* p = a; p; p = p->parent())
        if (p == b) return true;
    for (const eng::Node* p = b; p; p = p->parent())
        if (p == a) return true;
    return false;
}

double luminance(eng::Color3B c) {
    auto channel = [](uint8_t v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

/// The mean colour of the backdrop over a box of the design screen.
eng::Color3B meanColor(const eng::Image& image, eng::Rect box, eng::Size screen) {
    const float sx = float(image.width()) / screen.width,
                sy = float(image.height()) / screen.height;
    const int x0 = std::clamp(int(box.minX() * sx), 0, image.width() - 1);
    const int x1 = std::clamp(int(box.maxX() * sx), x0 + 1, image.width());
    const int y0 = std::clamp(int((screen.height - box.maxY()) * sy), 0, image.height() - 1);
    const int y1 = std::clamp(int((screen.height - box.minY()) * sy), y0 + 1, image.height());
    double r = 0, g = 0, b = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = image.pixel(x, y);
            r += p[0], g += p[1], b += p[2];
        }
    const double n = double(x1 - x0) * double(y1 - y0);
    return {uint8_t(r / n), uint8_t(g / n), uint8_t(b / n)};
}

/// The kinds of the nodes from the scene down to a label; plain nodes that only group others
/// are left out, so that the path names the screen, its panels and the label's own widget.
std::string pathOf(const eng::Node* n) {
    std::vector<std::string> kinds;
    for (; n; n = n->parent())
        if (std::string kind = n->describe(); kind != "Node") kinds.push_back(std::move(kind));
    std::string out;
    for (auto it = kinds.rbegin(); it != kinds.rend(); ++it)
        out += (out.empty() ? "" : " > ") + *it;
    return out;
}

/// The rim a strip of character pictures draws around its glyphs, as the frame shows it: the
/// mean colour of the darkest quarter of the pixels in the strip's box that its glyphs changed
/// (the frame against the backdrop drawn without them); none when nothing changed.
std::optional<eng::Color3B> drawnRim(const eng::Image& frame, const eng::Image& backdrop,
                                     eng::Rect box, eng::Size screen) {
    if (frame.empty() || frame.width() != backdrop.width() || frame.height() != backdrop.height())
        return std::nullopt;
    constexpr int kChanged = 48; // summed over the channels
    const float sx = float(frame.width()) / screen.width,
                sy = float(frame.height()) / screen.height;
    const int x0 = std::clamp(int(box.minX() * sx), 0, frame.width());
    const int x1 = std::clamp(int(box.maxX() * sx), x0, frame.width());
    const int y0 = std::clamp(int((screen.height - box.maxY()) * sy), 0, frame.height());
    const int y1 = std::clamp(int((screen.height - box.minY()) * sy), y0, frame.height());
    std::vector<std::pair<double, eng::Color3B>> glyphs;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t *p = frame.pixel(x, y), *q = backdrop.pixel(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) < kChanged)
                continue;
            const eng::Color3B c{p[0], p[1], p[2]};
            glyphs.emplace_back(luminance(c), c);
        }
    const size_t quarter = glyphs.size() / 4;
    if (quarter == 0) return std::nullopt;
    std::nth_element(glyphs.begin(), glyphs.begin() + std::ptrdiff_t(quarter), glyphs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    double r = 0, g = 0, b = 0;
    for (size_t i = 0; i < quarter; ++i)
        r += glyphs[i].second.r, g += glyphs[i].second.g, b += glyphs[i].second.b;
    const double n = double(quarter);
    return eng::Color3B{uint8_t(r / n), uint8_t(g / n), uint8_t(b / n)};
}

std::string boxText(eng::Rect r) {
    std::ostringstream out;
    out << "(" << std::lround(r.minX()) << "," << std::lround(r.minY()) << ","
        << std::lround(r.size.width) << "," << std::lround(r.size.height) << ")";
    return out.str();
}

} // namespace

namespace {

/// One line of `longText`: its words again, or its characters again when it has no spaces
/// and is written in a script without them.
std::string longLine(std::string_view line) {
    const bool letters = std::any_of(line.begin(), line.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    });
    if (!letters) return std::string(line);
    std::vector<std::string_view> pieces;
    const bool spaced = line.find(' ') != std::string_view::npos ||
                        std::none_of(line.begin(), line.end(),
                                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    size_t count = 0; // letters (bytes) or characters of the line
    if (spaced) {
        for (size_t at = 0; at < line.size();) {
            const size_t end = std::min(line.find(' ', at), line.size());
            if (end > at) pieces.push_back(line.substr(at, end - at));
            at = end + 1;
        }
        count = line.size();
    } else {
        for (size_t at = 0; at < line.size();) {
            size_t end = at + 1;
            while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
                ++end;
            pieces.push_back(line.substr(at, end - at));
            at = end;
        }
        count = pieces.size();
    }
    if (pieces.empty()) return std::string(line);
    const size_t wanted = spaced ? std::max<size_t>(count / 2, 4) : std::max<size_t>(count / 2, 1);
    std::string out(line);
    size_t added = 0;
    for (size_t i = 0; added < wanted; i = (i + 1) % pieces.size()) {
        if (spaced) out += ' ';
        out += pieces[i];
        added += spaced ? pieces[i].size() + 1 : 1;
    }
    return out;
}

} // namespace

std::string longText(std::string_view text) {
    std::string out;
    for (size_t at = 0;;) {
        const size_t end = std::min(text.find('\n', at), text.size());
        out += longLine(text.substr(at, end - at));
        if (end == text.size()) break;
        out += '\n';
        at = end + 1;
    }
    return out;
}

double contrastRatio(eng::Color3B a, eng::Color3B b) {
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

std::string TextFault::describe() const {
    std::ostringstream out;
    out << "\"" << text << "\" " << boxText(box) << " ";
    switch (kind) {
    case OffScreen: out << "leaves the screen"; break;
    case OutOfPanel: out << "leaves its panel " << other; break;
    case Overlap: out << "overlaps " << other; break;
    case Covered: out << "is partly covered by " << other; break;
    case LowContrast: out << "has a contrast of " << contrast << " against " << other; break;
    }
    if (!path.empty()) out << " [" << path << "]";
    return out.str();
}

std::vector<TextFault> checkTexts(const eng::Node* scene, const eng::Image& backdrop,
                                  const eng::Image& frame) {
    std::vector<TextFault> faults;
    if (!scene) return faults;
    std::vector<Drawn> drawn;
    collect(scene, nullptr, false, nullptr, nullptr, drawn);
    const eng::Size screenSize = eng::Director::instance().winSize();
    const eng::Rect screen(0, 0, screenSize.width, screenSize.height);
    auto fullScreen = [&](const Drawn& d) {
        return d.box.size.width >= screen.size.width - 1 &&
               d.box.size.height >= screen.size.height - 1;
    };
    std::vector<size_t> shown;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& label = drawn[i];
        if (!label.text || label.clipped) continue;
        const eng::Vec2 centre(label.box.midX(), label.box.midY());
        if (!contains(screen, centre)) continue;
        // Hidden under a popup (a later layer drawn over its centre: its picture, or its text
        // when it has none, as a countdown's digits over the room), or under a picture of its
        // own layer that covers it whole; a picture of its own layer over a part is a fault.
        bool hidden = false;
        std::vector<TextFault> covered;
        for (size_t j = i + 1; j < drawn.size() && !hidden; ++j) {
            const Drawn& over = drawn[j];
            if (over.clipped || over.passing != label.passing) continue;
            if (over.text) {
                hidden = over.layer != label.layer && contains(over.box, centre);
                continue;
            }
            if (over.layer != label.layer) {
                hidden = contains(over.box, centre);
            } else if (inside(label.box, over.box, 0)) {
                hidden = true;
            } else if (overlaps(label.box, over.box, kTextSlack) &&
                       !related(over.node, label.node) &&
                       !(label.figure && label.figure == over.figure)) {
                covered.push_back({TextFault::Covered, label.string,
                                   over.string + " " + boxText(over.box), label.box,
                                   pathOf(label.node)});
            }
        }
        if (hidden) continue;
        faults.insert(faults.end(), covered.begin(), covered.end());
        shown.push_back(i);
        // Its panel: the nearest picture under its centre that holds it, or that is drawn
        // beside it as its box (a pill or a frame of its layer no more than twice as wide as
        // the text); an icon the text stands on is no panel. The background is the screen.
        const Drawn* panel = nullptr;
        for (size_t j = i; j-- > 0 && !panel;) {
            const Drawn& under = drawn[j];
            if (under.text || under.passing != label.passing || !contains(under.box, centre))
                continue;
            // A text set on a picture's edge (its middle on the edge line) is a caption of the
            // edge, not a text inside that picture.
            if (!contains(inset(under.box, kTextSlack), centre)) continue;
            // A rule or a divider under a text (a line lower than half the text) is no box.
            const bool box = under.layer == label.layer &&
                             under.box.size.width <= kPanelShare * label.box.size.width &&
                             under.box.size.height * 2 >= label.box.size.height;
            if (related(under.node, label.node) || box) panel = &under;
        }
        // A passing text may be moving in or out of the window, and a character's widget
        // stands by its character wherever the camera leaves it.
        if (!label.passing && !inside(label.box, screen, kTextSlack))
            faults.push_back(
                {TextFault::OffScreen, label.string, {}, label.box, pathOf(label.node)});
        else if (panel && !fullScreen(*panel) && !inside(label.box, panel->box, kTextSlack))
            faults.push_back({TextFault::OutOfPanel, label.string,
                              panel->string + " " + boxText(panel->box), label.box,
                              pathOf(label.node)});
        if (backdrop.empty() || label.node->opacity() < kJudgedOpacity) continue;
        // An untinted strip of digit pictures shows the picture's own colours and rim, which
        // its tint does not tell: only a tinted one is judged.
        if (dynamic_cast<const eng::LabelAtlas*>(label.node) &&
            label.color == eng::Color3B{255, 255, 255})
            continue;
        // A shadow or an outline of a text drawn after it is judged with that text.
        bool shadow = false;
        for (size_t j = i + 1; j < drawn.size() && !shadow; ++j)
            shadow = drawn[j].text && drawn[j].string == label.string &&
                     overlaps(drawn[j].box, label.box, 0);
        if (shadow) continue;
        const eng::Color3B behind = meanColor(backdrop, label.box, screenSize);
        double contrast = contrastRatio(label.color, behind);
        // A label's own edge stands between its glyphs and the picture.
        if (auto* own = dynamic_cast<const eng::Label*>(label.node); own && own->edged())
            contrast = std::max(contrast, contrastRatio(label.color, own->edgeColor()));
        // So does the rim a strip of digit pictures draws around its glyphs.
        if (dynamic_cast<const eng::LabelAtlas*>(label.node))
            if (std::optional<eng::Color3B> rim = drawnRim(frame, backdrop, label.box, screenSize))
                contrast = std::max(contrast, contrastRatio(label.color, *rim));
        // A shadow or outline (the same text drawn just before, across it) stands behind it.
        for (size_t j = i; j-- > 0;)
            if (drawn[j].text && drawn[j].string == label.string &&
                overlaps(drawn[j].box, label.box, 0))
                contrast = std::max(contrast, contrastRatio(label.color, drawn[j].color));
        if (contrast < kContrastFloor) {
            std::ostringstream colours;
            colours << "rgb(" << int(behind.r) << "," << int(behind.g) << "," << int(behind.b)
                    << ") in rgb(" << int(label.color.r) << "," << int(label.color.g) << ","
                    << int(label.color.b) << ")";
            TextFault fault{TextFault::LowContrast, label.string, colours.str(), label.box,
                            pathOf(label.node)};
            fault.contrast = std::round(contrast * 100) / 100;
            faults.push_back(fault);
        }
    }
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b) {
            const Drawn &x = drawn[shown[a]], &y = drawn[shown[b]];
            if (x.string == y.string || x.passing != y.passing || related(x.node, y.node)) continue;
            // A popup stands in front of the screen: its texts, as its pictures, may cross a
            // screen text they do not hide.
            if (x.layer != y.layer) continue;
            // Letters of one word set one by one (a jumping title) share their parent.
            if (x.node->parent() == y.node->parent() && oneCharacter(x.string) &&
                oneCharacter(y.string))
                continue;
            if (overlaps(x.box, y.box, kTextSlack))
                faults.push_back({TextFault::Overlap, x.string,
                                  "\"" + y.string + "\" " + boxText(y.box), x.box, pathOf(x.node)});
        }
    return faults;
}

eng::Image drawWithoutLabels(eng::Node* scene) {
    eng::Renderer& renderer = eng::Director::instance().renderer();
    if (!scene || !renderer.context()) return {};
    std::vector<eng::Node*> hidden;
    auto hide = [&](auto& self, eng::Node* n) -> void {
        if (!n->isVisible()) return;
        if (textOf(n)) {
            n->setVisible(false);
            hidden.push_back(n);
            return;
        }
        for (auto& child : n->children())
            self(self, child.get());
    };
    hide(hide, scene);
    renderer.setRasterizing(true);
    renderer.beginFrame();
    scene->visit(renderer);
    renderer.endFrame();
    eng::Image image = renderer.readPixels();
    renderer.setRasterizing(false);
    for (eng::Node* n : hidden)
        n->setVisible(true);
    return image;
}

} // namespace pq
