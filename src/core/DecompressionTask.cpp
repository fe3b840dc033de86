#include "core/DecompressionTask.h"

#include "base/Log.h"
#include "core/IFileManager.h"
#include "core/PackHead.h"
#include "core/ProgressCount.h"
#include "core/UpdaterLink.h"
#include "core/XmlParser.h"

namespace {
constexpr const char* kArea = "unpack";
constexpr int kTaskId = 0;
constexpr int kKind = 1;
constexpr double kHalf = 0.5;
} // namespace

DecompressionTask::DecompressionTask(std::shared_ptr<Decompression::Link> link,
                                     std::string listPath)
    : link_(std::move(link)), listPath_(std::move(listPath)) {}

void DecompressionTask::execute() {
    Decompression::Link::Scope scope(*link_);
    if (!scope) return;
    Decompression& owner = scope.owner();
    XmlParser list;
    if (!list.parseXmlFile(listPath_)) return fail(DecompressionDelegate::GET_FILE_STRUCT_FAILE);
    link_->report([&](Decompression& d) {
        if (!d.delegate()) return;
        d.delegate()->DecompressionStart();
        d.delegate()->UpdateDecompressionStatus(kTaskId, 0, pq::clampToInt(list.fileCount()), kKind,
                                                "decompress start");
    });
    totalUnits_ = static_cast<int64_t>(list.fileCount()) * kUnitsPerPack;
    unitsDone_ = 0;
    const std::string record = owner.packDir() + Decompression::kRecordName;
    while (!list.empty()) {
        FileStruct entry;
        if (list.pop(entry) != 0) return fail(DecompressionDelegate::GET_FILE_STRUCT_FAILE);
        if (link_->closed()) return;
        if (int code = unpackEntry(owner, entry, record); code != 0) return fail(code);
        unitsDone_ += kUnitsPerPack;
        report(unitsDone_, entry.fileName);
    }
    link_->report([](Decompression& d) {
        if (d.delegate()) d.delegate()->DecompressionEnd();
    });
}

int DecompressionTask::unpackEntry(Decompression& owner, const FileStruct& entry,
                                   const std::string& record) {
    name_ = entry.fileName;
    if (Decompression::isUnpack(record, entry.fileName)) return 0;
    std::string pack = owner.packDir() + entry.fileName;
    std::string archive = pack + ".zip";
    std::string target = owner.targetRoot() + entry.targetDir;
    IFileManager::mkdir(target);

    PackHead head;
    if (PackHead::readHead(pack, head) != 0) {
        IFileManager::deleteFile(pack);
        return DecompressionDelegate::BAD_PACK_FILE;
    }
    int result = Decompression::decompressPack(pack, archive, head, owner.chunkSize(), this,
                                               owner.checksumMode());
    if (result == 0)
        result = Decompression::unzipFile(archive, target, this, owner.freeSpaceProbe());
    IFileManager::deleteFile(archive);
    if (result == DecompressionDelegate::DISK_SPACE_FULL) return result; // the pack stays
    if (result != 0) {
        pq::logWarn(kArea, entry.fileName, " cannot be unpacked (", result, "); it is deleted");
        IFileManager::deleteFile(pack);
        return result;
    }
    // Only a pack whose every entry is in place is recorded.
    if (!Decompression::unpackFile(record, entry.fileName)) {
        pq::logWarn(kArea, "cannot record ", entry.fileName);
        return DecompressionDelegate::DISK_SPACE_FULL;
    }
    return 0;
}

void DecompressionTask::updateUnPack(int done, int total) {
    if (total <= 0) return;
    report(unitsDone_ +
               static_cast<int64_t>(static_cast<double>(done) / total * kHalf * kUnitsPerPack),
           name_);
}

void DecompressionTask::updateUnzip(int done, int total) {
    if (total <= 0) return;
    report(unitsDone_ + static_cast<int64_t>((static_cast<double>(done) / total + 1) * kHalf *
                                             kUnitsPerPack),
           name_);
}

void DecompressionTask::report(int64_t current, const std::string& name) {
    link_->report([&](Decompression& d) {
        if (d.delegate())
            d.delegate()->UpdateDecompressionStatus(kTaskId, pq::clampToInt(current),
                                                    pq::clampToInt(totalUnits_), kKind, name);
    });
}

void DecompressionTask::fail(int code) {
    pq::logWarn(kArea, "unpacking failed (", code, ")");
    link_->report([code](Decompression& d) {
        if (d.delegate()) d.delegate()->DecompressionFail(code);
    });
}
