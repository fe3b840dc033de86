#pragma once
/// The core services' views of the engine, installed at start: the display control over the
/// director and the engine's file source over the
/// client's own resolution (download directory first, then the application package).
#include "core/DisplayControl.h"
#include "engine/FileSource.h"

namespace pq {

class DirectorDisplay final : public DisplayControl {
public:
    double animationInterval() const override;
    void setAnimationInterval(double seconds) override;
    float contentScaleFactor() const override;
    void drawLabelOnce(const std::string& text, const std::string& font, float size, float x,
                       float y) override;
};

/// Resolves a name as every loader of the client does and reads it through the same reader,
/// so the engine's pictures, fonts and sounds come from the download directory first and
/// otherwise from the package. A name with a ".." segment resolves to nothing.
class ClientFileSource final : public eng::FileSource {
public:
    std::string resolve(std::string_view name) const override;
    bool exists(std::string_view path) const override;
    std::optional<std::vector<uint8_t>> read(std::string_view path) const override;
};

} // namespace pq
