#pragma once
/// The war popups of the community room: the situation (the total and the day's record, the
/// enemy and the war entries) and, over it, the box that sets the enemy community by its id or
/// cancels it. The client checks only the input; the war is the server's.
#include "ui/Layer_Frame.h"

#include <memory>

class Input;
class WuiScrollMenu;
struct CommunitySendSituation;

class SituationLayer : public Layer_Frame {
public:
    static eng::Ptr<SituationLayer> node();
    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onEnemyCommunityClick();
    void onExitClick();
    int32_t enemyId() const { return enemyId_; }
    WuiScrollMenu* list() const { return list_.get(); }
    std::string describe() const override { return "SituationLayer"; }

protected:
    SituationLayer() = default;

private:
    void initial();
    void sendProtocol();
    void show(const CommunitySendSituation& reply);
    bool built_ = false;
    int32_t enemyId_ = -1;
    eng::Ptr<WuiScrollMenu> list_;
};

class SetEnemyCommunityLayer : public Layer_Frame {
public:
    static constexpr int kNotDigitsNotice = 27;
    static constexpr int kInputCharacters = 12;
    static eng::Ptr<SetEnemyCommunityLayer> node();
    void setEnemyId(int32_t id) { enemyId_ = id; }
    void onEnter() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onSetEnemyCommunityClick();
    void onExitClick();
    Input* input() const { return input_.get(); }
    std::string describe() const override { return "SetEnemyCommunityLayer"; }

protected:
    SetEnemyCommunityLayer() = default;

private:
    void initial();
    bool built_ = false;
    int32_t enemyId_ = -1;
    eng::Ptr<Input> input_;
};
