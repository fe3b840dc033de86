#pragma once
/// What the marriage popups share: their tags on the running scene (the router and the boxes
/// close each other by them), their placement at the window's centre with positions in pixels
/// from the popup's centre, their pictures, buttons and labels, and the particle effects that
/// they put on the running scene and take away again.
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Layer_Frame;

namespace pq::marriage {

/// Tags on the running scene.
inline constexpr int kScreenTag = 151;  ///< the marriage screen, or the letter list
inline constexpr int kNoticeTag = 152;  ///< a notice box
inline constexpr int kExplainTag = 153; ///< an explanation box or the level notice
inline constexpr int kLetterTag = 154;  ///< a received letter or an invitation
inline constexpr int kWriterTag = 155;  ///< the letter writer or the diamond gift
inline constexpr int kFirstEffectTag = 156, kLastEffectTag = 161;
inline constexpr int kZOrder = 100;
inline constexpr int kEffectZOrder = 101;
inline constexpr int kButtonSound = 3;
/// The text colours of the popups.
inline constexpr eng::Color3B kInk{111, 0, 110}, kListInk{110, 0, 110};
inline constexpr const char* kFont = "Helvetica";
inline constexpr const char* kMainBackground = "gameResources/ui/marry/marry1_bg.png";
inline constexpr const char* kLetterBackground = "gameResources/ui/marry/marry2_bg.png";
/// A pressed answer or request button comes back after this long.
inline constexpr float kButtonHoldSeconds = 2;

std::string text(const char* key);
void playButtonSound();

/// Anchors the popup at its centre, in the window's centre, touch on with swallowing, and
/// puts the background in its middle; the popup takes the background's size.
eng::Size setUpPopup(Layer_Frame& popup, std::string_view background);
/// A picture `offset` pixels from the popup's centre; null when it cannot be made.
eng::Ptr<eng::Node> addPicture(eng::Node& popup, std::string_view path, eng::Vec2 offset,
                               int zOrder = 0);
/// A button in a menu of its own at `offset` from the popup's centre. `press` runs only while
/// the popup lives.
eng::Ptr<eng::MenuItemSprite> addButton(Layer_Frame& popup, std::string_view normal,
                                        std::string_view selected, std::string_view disabled,
                                        eng::Vec2 offset,
                                        std::function<void(eng::MenuItem*)> press);
/// The close button, enlarged in Japanese.
eng::Ptr<eng::MenuItemSprite> addClose(Layer_Frame& popup, eng::Vec2 offset,
                                       std::function<void()> press);
struct LabelStyle {
    float pixels = 28;
    eng::Color3B colour = kInk;
    /// Wrapping width in pixels; 0 for one line.
    float wrap = 0;
    eng::TextAlign align = eng::TextAlign::Left;
    eng::Vec2 anchor{0.5f, 0.5f};
};
eng::Ptr<eng::Label> addLabel(eng::Node& popup, const std::string& text, eng::Vec2 offset,
                              const LabelStyle& style);

/// Disables a pressed button and enables it again after two seconds.
void holdButton(eng::MenuItem* button);

/// The running scene, or null.
eng::Node* running();
/// Adds a popup to the running scene at the popups' z-order.
void addToRunning(eng::Node* popup, int tag);
/// Removes every node with one of these tags from the running scene.
void removeFromRunning(std::initializer_list<int> tags);
/// The popups a result or a reply closes: the screen, the notice, the letter and the writer.
void closePopups();
/// Leaving the stage: drops the pictures nothing holds and empties the texture cache.
void dropTextures();

/// The particle effects of one popup, on the running scene under the shared effect tags. The
/// chat banner's fireworks use some of the same tags, so a popup takes away only the effects
/// it put there itself.
class Effects {
public:
    /// Adds the effect of that file (hidden when `visible` is false) under `tag`; null when
    /// the file cannot be read.
    eng::Node* add(std::string_view file, eng::Vec2 at, int tag, bool visible = true);
    /// Keeps a node made elsewhere with the effects.
    void keep(eng::Ptr<eng::Node> node, int tag);
    eng::Node* byTag(int tag) const;
    /// Cuts every effect down to that many particles.
    void thin(int count);
    /// Removes the effects with these tags, or all of them.
    void remove(std::initializer_list<int> tags);
    void removeAll();
    size_t size() const { return effects_.size(); }

private:
    struct Kept {
        eng::Ptr<eng::Node> node;
        int tag;
    };
    std::vector<Kept> effects_;
};

} // namespace pq::marriage
