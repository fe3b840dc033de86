#pragma once
/// The dotted aiming arrow that tutorial hints hang on a hero: four marks of the teaching
/// animation set rising to the upper right.
#include "spritekit/zrQoxSprite.h"

class teach_arraw : public zrQoxSprite {
public:
    /// Marks laid by `initArraw`.
    static constexpr int kLength = 4;

    static eng::Ptr<teach_arraw> node();
    /// A new arrow with its marks.
    static eng::Ptr<teach_arraw> arrawsWithLength();

    bool init();
    void initArraw();
    int length() const { return m_length; }

private:
    teach_arraw() = default;
    int m_length = kLength;
};
