// Saving a page as a PDF file: the file is whole, or there is none and a message names it. The PDF writer
// itself reports nothing when its file comes out short, as on a full disk.
#include "printing/PdfExport.h"

#include "model/Error.h"
#include "tests/model/FaultyFileSystem.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/CaseName.h"
#include "tests/support/FullDisk.h"
#include "toolkit/events/Error.h"
#include "toolkit/picture/Picture.h"
#include "toolkit/printer/Printer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

// A4 portrait with no margins, the page layout passed to every export here.
const QPageLayout Sheet(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
// Not a PDF on purpose: a failed export must leave exactly these bytes at the path.
const QByteArray OldContent = QByteArrayLiteral("a PDF saved earlier");

// The ordinary page: one line of text at 20 mm, 30 mm, then the document is ended.
void drawAText(toolkit::Printer& printer)
{
    printer.setScaleMode(toolkit::vbMillimeters);
    printer.setCurrentX(20.0F);
    printer.setCurrentY(30.0F);
    printer.Print(QStringLiteral("Próba szöveg"));
    printer.EndDoc();
}

class PdfExport : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString pdfPath() const { return folder_.filePath(QStringLiteral("kimenet.pdf")); }
    QStringList entries() const
    {
        // Hidden entries are listed too, so a leftover temporary file from the export counts
        // against the expected list of only kimenet.pdf or nothing.
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QByteArray bytesOf(const QString& path) const
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, which never equals OldContent.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeOldPdf() const
    {
        QFile file(pdfPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(OldContent), OldContent.size());
    }

    // The message the export gives, or nothing when it saves the file.
    std::optional<QString> failureOf(const toolkit::DrawPage& draw, model::FileSystem& fileSystem)
    {
        // Any std::exception becomes its message; a normal return means the file was saved.
        try {
            printing::exportPdf(pdfPath(), Sheet, draw, fileSystem);
            return std::nullopt;
        } catch (const std::exception& error) {
            return QString::fromStdString(error.what());
        }
    }

    QTemporaryDir folder_;
};

TEST_F(PdfExport, AWholePageTakesThePlaceOfTheFileAndNothingElseStays)
{
    writeOldPdf();
    // EXPECT_FALSE on the optional asserts that no message came back.
    EXPECT_FALSE(failureOf(drawAText, model::FileSystem::posix()));
    const QByteArray saved = bytesOf(pdfPath());
    EXPECT_TRUE(saved.startsWith("%PDF-"));
    // A whole PDF starts with its header and ends with the %%EOF trailer. The entry list shows
    // that no temporary file stayed beside it.
    EXPECT_TRUE(saved.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("kimenet.pdf")});
}

enum class Fault { DiskFillsUp, NothingDrawn, DrawingFails, SyncFails, RenameFails };

struct FaultCase {
    const char* name;
    Fault fault;
    bool oldFile;     // whether a file was at the path before
    const char* told; // what the message says besides the file's name
};

class PdfExportFault : public PdfExport, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PdfExportFault, SaysSoNamingTheFileAndLeavesNothingBehind)
{
    const FaultCase& c = GetParam();
    if (c.oldFile) {
        writeOldPdf();
    }
    modeltest::FaultyFileSystem fileSystem;
    toolkit::DrawPage draw = drawAText;
    // The full disk is set up only for DiskFillsUp, with 1024 as its argument. It is released
    // right after the export so the checks and the temporary folder's removal run with space
    // again.
    std::optional<testsupport::FullDisk> fullDisk;
    switch (c.fault) {
    case Fault::DiskFillsUp: fullDisk.emplace(1024); break;
    // A page with nothing drawn is expected to give the same "nem íródott ki teljesen" message as
    // a short file.
    case Fault::NothingDrawn: draw = [](toolkit::Printer&) {}; break;
    case Fault::DrawingFails:
        draw = [](toolkit::Printer& printer) {
            printer.Print(QStringLiteral("Eleje"));
            // Painting an empty Picture after some text fails mid-page, which is expected to
            // report "Nincs kinyomtatható kép".
            printer.PaintPicture(toolkit::Picture(), 0.0F, 0.0F, 10.0F, 10.0F);
        };
        break;
    // The first fsync fails with ENOSPC and the first rename with EIO. Per the table, these are
    // told as "Nincs elég hely a lemezen" and "Írási vagy olvasási hiba".
    case Fault::SyncFails: fileSystem.failNth(modeltest::Call::Fsync, 1, ENOSPC); break;
    case Fault::RenameFails: fileSystem.failNth(modeltest::Call::Rename, 1, EIO); break;
    }

