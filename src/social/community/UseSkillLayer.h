#pragma once
/// The panels around the use of community skills: the box that shows a skill's description and
/// uses it, the narrow strip a battle screen shows with the skills running and their countdowns,
/// and the speech bubble the strip opens beside a tapped skill.
#include "engine/MenuItem.h"
#include "protocol/community/CommunityMessages.h"
#include "ui/Layer_Frame.h"

class WuiScrollLayer;
class TouchableSprite;
namespace eng {
class Label;
}

class UseSkillLayer : public Layer_Frame {
public:
    static constexpr int kUsedNotice = 56;
    static eng::Ptr<UseSkillLayer> node();
    void setSkillId(int32_t id) { skillId_ = id; }
    void setCanUse(bool can) { canUse_ = can; }
    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    virtual void onUseSkillClick();
    virtual void onCloseClick();
    eng::Label* description() const { return description_.get(); }
    std::string describe() const override { return "UseSkillLayer"; }

protected:
    UseSkillLayer() = default;

private:
    void initial();
    bool built_ = false;
    int32_t skillId_ = 0;
    bool canUse_ = true;
    eng::Ptr<WuiScrollLayer> area_;
    eng::Ptr<eng::Label> description_;
};

/// One text in a bubble that points left (style 0) or right (style 1).
class SkillDetailLayer : public eng::Node {
public:
    static eng::Ptr<SkillDetailLayer> layerWithString(const std::string& text, int style);
    std::string describe() const override { return "SkillDetailLayer"; }

protected:
    SkillDetailLayer() = default;

private:
    void initWithString(const std::string& text, int style);
};

class BattleUseSkillLayer : public Layer_Frame {
public:
    static constexpr int kBubbleTag = 133;
    static eng::Ptr<BattleUseSkillLayer> node();
    /// 0 at the left edge, 1 at the right edge.
    void setPositionStyle(int style);
    int getPositionStyle() const { return style_; }
    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onItemClickCallback(TouchableSprite* tile);
    void onTouchBeginCallback();
    const CommunityGetUsedSkillOk& running() const { return kept_; }
    WuiScrollLayer* strip() const { return strip_.get(); }
    std::string describe() const override { return "BattleUseSkillLayer"; }

protected:
    BattleUseSkillLayer() = default;

private:
    void placeStrip();
    void show(const CommunityGetUsedSkillOk& reply);
    int style_ = 0;
    CommunityGetUsedSkillOk kept_;
    eng::Ptr<WuiScrollLayer> strip_;
};
