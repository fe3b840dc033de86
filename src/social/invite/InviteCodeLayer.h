#pragma once
/// The invite screen of the island: the player's own invite code, an explanation, how many
/// players the player invited and how many gifts that earned, the invitation's rewards, and
/// three buttons: the invited players, binding the code of whoever invited the player (while
/// none is bound) and claiming the reward, which shows what it gave in `InviteRewardsLayer`.
#include "protocol/invite/InviteMessages.h"
#include "social/invite/InviteFrame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class MenuItemSprite;
} // namespace eng

class InviteCodeLayer : public pq::invite::InviteFrame {
public:
    static constexpr int kTag = 167, kListTag = 168, kBindTag = 169, kZOrder = 100;

    struct _ItemInfo {
        std::string name;
        std::string picture;
        int count = 0;
    };

    static eng::Ptr<InviteCodeLayer> node();
    ~InviteCodeLayer() override;

    void onEnter() override;
    void InitProtocol() override;

    // What a touch does.
    void onListClick();
    void onBindClick();
    void onClaimClick();
    void onCloseClick();

    const InviteGetInviteInfoOk* info() const { return info_.get(); }
    const std::vector<_ItemInfo>& rewards() const { return rewards_; }
    eng::MenuItemSprite* bindButton() const { return bind_.get(); }
    eng::MenuItemSprite* claimButton() const { return claim_.get(); }
    std::string ownCode() const;
    std::string describe() const override { return "InviteCodeLayer"; }

protected:
    InviteCodeLayer() = default;

private:
    void build() override;
    void initial();
    void initView(InviteGetInviteInfoOk& info);
    void clearView();
    void onList(InviteGetInviteListOk& list);
    void onBound(const InviteBindInviteResult& result);
    void onClaimed();

    std::unique_ptr<InviteGetInviteInfoOk> info_;
    std::vector<_ItemInfo> rewards_;
    std::string inviterCode_;
    int bindResult_ = -1;
    bool listOpen_ = false;
    /// What one information reply built, removed before the next is shown.
    std::vector<eng::Ptr<eng::Node>> view_;
    eng::Ptr<eng::MenuItemSprite> bind_, claim_;
};

/// The pop-up of what a reward gave: a title and the reward icons with their names and counts.
/// Closing it asks the invite screen below to refresh, or the sign-in list when it came from
/// there.
class InviteRewardsLayer : public pq::invite::InviteFrame {
public:
    struct _ItemInfo {
        std::string name;
        std::string picture;
        int count = 0;
    };

    static eng::Ptr<InviteRewardsLayer> node();
    void setFromSignIn(bool fromSignIn) { fromSignIn_ = fromSignIn; }
    /// Run as the pop-up closes when it did not come from the sign-in list.
    void setOnClosed(std::function<void()> closed) { onClosed_ = std::move(closed); }
    void loadData(const std::vector<std::string>& names, const std::vector<std::string>& pictures,
                  const std::vector<int32_t>& counts);
    virtual void onCloseClick();

    void InitProtocol() override;
    const std::vector<_ItemInfo>& rewards() const { return rewards_; }
    std::string describe() const override { return "InviteRewardsLayer"; }

protected:
    InviteRewardsLayer() = default;

private:
    void build() override;
    void showRewards();

    bool fromSignIn_ = true;
    std::function<void()> onClosed_;
    std::vector<_ItemInfo> rewards_;
    std::vector<eng::Ptr<eng::Node>> icons_;
};

namespace pq::invite {
/// The reward entries of three columns, as many as the shortest holds.
template <typename Info>
std::vector<Info> rewardList(const std::vector<std::string>& names,
                             const std::vector<std::string>& pictures,
                             const std::vector<int32_t>& counts) {
    std::vector<Info> list;
    const size_t rows = std::min({names.size(), pictures.size(), counts.size()});
    for (size_t i = 0; i < rows; ++i)
        list.push_back({names[i], pictures[i], counts[i]});
    return list;
}
/// A reward cell at a place of a layer, its nodes kept in `made` to be removed with the view.
void addReward(eng::Node* layer, eng::Vec2 at, const std::string& picture, const std::string& name,
               int count, std::vector<eng::Ptr<eng::Node>>& made);
} // namespace pq::invite
