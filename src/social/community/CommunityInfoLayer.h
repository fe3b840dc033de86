#pragma once
/// The two popups of the community hall: one community's details in a scrolling panel with the
/// button to apply for membership, and the box that names and founds a new community.
#include "engine/MenuItem.h"
#include "ui/Layer_Frame.h"
#include "ui/WuiScrollLayer.h"

class Input;
struct CommunityGetCommunityInfoOk;

class CommunityInfoMoveableLayer : public WuiScrollLayer {
public:
    static eng::Ptr<CommunityInfoMoveableLayer> node();
    void initial(const CommunityGetCommunityInfoOk& reply);
    void onEnter() override;
    int32_t communityId() const { return communityId_; }
    std::string describe() const override { return "CommunityInfoMoveableLayer"; }

protected:
    CommunityInfoMoveableLayer() = default;

private:
    void initTextLabel(const CommunityGetCommunityInfoOk& reply);
    void addInfoRow(const char* image, const std::string& text, float y);
    int32_t communityId_ = 0;
};

class CommunityInfoLayer : public Layer_Frame {
public:
    static constexpr int kSubmittedNotice = 18;
    static eng::Ptr<CommunityInfoLayer> node();
    void onEnter() override;
    void loadData(const CommunityGetCommunityInfoOk& reply);
    void onApplyEnterClick();
    void onClose();
    eng::MenuItemSprite* applyButton() const { return apply_.get(); }
    int32_t communityId() const { return communityId_; }
    std::string describe() const override { return "CommunityInfoLayer"; }

protected:
    CommunityInfoLayer() = default;

private:
    void initial();
    bool built_ = false;
    eng::Ptr<eng::MenuItemSprite> apply_;
    int32_t communityId_ = 0;
};

class CreateCommunityLayer : public Layer_Frame {
public:
    static constexpr int kNameEmptyNotice = 25, kCreatedNotice = 17;
    static eng::Ptr<CreateCommunityLayer> node();
    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onCreateButtonClick();
    void onClose();
    Input* nameInput() const { return input_.get(); }
    eng::MenuItemSprite* createButton() const { return create_.get(); }
    std::string describe() const override { return "CreateCommunityLayer"; }

protected:
    CreateCommunityLayer() = default;

private:
    void initial();
    bool built_ = false;
    eng::Ptr<Input> input_;
    eng::Ptr<eng::MenuItemSprite> create_;
};

namespace pq::community {
/// What both the hall and the create box do when a community is founded: the game state and
/// the role record take its id, name and level 1, the room opens and the notice shows. The
/// create box takes the reply while it is open; the hall only when the box has gone.
void foundedCommunity(int32_t id, const std::string& name);
} // namespace pq::community
