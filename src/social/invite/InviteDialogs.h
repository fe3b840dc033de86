#pragma once
/// The two dialogs the invite screen opens over the running scene: binding the invite code of
/// the player who invited this one (the own code is refused before anything is sent), and the
/// paged list of the players this one invited.
#include "protocol/invite/InviteMessages.h"
#include "social/invite/InviteFrame.h"

#include <string>

class Input;
class WuiScrollMenu;

class InviteBindInviteLayer : public pq::invite::InviteFrame {
public:
    static constexpr int kCodeLimit = 40;

    static eng::Ptr<InviteBindInviteLayer> node();
    ~InviteBindInviteLayer() override;
    void setOwnCode(const std::string& code) { ownCode_ = code; }

    void onItemClickOk();
    void onCloseClick();
    Input* input() const { return input_.get(); }

    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    std::string describe() const override { return "InviteBindInviteLayer"; }

protected:
    InviteBindInviteLayer();

private:
    void build() override;

    std::string ownCode_;
    eng::Ptr<Input> input_;
};

class InviteInfoListLayer : public pq::invite::InviteFrame {
public:
    /// One row: its number within the page, the server and the player.
    struct _ListInfo {
        int number = 0;
        std::string server;
        std::string player;
    };

    static eng::Ptr<InviteInfoListLayer> node();
    ~InviteInfoListLayer() override;
    /// Fills or refills the list from a page of invited players.
    void LoadData(const InviteGetInviteListOk& list);
    void onCloseClick();
    WuiScrollMenu* scrollMenu() const { return scroll_.get(); }

    void InitProtocol() override;
    std::string describe() const override { return "InviteInfoListLayer"; }

protected:
    InviteInfoListLayer() = default;

private:
    void build() override;
    void initScrollMenu(const InviteGetInviteListOk& list);
    void initMenuItem(eng::MenuItem* item, const _ListInfo& row);
    void showPage(int32_t page);

    int rows_ = 0;
    eng::Ptr<WuiScrollMenu> scroll_;
};
