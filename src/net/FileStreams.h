#pragma once
/// Streams over files. A path that begins with "/" is a file of the file system; any other name
/// is a resource, loaded whole through the resource reader that the file manager installs.
#include "net/InputStream.h"
#include "net/OutputStream.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pq {
/// Loads a resource by name from the application package (or the expansion file); nullopt
/// when no source holds it.
using ResourceReader = std::function<std::optional<std::vector<uint8_t>>(const std::string& name)>;
void setResourceReader(ResourceReader reader);
std::optional<std::vector<uint8_t>> readResource(const std::string& name);
} // namespace pq

class FileInputStream final : public InputStream {
public:
    /// An empty path, a file that cannot be opened and a missing resource all give an empty stream.
    explicit FileInputStream(const std::string& path);
    /// Reads an open file from its present position; the stream closes it.
    explicit FileInputStream(FILE* file);
    ~FileInputStream() override;

    int read() override;
    int read(uint8_t* buffer, int offset, int count) override;
    int64_t skip(int64_t n) override;
    int64_t available() override;
    int SeekStart() override;
    void close() override;
    int64_t position() const;
    bool isOpen() const { return file_ != nullptr || loaded_.has_value(); }

private:
    FILE* file_ = nullptr;
    int64_t fileSize_ = 0;
    int64_t fileStart_ = 0;
    std::optional<std::vector<uint8_t>> loaded_;
    int64_t pos_ = 0;
};

class FileOutputStream final : public OutputStream {
public:
    /// Opens the path for writing, truncating it. Check `isOpen`.
    explicit FileOutputStream(const std::string& path);
    explicit FileOutputStream(FILE* file);
    ~FileOutputStream() override;

    void write(int byte) override;
    void write(const uint8_t* buffer, int offset, int count) override;
    bool flush() override;
    /// Closes the file; a failure to write the last bytes shows in `failed`.
    void close() override;
    bool failed() const override { return failed_; }
    bool isOpen() const { return file_ != nullptr; }

private:
    FILE* file_ = nullptr;
    bool failed_ = false;
};
