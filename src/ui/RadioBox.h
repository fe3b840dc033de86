#pragma once
/// The option popup: a description and a column of shop-style option lines of which one is
/// selected; OK reports the selected index to whoever registered for it.
#include "engine/Label.h"
#include "ui/RadioGroupMenu.h"
#include "ui/UI_PushSceneFrame.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class RadioBox : public UI_PushSceneFrame {
public:
    static constexpr int kMenuTag = 2, kDescriptionTag = 3;
    static constexpr float kOptionGap = 40;
    /// Called on OK with the user data, the selected index and two zeros.
    using OkCallback = std::function<void(void* user, int selected, int, int)>;

    static eng::Ptr<RadioBox> node();
    void pushStringOption(std::string_view text) { options_.emplace_back(text); }
    /// Forgets the options and their lines.
    void clearOption();
    /// The option shown selected when the box opens.
    void selectOption(int index) { selected_ = index; }
    int selectedOption() const { return selected_; }
    void registerOKCallback(OkCallback callback, void* user);
    void setDesString(std::string_view text);
    eng::Label* getDesLabel() const;
    RadioGroupMenu* optionMenu() const;

    virtual void onSelectCallback(eng::MenuItem* item);
    void onOk() override;
    void onEnter() override;
    std::string describe() const override { return "RadioBox"; }

protected:
    RadioBox();
    std::vector<std::string> options_;
    int selected_ = 0;
    OkCallback okCallback_;
    void* user_ = nullptr;
};
