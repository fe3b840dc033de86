#pragma once
/// Pieces of the features that the kit's own frames and tips show: the hub's level menu and
/// feature bar, the VIP reminder's box and the bind-account reminder. The application fills
/// them at start; a piece whose hook is missing is logged by name and left out.
#include "engine/Ref.h"

#include <functional>
#include <string>

class GlobalTipsDialogTips;
class VIPTipsDialog;
namespace eng {
class Node;
}

namespace pq {

struct UiHooks {
    using NodeFactory = std::function<eng::Ptr<eng::Node>()>;

    /// The hub's level menu (`UI_Level_Menu::node`) and feature bar (`UI_SysFunction::node`).
    NodeFactory levelMenu, systemBar;
    /// The VIP box (`VipTipsBox::createTipsBox`): its owner, kind 1, 2 or 4, the text, and what
    /// its close button calls with code 1.
    std::function<eng::Ptr<eng::Node>(VIPTipsDialog& owner, int kind, const std::string& text,
                                      std::function<void(int code)> onClose)>
        vipBox;
    /// The bind-account reminder (`BindAccountTipsDialog::sharedTipsDailog`), the first of the
    /// periodic tips.
    std::function<GlobalTipsDialogTips*()> bindAccountTip;
};

UiHooks& uiHooks();
/// Logs, once per name, that a hook is not filled.
void logMissingUiHook(const char* name);

} // namespace pq
