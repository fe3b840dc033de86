#pragma once
/// The dialog that the battle HUD's settings button opens: it darkens the battle, warns that
/// leaving loses the battle (unless the own fighter is already dead) and offers Continue and
/// Quit. Quit tells the server that the player leaves and returns to the screen the battle was
/// started from. The battle goes on below; only its touches are held back.
#include "ui/WuiLayer.h"

#include <memory>

class WuiWindowActionContrlor;
namespace eng {
class LayerColor;
}

class WBQuit : public WuiLayer {
public:
    /// How the battle was started, which decides the message and the way back.
    enum QuitKind : int {
        kRoomBattle = 0,
        kMonsterMap = 1,
        kBossMap = 2,
        kQualifying = 4,
        kWorldBoss = 5,
        kChallenge = 6,
    };

    static eng::Ptr<WBQuit> create();
    ~WBQuit() override;

    void onEnter() override;

    virtual void _enter();
    virtual void _exit();
    virtual void _exit2();
    virtual void _onContinue(eng::Node* sender);
    virtual void _onQuit(eng::Node* sender);

    bool showsWarning() const { return warning_; }

    std::string describe() const override { return "WBQuit"; }

protected:
    WBQuit() = default;

private:
    void build();

    eng::Ptr<eng::LayerColor> shade_;
    std::unique_ptr<WuiWindowActionContrlor> window_;
    bool warning_ = false;
};
