#pragma once
/// The turn timer of the HUD: the seconds left as two large digits cut from one digit strip.
/// A time of three seconds or less is always drawn opaque, however the HUD faded it. The
/// boss-map HUD's timer (`WBossHudTime`) cuts the strip there and back and leaves the opacity.
#include "engine/Node.h"
#include "spritekit/WCharacter.h"

class WHudTime : public eng::Node {
public:
    static constexpr const char* kDigitStrip = "gameResources/battle/hud/battle_hud_number2.png";
    static constexpr int kDigitWidth = 54, kDigitHeight = 64;

    static eng::Ptr<WHudTime> node();

    /// Stores t; a value from 0 to 99 is shown (the digits stay for any other).
    void setTime(int t);
    int getTime() const { return time_; }
    void setOpacity(uint8_t opacity) override;
    /// The lower-left corner of the tens digit in the coordinates of the timer's parent.
    eng::Vec2 getHudTimePosition() const;
    eng::Size getHudTimeSize() const;

    WCharacter* unitsDigit() const { return units_.get(); }
    WCharacter* tensDigit() const { return tens_.get(); }
    std::string describe() const override { return "WHudTime"; }

protected:
    WHudTime(bool pingPong, bool opaqueLastSeconds);

private:
    bool opaqueLastSeconds_;
    eng::Ptr<WCharacter> units_;
    eng::Ptr<WCharacter> tens_;
    int time_ = 0;
};

class WBossHudTime : public WHudTime {
public:
    static eng::Ptr<WBossHudTime> node();
    std::string describe() const override { return "WBossHudTime"; }

private:
    WBossHudTime() : WHudTime(true, false) {}
};
