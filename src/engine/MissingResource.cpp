/*
 * Logs each missing resource as a warning, then passes it to one optional handler shared by the
 * whole process.
 */
#include "engine/MissingResource.h"

#include "base/Log.h"

namespace eng {

namespace {
// A function-local static is built on first use, so a call during static initialisation still
// finds a constructed handler.
MissingResourceHandler& handler() {
    static MissingResourceHandler h;
    return h;
}
} // namespace

const char* resourceKindName(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::Picture: return "picture";
    case ResourceKind::Animation: return "animation";
    case ResourceKind::Text: return "text";
    case ResourceKind::File: return "file";
    case ResourceKind::Font: return "font";
    case ResourceKind::Sound: return "sound";
    }
    return "resource";
}

void reportMissing(ResourceKind kind, std::string_view name) {
    pq::logWarn("resources", "missing ", resourceKindName(kind), ": ", name);
    if (handler()) handler()(kind, name);
}

void setMissingResourceHandler(MissingResourceHandler h) {
    handler() = std::move(h);
}

} // namespace eng