    const std::optional<QString> message = failureOf(draw, fileSystem);
    fullDisk.reset();

    ASSERT_TRUE(message) << "saved";
    EXPECT_TRUE(message->startsWith(QStringLiteral("A(z) „%1” PDF-fájl nem menthető").arg(pdfPath())))
        << message->toStdString();
    EXPECT_TRUE(message->contains(QString::fromUtf8(c.told))) << message->toStdString();
    // With an earlier file, that file and its content survive alone. Without one, the folder ends
    // up empty.
    if (c.oldFile) {
        EXPECT_EQ(entries(), QStringList{QStringLiteral("kimenet.pdf")});
        EXPECT_EQ(bytesOf(pdfPath()), OldContent);
    } else {
        EXPECT_EQ(entries(), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PdfExportFault,
    ::testing::Values(FaultCase{"DiskFillsUp", Fault::DiskFillsUp, false, "nem íródott ki teljesen"},
                      FaultCase{"DiskFillsUpOverAnOldFile", Fault::DiskFillsUp, true, "nem íródott ki teljesen"},
                      FaultCase{"NothingDrawn", Fault::NothingDrawn, false, "nem íródott ki teljesen"},
                      FaultCase{"DrawingFails", Fault::DrawingFails, false, "Nincs kinyomtatható kép"},
                      FaultCase{"SyncFails", Fault::SyncFails, true, "Nincs elég hely a lemezen"},
                      FaultCase{"RenameFails", Fault::RenameFails, false, "Írási vagy olvasási hiba"}),
    testsupport::CaseName());

// A notice of the page's own ("nothing to print") is no failure of the file: it comes as it is.
TEST_F(PdfExport, ANoticeFromThePagePassesAsItIs)
{
    // toolkit::Error of Kind::Notice thrown by the page itself. It must reach the caller with its
    // own text, not prefixed with the file's name, and no file may be left.
    const toolkit::DrawPage nothing = [](toolkit::Printer&) {
        throw toolkit::Error(QStringLiteral("Nincs mit nyomtatni."), toolkit::Error::Kind::Notice);
    };
    try {
        printing::exportPdf(pdfPath(), Sheet, nothing);
        ADD_FAILURE() << "saved";
    } catch (const toolkit::Error& error) {
        EXPECT_TRUE(error.isNotice());
        EXPECT_EQ(QString::fromStdString(error.what()), QStringLiteral("Nincs mit nyomtatni."));
    }
    EXPECT_EQ(entries(), QStringList());
}

TEST_F(PdfExport, AFolderTheUserMayNotWriteIsReportedNamingTheFile)
{
    // A non-empty string gives the reason the test cannot switch to an ordinary user, and the test
    // is skipped.
    const std::string unavailable = testsupport::AsOrdinaryUser::unavailableIn(folder_.path());
    if (!unavailable.empty()) {
        GTEST_SKIP() << unavailable;
    }
    testsupport::AsOrdinaryUser::handOver(folder_.path());
    // Mode 0555 lets the ordinary user enter and list the folder but not create files in it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder_.path()).constData(), 0555), 0);
    std::optional<QString> message;
    {
        // The user's identity lasts only for this block, so the chmod back to 0700 runs with the
        // test's own rights and the temporary folder can be removed.
        const testsupport::AsOrdinaryUser user;
        message = failureOf(drawAText, model::FileSystem::posix());
    }
    ::chmod(QFile::encodeName(folder_.path()).constData(), 0700);
    ASSERT_TRUE(message) << "saved";
    EXPECT_TRUE(message->contains(pdfPath())) << message->toStdString();
    // The refusal must name the file and say "Nincs jogosultság", and nothing may be created.
    EXPECT_TRUE(message->contains(QStringLiteral("Nincs jogosultság"))) << message->toStdString();
    EXPECT_EQ(entries(), QStringList());
}

} // namespace
