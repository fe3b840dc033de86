#pragma once
/// A progress bar of two pictures: the track, and the bar drawn over it from its left edge,
/// cut to the share of value in total.
#include "engine/Node.h"
#include "engine/Sprite.h"

#include <string_view>

class ProccessSprite : public eng::Node {
public:
    /// Null when either picture cannot be had.
    static eng::Ptr<ProccessSprite> spriteWithFile(std::string_view background,
                                                   std::string_view bar);
    static eng::Ptr<ProccessSprite> spriteWithTexture(eng::Texture* background, eng::Texture* bar);

    /// A new total; the value starts again at 0.
    void setTotal(float total);
    void setProccessValue(float value);
    float getTotal() const { return total_; }
    float getProccessValue() const { return value_; }
    /// The width of the bar as drawn now.
    float barWidth() const;
    std::string describe() const override { return "ProccessSprite"; }

protected:
    ProccessSprite() = default;

private:
    bool initWith(eng::Ptr<eng::Sprite> background, eng::Ptr<eng::Sprite> bar);
    void updateProccess();

    eng::Ptr<eng::Sprite> background_;
    eng::Ptr<eng::Sprite> bar_;
    eng::Rect fullRect_;
    float total_ = 0;
    float value_ = 0;
};
