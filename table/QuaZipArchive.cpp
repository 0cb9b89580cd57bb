// The zip module: ZipArchive.h done by QuaZip.

#include "table/ZipArchive.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

// Given C linkage, so the definition below, outside the namespaces, keeps a plain name; it hands
// the module out as an untyped pointer.
extern "C" const void* brevaroZipModule();

namespace table {
namespace {

class QuaZipEntryReader final : public ZipEntryReader {
public:
    explicit QuaZipEntryReader(QuaZip& zip) : file_(&zip) {}
    // Opens the entry the archive last selected; openCurrent gives back nothing when this fails.
    bool open() { return file_.open(QIODevice::ReadOnly); }

    QIODevice& device() override { return file_; }
    // The entry counts as intact only when closing it leaves QuaZip with no zip error.
    bool closeIntact() override
    {
        file_.close();
        return file_.getZipError() == UNZ_OK;
    }

private:
    QuaZipFile file_;
};

class QuaZipArchive final : public ZipArchive {
public:
    // The archive reads the caller's device, which must outlive it.
    explicit QuaZipArchive(QIODevice& file) : zip_(&file) {}
    bool open() { return zip_.open(QuaZip::mdUnzip); }

    // Entry names match ignoring case.
    bool select(const QString& name) override { return zip_.setCurrentFile(name, QuaZip::csInsensitive); }

    std::optional<ZipEntryInfo> current() override
    {
        QuaZipFileInfo64 info;
        if (!zip_.getCurrentFileInfo(&info)) {
            return std::nullopt;
        }
        return ZipEntryInfo{info.flags, info.uncompressedSize};
    }

    std::unique_ptr<ZipEntryReader> openCurrent() override
    {
        // The reader reads through this archive's QuaZip, so it must go before the archive does.
        auto reader = std::make_unique<QuaZipEntryReader>(zip_);
        if (!reader->open()) {
            return nullptr;
        }
        return reader;
    }

private:
    QuaZip zip_;
};

class QuaZipModule final : public ZipModule {
public:
    // Gives back nothing when the device cannot be opened as a zip to read.
    std::unique_ptr<ZipArchive> open(QIODevice& file) const override
    {
        auto archive = std::make_unique<QuaZipArchive>(file);
        if (!archive->open()) {
            return nullptr;
        }
        return archive;
    }
};

} // namespace
} // namespace table

const void* brevaroZipModule()
{
    // A function-local static: made once on the first call and kept until the program ends, so the
    // pointer stays valid.
    static const table::QuaZipModule module;
    return &module;
}
