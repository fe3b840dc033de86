#pragma once
/// The unpacking of every pack of a list, as one task of the task worker.
#include "core/Decompression.h"
#include "net/TaskThread.h"

#include <memory>
#include <string>

struct FileStruct;

class DecompressionTask : public Task, public UnzipDelegate {
public:
    /// Progress units of one pack.
    static constexpr int kUnitsPerPack = 1000;

    DecompressionTask(std::shared_ptr<Decompression::Link> link, std::string listPath);
    void execute() override;
    void updateUnzip(int done, int total) override;
    void updateUnPack(int done, int total) override;

private:
    /// Unpacks one entry of the list; a failure code, or 0.
    int unpackEntry(Decompression& owner, const FileStruct& entry, const std::string& record);
    void report(int64_t current, const std::string& name);
    void fail(int code);

    std::shared_ptr<Decompression::Link> link_;
    std::string listPath_;
    std::string name_;
    int64_t totalUnits_ = 0;
    int64_t unitsDone_ = 0;
};
