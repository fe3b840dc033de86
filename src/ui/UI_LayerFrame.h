#pragma once
/// A frame preassembled with an empty background, the hub's level menu and its feature bar.
#include "ui/Layer_Frame.h"

class UI_LayerFrame : public Layer_Frame {
public:
    static eng::Ptr<UI_LayerFrame> node();
    std::string describe() const override { return "UI_LayerFrame"; }

protected:
    UI_LayerFrame();
};
