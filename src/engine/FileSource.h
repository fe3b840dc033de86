#pragma once
/// Where the engine finds files. Every load by name (pictures, sheets, fonts, particle files,
/// sounds, property lists) goes through the one installed source: `resolve` turns a resource
/// name into the path that is then read and used as the cache key. The game installs its own
/// source (download directory first, then the application package); the default reads plain
/// files under a root folder. Names are case-sensitive.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class FileSource {
public:
    virtual ~FileSource() = default;
    /// The path under which `name` is found (and cached); the name itself when nothing better.
    virtual std::string resolve(std::string_view name) const = 0;
    /// Whether a resolved path can be read.
    virtual bool exists(std::string_view path) const = 0;
    /// The whole file at a resolved path; empty when it cannot be read. May be called from the
    /// texture loader's thread, so implementations must be thread-safe.
    virtual std::optional<std::vector<uint8_t>> read(std::string_view path) const = 0;
};

/// Plain files: an absolute path is read as it stands; a relative name is looked up under the
/// root folder. Names with a ".." segment are refused, so nothing escapes the root.
class DirectoryFileSource final : public FileSource {
public:
    explicit DirectoryFileSource(std::string root = ".");
    std::string resolve(std::string_view name) const override;
    bool exists(std::string_view path) const override;
    std::optional<std::vector<uint8_t>> read(std::string_view path) const override;
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

/// The installed source (a `DirectoryFileSource` of the working directory until one is set).
FileSource& files();
void setFiles(std::shared_ptr<FileSource> source);

/// Resolves and reads in one step.
std::optional<std::vector<uint8_t>> readResource(std::string_view name);

/// Whether a relative name stays inside its root: no empty name, no ".." segment.
bool isSafeRelativeName(std::string_view name);

} // namespace eng
