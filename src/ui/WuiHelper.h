#pragma once
/// Builders of the pieces every screen repeats: labels and sprites placed in one call, single
/// buttons in a menu of their own, the close button, page items of lists, panel and
/// full-screen backgrounds, level and sex signs, a time format, click feedback, fading notices,
/// the page ids of the game state and the one shared handler of room entry and invitations.
/// Positions are in pixels of the 960 x 640 design; full-screen backgrounds start at x = -88,
/// which centres their 1136 px on it. Label sizes are doubled (given for a half-size screen).
/// Every builder returns what it made (null when a picture cannot be made); the parent holds
/// it when one was given.
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <string>
#include <string_view>

class AbstractData;
class WBNum;
class WuiScrollMenu;

class WuiHelper {
public:
    static constexpr const char* kFont = "Helvetica";
    /// Where full-screen backgrounds start, and the top and bottom of their slices.
    static constexpr float kBackgroundX = -88, kBackgroundTop = 680, kBackgroundBottom = -40;
    static constexpr float kDesignCentreY = 320;
    static constexpr int kPopupZOrder = 100;
    static constexpr int kGuideButtonZOrder = 1;
    static constexpr const char* kMessageBox = "gameResources/ui/community/messagebox.png";
    static constexpr const char* kCloseNormal = "gameResources/ui/common/close.png";
    static constexpr const char* kCloseSelected = "gameResources/ui/common/close_sel.png";
    static constexpr const char* kCloseDisabled = "gameResources/ui/common/close_not.png";
    static constexpr const char* kBoySign = "gameResources/ui/friend/sex_boy.png";
    static constexpr const char* kGirlSign = "gameResources/ui/friend/sex_girl.png";

    // Labels and sprites ------------------------------------------------------------------------
    /// A label of the doubled size, added at z-order 0.
    static eng::Ptr<eng::Label> addLabel(eng::Node* parent, std::string_view text,
                                         eng::Vec2 position, eng::Color3B colour, eng::Vec2 anchor,
                                         float fontSize);
    static eng::Ptr<eng::Label> addLabelzorder(eng::Node* parent, std::string_view text,
                                               eng::Vec2 position, eng::Color3B colour,
                                               eng::Vec2 anchor, float fontSize, int zOrder);
    /// Centred, size 12 doubled.
    static eng::Ptr<eng::Label> addLabel(eng::Node* parent, std::string_view text,
                                         eng::Vec2 position, eng::Color3B colour);
    /// Centred, size 24 (12 on a double-density screen), with a tag.
    static eng::Ptr<eng::Label> addLabel(std::string_view text, eng::Vec2 position, int tag,
                                         eng::Node* parent, eng::Color3B colour);
    /// A picture added with its z-order and tag; null when it cannot be made.
    static eng::Ptr<eng::Node> addSprite(eng::Node* parent, eng::Vec2 anchor, eng::Vec2 position,
                                         std::string_view image, int tag, int zOrder);
    /// A picture and a text on its right, in a new node at the position (not added).
    static eng::Ptr<eng::Node> addSpriteAndLabel(std::string_view image, std::string_view text,
                                                 eng::Vec2 position);
    /// Two texts, the second 10 px after the first, in a new node at the position (not added).
    static eng::Ptr<eng::Node> addLabelAndLabel(std::string_view text, std::string_view text2,
                                                eng::Vec2 position);
    static eng::Ptr<eng::Node> addSexSign(eng::Node* parent, eng::Vec2 position, bool isBoy);
    /// The scene's name picture in the top left corner.
    static eng::Ptr<eng::Node> addTopSceneName(eng::Node* parent, std::string_view image);

    // Buttons -----------------------------------------------------------------------------------
    /// An image button in a menu of its own at the position; while the new-player guide runs the
    /// menu goes at z-order 1 whatever is asked. Null when the normal picture cannot be made.
    static eng::Ptr<eng::MenuItemSprite> addSingleButton(eng::Node* parent, std::string_view normal,
                                                         std::string_view selected,
                                                         std::string_view disabled,
                                                         eng::MenuItem::Callback callback,
                                                         eng::Vec2 position, int zOrder);
    /// The close button at the parent's top right corner, in a menu of its own with the tag.
    static eng::Ptr<eng::MenuItemSprite> addCloseBtn(eng::Node* parent,
                                                     eng::MenuItem::Callback callback, int tag);
    /// The "previous page" item of a paged list (tag = page), when there is a page before.
    static eng::Ptr<eng::MenuItemSprite>
    addPreviousPageItem(WuiScrollMenu* menu, std::string_view normal, std::string_view selected,
                        eng::MenuItem::Callback callback, int page, int pageCount,
                        eng::Color3B colour);
    /// The "next page" item, when the page is not the last.
    static eng::Ptr<eng::MenuItemSprite>
    addNextPageItem(WuiScrollMenu* menu, std::string_view normal, std::string_view selected,
                    eng::MenuItem::Callback callback, int page, int pageCount, eng::Color3B colour);
    /// Click feedback: down to 80 % of the scale and back, 0.1 s each way.
    static void clickNodeScale(eng::Node* node, float scale);

    // Panels and backgrounds ------------------------------------------------------------------
    /// The panel picture at the parent's origin; the parent takes its size.
    static eng::Ptr<eng::Node> addMessageBox(eng::Node* parent,
                                             std::string_view image = kMessageBox);
    static eng::Ptr<eng::Node> addMessageBoxTitle(eng::Node* parent, std::string_view image,
                                                  int tag);
    static void addTopBackGround(eng::Node* parent, std::string_view left, std::string_view right);
    /// The full-screen background `name` + ".png" in 16-bit colour with one alpha bit.
    static eng::Ptr<eng::Node> addBackGround(eng::Node* parent, std::string_view name);
    /// The full-screen background of three slices "_01" to "_03" in 16-bit colour.
    static void addBackGround01(eng::Node* parent, std::string_view name);
    /// The same, and the slices' pictures stay loaded for the life of the process.
    static void addBackGround01AndCache(eng::Node* parent, std::string_view name);
    /// Empties a layer and centres it on the design, positioned by its anchor.
    static void initLayer(eng::Node* layer);

    // Signs -------------------------------------------------------------------------------------
    /// The rebirth level sign of a style: its background at the position and the number on it,
    /// both scaled. Returns the number (null when the digit sheet is missing).
    static WBNum* addLevelSign(eng::Node* parent, eng::Vec2 position, int number, float scale,
                               int style);

    // Texts, notices, state and traffic ---------------------------------------------------------
    /// "h:mm:ss".
    static std::string timeFromIntToString(int seconds);
    /// A fading notice.
    static void showMessage(const std::string& text);
    static void showMessage(int notifyId);
    static void setPageId(int id);
    static void setParentPageId(int id);
    /// Enters the room of an enter-room reply, or shows a room invitation; any other message,
    /// error replies included, is left alone.
    static void onReceiveInviteCallback(AbstractData* message);

    /// Picture paths whose textures `addBackGround01AndCache` holds (for tests).
    static size_t cachedBackgroundCount();
};
