#pragma once
/// The one dialog box of the marriage feature. By its style it explains, asks the player to
/// confirm a paid request (a love letter, a wedding, cancelling the engagement, the divorce, a
/// diamond gift) and sends it, lets the player accept or refuse a wedding invitation, or shows
/// a result. Weddings bring their own background and particle effects, a happy result flowers
/// and a drifting sparkle. A request box stays open until the answer comes: the marriage router
/// closes it by its tag.
#include "social/marriage/MarriageKit.h"
#include "ui/Layer_Frame.h"

#include <string>

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng
class WuiScrollLayer;
struct WeddingSendLoveLetterToCouple;

class MarryAdvisingLayer : public Layer_Frame {
public:
    enum AdvisingStyle : int {
        Explain = 0,
        ConfirmLetter = 1,
        ConfirmCancelEngagement = 3,
        ConfirmGift = 4,
        ConfirmDivorce = 5,
        AnswerResult = 7,
        EngagementEnded = 8,
        DiamondsReceived = 9,
        ConfirmLuxurious = 11,
        ConfirmRomantic = 12,
        ConfirmLuxury = 13,
        ConfirmOrdinary = 14,
        InviteLuxurious = 15,
        InviteRomantic = 16,
        InviteLuxury = 17,
        InviteOrdinary = 18,
    };
    /// Text layout codes: left-aligned scrolling text, or centred text that does not scroll.
    static constexpr char kScrolling = 97, kCentred = 98;

    // The creators: text, two flags the box does not use, the style, the values of the form,
    // and the layout code last. Null when the box cannot be built.
    static eng::Ptr<MarryAdvisingLayer> layerWithString(const std::string& text, bool, bool,
                                                        int style, char layout);
    static eng::Ptr<MarryAdvisingLayer> layerWithString(const std::string& text, bool, bool,
                                                        int style, int marryMark, char layout);
    static eng::Ptr<MarryAdvisingLayer> layerWithString(const std::string& text, bool, bool,
                                                        int style, bool willing, char layout);
    static eng::Ptr<MarryAdvisingLayer> layerWithString(const std::string& text, bool, bool,
                                                        int style, int coupleId, int diamonds,
                                                        char layout);
    static eng::Ptr<MarryAdvisingLayer> layerWithString(const std::string& text, bool, bool,
                                                        int style, int coupleId, int marryMark,
                                                        bool willing, char layout);
    static eng::Ptr<MarryAdvisingLayer> layerWithString(const std::string& text, bool, bool,
                                                        int style, int coupleId,
                                                        const std::string& coupleName, int item,
                                                        char layout);

    virtual bool initWithString(const std::string& text);
    virtual void onOkClick(eng::MenuItem* sender);
    virtual void onCloseClick(eng::MenuItem* sender);
    void onConsiderClick(eng::MenuItem* sender);

    void setAdvisingStyle(int style) { style_ = style; }
    void setCoupleId(int id) { coupleId_ = id; }
    void setCoupleName(const std::string& name) { coupleName_ = name; }
    void setUseItemId(int item) { item_ = item; }
    void setMarryMark(int mark) { marryMark_ = mark; }
    void setBoolIsWilling(bool willing) { willing_ = willing; }
    void setIsCenter(char layout) { layout_ = layout; }
    void setDiamondCount(int diamonds) { diamonds_ = diamonds; }
    void setWeddingStyle(int style) { weddingStyle_ = style; }
    /// Takes sender, item or wedding kind and letter kind from a received letter.
    void setData(const WeddingSendLoveLetterToCouple& letter);
    void setContent(const std::string& text);

    int advisingStyle() const { return style_; }
    bool isAnswer() const { return style_ >= InviteLuxurious && style_ <= InviteOrdinary; }
    bool willing() const { return willing_; }
    int senderId() const { return senderId_; }
    int letterKind() const { return letterKind_; }
    eng::Label* label() const { return label_.get(); }
    WuiScrollLayer* scrollLayer() const { return scroll_.get(); }
    eng::MenuItemSprite* okItem() const { return ok_.get(); }
    eng::MenuItemSprite* considerItem() const { return consider_.get(); }
    eng::MenuItemSprite* closeItem() const { return close_.get(); }
    const pq::marriage::Effects& effects() const { return effects_; }

    bool OnReceiveCallback(AbstractData* message) override;
    void onExit() override;
    std::string describe() const override { return "MarryAdvisingLayer"; }

protected:
    MarryAdvisingLayer() = default;

private:
    static eng::Ptr<MarryAdvisingLayer> made(eng::Ptr<MarryAdvisingLayer> box,
                                             const std::string& text);
    void addBackgrounds(eng::Size size);
    void addButtons(eng::Size size);
    void addText(const std::string& text, eng::Size size);
    void addEffects(eng::Size size);
    void refuse();

    int style_ = Explain;
    char layout_ = kScrolling;
    int coupleId_ = 0;
    std::string coupleName_;
    int item_ = 0;
    int diamonds_ = 0;
    int marryMark_ = 0;
    bool willing_ = false;
    int weddingStyle_ = 0;
    int senderId_ = 0;
    std::string senderName_;
    int itemKind_ = 0;
    int letterKind_ = 0;
    eng::Ptr<eng::Label> label_;
    eng::Ptr<WuiScrollLayer> scroll_;
    eng::Ptr<eng::MenuItemSprite> ok_, consider_, close_;
    pq::marriage::Effects effects_;
};
