#pragma once
/// Love letters: the writer that a single player's marriage screen opens for one of the four
/// proposal styles, and the letter a proposal brings, which its receiver accepts or refuses.
/// Both are written on the same letter paper, decorated with flowers and particle effects by
/// the style.
#include "social/marriage/MarriageKit.h"
#include "ui/Layer_Frame.h"

#include <string>
#include <vector>

class Input;
class WuiScrollLayer;
struct WeddingSendLoveLetterToCouple;

/// The letter paper both screens share: the background, the paper with its scrolling text, the
/// pictures around it, the close button and the decoration.
class LoveLetterPaper : public Layer_Frame {
public:
    enum class Decoration { None, Middle, Romantic, Dream };

    WuiScrollLayer* scrollLayer() const { return scroll_.get(); }
    eng::Label* letterText() const { return text_.get(); }
    const pq::marriage::Effects& effects() const { return effects_; }
    size_t flowerCount() const { return flowers_.size(); }

    void onExit() override;

protected:
    LoveLetterPaper() = default;
    /// The background, the paper and the close button.
    void addPaper(const char* title);
    /// The style's letter text on the paper (none for an empty key).
    void addLetterText(const char* key);
    /// The flowers and effects of the style.
    void decorate(Decoration decoration);

private:
    void thinEffects();
    void dropEffects();

    float paperWidth_ = 0;
    eng::Ptr<WuiScrollLayer> scroll_;
    eng::Ptr<eng::Label> text_;
    std::vector<eng::Ptr<eng::Node>> flowers_;
    pq::marriage::Effects effects_;
};

class WriteLoveLetterLayer : public LoveLetterPaper {
public:
    enum LayerStyle : int { Dream = 1, Warm = 2, Romantic = 3, Simple = 4 };
    /// The other-sex friend picker stands on the writer under this tag.
    static constexpr int kPickerTag = 139;

    static eng::Ptr<WriteLoveLetterLayer> node();
    void setLayerStyle(int style) { style_ = style; }
    int layerStyle() const { return style_; }
    int item() const { return item_; }
    Input* receiver() const { return receiver_.get(); }

    void InitData() override;
    std::string describe() const override { return "WriteLoveLetterLayer"; }

    void onOkClick();
    void onFriendClick();
    void onExitClick();

protected:
    WriteLoveLetterLayer() = default;

private:
    int style_ = Dream;
    int item_ = 0;
    eng::Ptr<Input> receiver_;
};

class ReceiverLoveLetterLayer : public LoveLetterPaper {
public:
    /// The letter's style is its item, 228 to 231; 0 for another item.
    static eng::Ptr<ReceiverLoveLetterLayer> node();
    void setData(const WeddingSendLoveLetterToCouple& letter);
    int layerStyle() const { return style_; }
    int senderId() const { return senderId_; }
    bool willing() const { return willing_; }
    eng::MenuItemSprite* willingItem() const { return willingItem_.get(); }
    eng::MenuItemSprite* rejectionItem() const { return rejectionItem_.get(); }

    void InitData() override;
    bool OnReceiveCallback(AbstractData* message) override;
    std::string describe() const override { return "ReceiverLoveLetterLayer"; }

    void onWillingClick(eng::MenuItem* button);
    void onRejectionClick(eng::MenuItem* button);
    void onExitClick();

protected:
    ReceiverLoveLetterLayer() = default;

private:
    void answer(eng::MenuItem* button, bool willing);

    int style_ = 0;
    int senderId_ = 0;
    std::string senderName_;
    int item_ = 0;
    int letterKind_ = 0;
    bool willing_ = false;
    eng::Ptr<eng::MenuItemSprite> willingItem_, rejectionItem_;
};
