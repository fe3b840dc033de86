#pragma once
/// The boss-map room: the room of the player-versus-player battle with the boss-map messages.
/// It shows the three seats of team A, the room number, the boss map's title with its
/// difficulty, and the invite, loadout and ready or start buttons; the owner may change the
/// difficulty, kick players and start. When the server pairs the room, every member leaves for
/// the boss-map battle.
#include "rooms/Scene_Room.h"

#include "protocol/room/RoomMessages.h"

struct BossmapRoomEnterRoomOk;

/// The owner's menu on a seat of the boss-map room: kick (refused for a protected player of a
/// higher VIP level) or view.
class BossMapRoomOwnerFunc : public RoomOwnerFunc {
public:
    static eng::Ptr<BossMapRoomOwnerFunc> node();
    std::string describe() const override { return "BossMapRoomOwnerFunc"; }

protected:
    void sendKick() override;

private:
    BossMapRoomOwnerFunc() = default;
};

class BossmapRoomLayer : public Scene_Room {
public:
    static constexpr int kInfoTag = 147;
    static constexpr int kPage = 75;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<BossmapRoomLayer> node();

    void onEnter() override;
    void InitData() override;
    void InitProtocol() override;
    void onClickGlobalMenu(eng::MenuItem* item) override;

    void reBuildRoom() override;
    void EnableAllButton(bool enabled) override;
    void gameStart() override;
    void setSeatData() override;
    void init_Channel() override;
    void setChannelData() override {}
    void init_BattleMode() override;
    bool isOwner() const override;
    /// The change-difficulty button (global button 2); disabled for players who do not own the
    /// room.
    using Scene_Room::init_MapButton;
    virtual void init_MapButton();

    /// The kept boss-map room record, or null.
    const BossmapRoomEnterRoomOk* bossmapRoom() const;
    /// The record as the room's shared rules read it.
    const RoomEnterRoomOk* room() const override;
    std::string describe() const override { return "BossmapRoomLayer"; }

protected:
    // The room's requests, asked with the boss-map messages.
    void moveToSeat(int own, int target) override;
    void viewSeatPlayer(int32_t playerId) override;
    eng::Ptr<RoomOwnerFunc> newOwnerMenu() override;
    void sendInvite(int32_t playerId) override;
    void sendMakePair() override;
    void sendReady(int seat, bool ready) override;
    void sendQuit(int seat) override;
    void leaveRoom() override;

private:
    BossmapRoomLayer();
    void refreshView();

    RoomEnterRoomOk view_;
    bool hasView_ = false;
    eng::Ptr<eng::Label> title_, modeTitle_;
};
