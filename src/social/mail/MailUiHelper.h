#pragma once
/// Builds the mail screen's list for a state: the list layer's background and title, the
/// scrolling menu of rows with their page items, and, in edit mode, the check boxes with the
/// selection of mail ids and the select-all, delete and finish buttons.
#include "engine/MenuItem.h"
#include "social/mail/MailData.h"

#include <functional>
#include <vector>

class MailHomeLayer;
class MailHomeState;
class WuiScrollMenu;

class MailUiHelper {
public:
    explicit MailUiHelper(MailHomeLayer& screen) : screen_(screen) {}

    /// Sizes and places the list layer over its background picture.
    void addListLayerBackground();
    /// The list title and the rows of `list` for the state.
    void addScrollMenu(MailHomeState& state, const _MailDataList& list);
    /// The edit button that switches to the state's edit mode.
    void addEditButton(std::function<void()> pressed);
    /// Select all, delete and finish.
    void addButtonList();
    /// A check box on the row, in place of its read mark.
    void addCheckBox(int row);

    /// The mail id of a check box's row: -1 for a box that is not listed, 0 on a tab without a
    /// list.
    int32_t getMailIdBySelectdItem(const eng::MenuItemToggle* toggle) const;
    /// Select all is on while fewer ids are selected than there are boxes; delete while any is.
    void isButtonListEnabled();
    void onCheckedChanged(eng::MenuItemToggle* toggle);
    void onAllSelectClick();
    void onDeleteClick();
    void onFinishClick();

    /// The row item at an index of the shown page (page items are not rows).
    eng::MenuItem* row(int index) const;
    /// The read or unread mark of a row.
    void setReadMark(int index, bool read);

    const std::vector<int32_t>& selection() const { return selected_; }
    const std::vector<eng::Ptr<eng::MenuItemToggle>>& toggles() const { return toggles_; }
    eng::MenuItemSprite* allSelectItem() const { return allSelect_.get(); }
    eng::MenuItemSprite* deleteItem() const { return delete_.get(); }

private:
    void initScrollMenu(WuiScrollMenu* menu, MailHomeState& state, const _MailDataList& list);
    void initMenuItem(int row, MailHomeState& state, eng::MenuItem* item, const _MailboxData& mail);
    /// The row's theme, name and time.
    void setMenuItemData(eng::MenuItem* item, const _MailboxData& mail);

    MailHomeLayer& screen_;
    std::vector<eng::Ptr<eng::MenuItem>> rows_;
    std::vector<eng::Ptr<eng::MenuItemToggle>> toggles_;
    std::vector<int32_t> selected_;
    eng::Ptr<eng::MenuItemSprite> allSelect_, delete_, finish_;
};
