/*
 * Gives the game its clock, message box and link opening, where an installed hook replaces the
 * built-in behaviour entirely, log line included.
 */
#include "engine/Platform.h"

#include "base/Clock.h"
#include "base/Log.h"

#include <SDL.h>
#include <string>

namespace eng {

namespace {
MessageBoxHook& boxHook() {
    // A function-local static exists from its first use, whatever order other static objects are
    // built in.
    static MessageBoxHook hook;
    return hook;
}
OpenUrlHook& urlHook() {
    static OpenUrlHook hook;
    return hook;
}
} // namespace

int64_t nowMs() {
    return pq::clock().nowMs();
}

void showMessageBox(std::string_view title, std::string_view text) {
    if (boxHook()) {
        boxHook()(title, text);
        return;
    }
    pq::logInfo("message", title, ": ", text);
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, std::string(title).c_str(),
                                 std::string(text).c_str(), nullptr);
}

void setMessageBoxHook(MessageBoxHook hook) {
    // Passing an empty hook brings the built-in box back.
    boxHook() = std::move(hook);
}

void openUrl(std::string_view url) {
    if (urlHook()) {
        urlHook()(url);
        return;
    }
    pq::logInfo("link", "open ", url);
}

void setOpenUrlHook(OpenUrlHook hook) {
    urlHook() = std::move(hook);
}

} // namespace eng
