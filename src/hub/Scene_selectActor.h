#pragma once
/// The actor choice: a layer the login scene lays over itself when the account has several
/// actors and the remembered choice does not apply. One panel per actor (level, name, sex,
/// diamonds, gold); the enter button logs the chosen actor in, and the login scene underneath
/// handles the reply.
#include "ui/Layer_Frame.h"

#include <memory>
#include <string>
#include <vector>

struct AccountSendRoleActorList;

class Scene_selectActor : public Layer_Frame {
public:
    static constexpr int kPageId = 27;

    static eng::Ptr<Scene_selectActor> node();
    ~Scene_selectActor() override;

    /// The layer owns the list from here on.
    void setActorList(std::unique_ptr<AccountSendRoleActorList> list);
    void onEnter() override;
    void onExit() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onSelActor(eng::MenuItem* sender);
    void onBtnStartGame(eng::MenuItem* sender);

    /// Actors present in the count and in every column.
    static size_t shownActorCount(const AccountSendRoleActorList& list);
    int chosenIndex() const { return chosen_; }
    std::string describe() const override { return "Scene_selectActor"; }

protected:
    Scene_selectActor();

private:
    void initial();
    eng::Ptr<eng::Node> buildActorPanel(size_t index);

    std::unique_ptr<AccountSendRoleActorList> list_;
    std::vector<std::string> names_;
    int chosen_ = 0;
    bool built_ = false;
};
