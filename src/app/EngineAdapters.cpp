/*
 * Forwards the client's display and file interfaces to the engine's director and to the client's
 * own resource lookup. Neither adapter holds state: each call asks the current director or file
 * manager, so a changed setting shows at once.
 */
#include "app/EngineAdapters.h"

#include "core/IFileManager.h"
#include "engine/Director.h"
#include "engine/Label.h"

namespace pq {

double DirectorDisplay::animationInterval() const {
    return eng::Director::instance().animationInterval();
}

void DirectorDisplay::setAnimationInterval(double seconds) {
    eng::Director::instance().setAnimationInterval(seconds);
}

float DirectorDisplay::contentScaleFactor() const {
    return eng::Director::instance().contentScaleFactor();
}

void DirectorDisplay::drawLabelOnce(const std::string& text, const std::string& font, float size,
                                    float x, float y) {
    // The label belongs to no scene. It is drawn directly by visit() and released on return, so
    // the text has to be drawn again for each frame that should show it.
    eng::Ptr<eng::Label> label = eng::Label::create(text, font, size);
    if (!label) return;
    label->setColor(eng::colors::white);
    label->setPosition(x, y);
    label->visit(eng::Director::instance().renderer());
}

std::string ClientFileSource::resolve(std::string_view name) const {
    return IFileManager::GetAllFilePathFirstInDocument(name);
}

bool ClientFileSource::exists(std::string_view path) const {
    return IFileManager::IsFileExist(path);
}

// Expects a path that resolve() has already produced, not a bare resource name.
std::optional<std::vector<uint8_t>> ClientFileSource::read(std::string_view path) const {
    return readResolvedResource(path);
}

} // namespace pq
