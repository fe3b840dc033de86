#pragma once
/// What the widgets use of the rest of the client: whether the new-player guide runs, the
/// returned-from-background flag that the vertical scroll layer consumes, the language the
/// client runs in and its texts, and the device's soft keyboard.
#include <string>

namespace pq {

bool guideRunning();
/// Whether the application came back from the background since the last call; clears it.
bool takeReturnedFromBackground();
/// The language code the client runs in ("zh-Hans", "en", "ja", "pt", ...).
std::string widgetLanguage();
/// The client text of an "E_" key; empty when missing.
std::string widgetText(const std::string& key);
/// Opens the device's soft keyboard (the desktop has none).
void openSoftKeyboard();
/// Whether the device edits text in a full-screen editor of its own.
bool fullScreenEditing();

} // namespace pq
