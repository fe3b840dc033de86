#pragma once
/// The looping demonstrations of the tutorial battle's demonstration layer: a small hero who
/// walks left or right while a finger holds the screen, flies along a dotted path after a drag,
/// or aims and fires a shell (with the big-attack glow for the big attack), and the moving
/// strips of arrow marks the walks use. Each one loops by itself until it is removed; positions
/// are pixels relative to the node.
#include "engine/Node.h"

#include "spritekit/zrQoxSprite.h"

/// Six arrow marks laid in a row that vanish two by two and are laid again: to the left, or
/// mirrored to the right.
class WNewTeachArraws : public eng::Node {
public:
    static constexpr int kMarks = 6;
    static constexpr float kTick = 0.482f;

    /// `flag` is not read.
    static eng::Ptr<WNewTeachArraws> arrawsWithLength(bool flag);
    void update(float dt) override;
    int marksShown() const;
    std::string describe() const override { return "WNewTeachArraws"; }

protected:
    explicit WNewTeachArraws(bool toRight);
    /// Lays the six marks again and puts the cursor at its start.
    void layMarks();

private:
    bool toRight_;
    float timer_ = 0.1f;
    int cursor_ = 0;
};

class WNewTeachArrawsRight : public WNewTeachArraws {
public:
    static eng::Ptr<WNewTeachArrawsRight> arrawsWithLength(bool flag);
    std::string describe() const override { return "WNewTeachArrawsRight"; }

protected:
    WNewTeachArrawsRight() : WNewTeachArraws(true) {}
};

/// The walk: the hold hint jumps, a finger presses, the arrows run and the hero steps on.
class teach_move_left : public eng::Node {
public:
    static constexpr float kStep = 0.475f;
    static eng::Ptr<teach_move_left> initTeachMoveLeft();
    void update(float dt) override;
    int phase() const { return phase_; }
    std::string describe() const override { return "teach_move_left"; }

protected:
    explicit teach_move_left(bool toRight) : toRight_(toRight) {}
    void build();

private:
    bool toRight_;
    float timer_ = 0.3f;
    int phase_ = 2;
    eng::Ptr<zrQoxSprite> hero_;
};

class teach_move_right : public teach_move_left {
public:
    static eng::Ptr<teach_move_right> initTeachMoveRight();
    std::string describe() const override { return "teach_move_right"; }

protected:
    teach_move_right() : teach_move_left(true) {}
};

/// What the fly and attack demonstrations share: the arrow, the drag hint, the finger, the
/// aiming hero and the dotted path of the aim, on a three-second loop.
class TeachAimDemonstration : public eng::Node {
public:
    static constexpr float kLoop = 3;
    static constexpr int kPathPoints = 21;
    float timeLeft() const { return timer_; }

protected:
    TeachAimDemonstration() = default;
    /// The pieces every aim shows; `hint` is the picture of what the drag does.
    void buildAim(const char* hint, float heroScale);
    void showAim(bool shown);
    void showPath(bool shown);

    float timer_ = kLoop;
    eng::Ptr<eng::Node> arrow_, dragHint_, hint_, finger_, path_;
    eng::Ptr<zrQoxSprite> aimingHero_;
};

class teach_fly : public TeachAimDemonstration {
public:
    static eng::Ptr<teach_fly> initWithTeachFly();
    void update(float dt) override;
    eng::Node* flyingHero() const;
    std::string describe() const override { return "teach_fly"; }

protected:
    teach_fly() = default;

private:
    eng::Ptr<zrQoxSprite> flyingHero_;
};

class teach_attack : public TeachAimDemonstration {
public:
    enum Kind : int { Normal = 0, Big = 1 };
    static eng::Ptr<teach_attack> initAttackTypeWithID(int kind);
    void normalAttack();
    void bigAttack();
    void update(float dt) override;
    int kind() const { return kind_; }
    eng::Node* bigEffect() const;
    std::string describe() const override { return "teach_attack"; }

protected:
    teach_attack() = default;

private:
    void placeShell(int phase, float degrees);

    int kind_ = Normal;
    eng::Ptr<zrQoxSprite> firingHero_, bigEffect_, explosion_, shell_;
};
