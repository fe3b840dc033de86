#pragma once
/// The login scene: where every start flow meets the game server. On its first frame it opens
/// the game connection to the address the directory gave, then runs the log-in sequence (SMS
/// code list, account log-in, actor list, creation or choice or a direct actor log-in, island
/// state, bulletin, tutorial task list) and opens the first scene. It shows the start picture,
/// a status text with moving dots and, after an error, a retry button that repeats the step
/// that failed.
#include "hub/LoginObjects.h"
#include "ui/Layer_Frame.h"

#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class Label;
class Scene;
} // namespace eng
struct AccountSendRoleActorList;

class Scene_Login : public Layer_Frame, public ILoginObjDelegate {
public:
    /// Seconds without an answer after which the account log-in is sent once more.
    static constexpr int64_t kResendSeconds = 60;
    /// The tag of the actor choice layer on the running scene.
    static constexpr int kChoiceLayerTag = 0x5e1ac7;
    /// The status and retry size at content scale 2; doubled at scale 1.
    static constexpr float kFontSize = 24;

    static eng::Ptr<eng::Scene> scene(int tag);
    static eng::Ptr<Scene_Login> node();
    ~Scene_Login() override;

    void onEnter() override;
    void onExit() override;
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void OnSDKLogonSuccess(AbstractData* data) override;
    void OnSDKLogoneFail(AbstractData*) override {}

    void startConnectSocket(const std::string& host, int port);
    void GetSmsCodeList();
    void OnCheckErrorContent();
    void OnLogin();
    void sendLoginProtocol();
    void sendLoginProtocolSchedule(float dt);
    void showAnime(float dt);
    static void MsgBoxCallback(void* user, int code, int, int);
    ILoginObj* GetLoginObj();

    /// The steps of the sequence, so that the retry repeats the one that failed.
    enum class Step {
        SmsList,
        AccountLogin,
        ActorList,
        ActorLogin,
        IslandState,
        Bulletin,
        Tasks,
        CreateRoom
    };
    Step lastStep() const { return lastStep_; }
    std::string describe() const override { return "Scene_Login"; }

protected:
    Scene_Login();

private:
    void firstFrame(float dt);
    void OnReTry(eng::MenuItem* sender);
    void noteSendTime();
    void stopDots();
    void setStatus(const std::string& text);
    void onActorList(AccountSendRoleActorList* list);
    void sendActorLogin(const std::string& name);
    void sendStep(Step step);
    void decideFirstScene();

    eng::Ptr<eng::Label> status_;
    eng::Ptr<eng::MenuItem> retry_;
    std::unique_ptr<ILoginObj> loginObj_;
    int64_t lastSendTime_ = 0;
    int dots_ = 0;
    Step lastStep_ = Step::SmsList;
    std::string actorName_;
};
