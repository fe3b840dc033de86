#pragma once
/// Small device services the engine offers the game: the injectable millisecond clock, a native
/// message box and opening a link. Hosts may replace the box and the link opener (the drive tool
/// logs them instead of showing anything).
#include <cstdint>
#include <functional>
#include <string_view>

namespace eng {

/// Milliseconds from the process clock (the virtual clock in headless runs).
int64_t nowMs();

using MessageBoxHook = std::function<void(std::string_view title, std::string_view text)>;
/// Shows a message box (a native one when a window exists, else a log line).
void showMessageBox(std::string_view title, std::string_view text);
void setMessageBoxHook(MessageBoxHook hook);

using OpenUrlHook = std::function<void(std::string_view url)>;
/// Opens a link in the browser (logged without a hook).
void openUrl(std::string_view url);
void setOpenUrlHook(OpenUrlHook hook);

} // namespace eng
