// The program without its modules beside it (a copy of the program file alone): a feature that needs one
// (reading a PDF, putting a scan into a written PDF) fails with the module's file and the reason under the
// feature's own message, on standard error with status 1, and nothing is written; the program beside its
// modules does the same job.
#include "model/ExtrasFile.h"
#include "model/FormRecord.h"
#include "model/TemplateFile.h"
#include "tests/app/RunProgram.h"
#include "tests/pdf/PdfFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WithoutModules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("alone")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(BREVARO_PROGRAM), alone()));
        pdftest::writeFile(pdf(), pdftest::fillablePdf(pdftest::sampleForm()));
    }

    QString alone() const { return folder_.filePath(QStringLiteral("alone/brevaro")); }
    QString pdf() const { return folder_.filePath(QStringLiteral("kérelem.pdf")); }
    QString templates() const { return folder_.filePath(QStringLiteral("Nyomtatvanyok.dat")); }

    // The modules' folder is the current one: it is still not looked in.
    apptest::Ended import(const QString& program) const
    {
        return apptest::runProgramFile(program,
                                       {QStringLiteral("--templates"), templates(), QStringLiteral("--import-pdf"), pdf(),
                                        QStringLiteral("--name"), QStringLiteral("Kérelem")},
                                       QStringLiteral("hu_HU.UTF-8"), QString(), QString(),
                                       QFileInfo(QStringLiteral(BREVARO_PROGRAM)).absolutePath());
    }

    // A template "Csekk" whose scan is a JPEG, filled with its saved texts into a PDF with the scan under them.
    apptest::Ended fillWithScan(const QString& program) const
    {
        QImage scan(400, 300, QImage::Format_RGB32);
        scan.fill(Qt::white);
        EXPECT_TRUE(scan.save(folder_.filePath(QStringLiteral("csekk.jpg")), "JPG"));
        model::Form form;
        form.name = QStringLiteral("Csekk");
        form.fieldCount = 1;
        form.field(0).text = QStringLiteral("Kiss Anna");
        form.picturePath = folder_.filePath(QStringLiteral("csekk.jpg"));
        const model::TemplateFile file(templates());
        model::Nyomtatvany record = model::recordOf(form);
        file.appendNew(record, model::ExtrasFile(file).changeWith(form));
        return apptest::runProgramFile(program,
                                       {QStringLiteral("--templates"), templates(), QStringLiteral("--fill"),
                                        QStringLiteral("Csekk"), QStringLiteral("--pdf"), written(),
                                        QStringLiteral("--with-picture")},
                                       QStringLiteral("hu_HU.UTF-8"), QString(), QString(),
                                       QFileInfo(QStringLiteral(BREVARO_PROGRAM)).absolutePath());
    }

    QString written() const { return folder_.filePath(QStringLiteral("csekk.pdf")); }

    QTemporaryDir folder_;
};

TEST_F(WithoutModules, AFeatureNeedingOneFailsNamingItAndWritesNothing)
{
    const apptest::Ended ended = import(alone());
    EXPECT_EQ(ended.status, 1) << ended.err.toStdString();
    const QString expected = QStringLiteral("A PDF nem olvasható be: %1\nA program „%2” része nem tölthető be: ")
                                 .arg(pdf(), QDir(folder_.path()).filePath(QStringLiteral("alone/libbrevaro-pdf.so")));
    EXPECT_TRUE(ended.err.contains(expected)) << ended.err.toStdString();
    EXPECT_TRUE(ended.err.contains(QStringLiteral("No such file"))) << ended.err.toStdString();
    EXPECT_FALSE(QFile::exists(templates()) && QFileInfo(templates()).size() > 0);
}

TEST_F(WithoutModules, AScanThatCannotBePutIntoThePdfIsToldAndNoPdfIsLeft)
{
    const apptest::Ended ended = fillWithScan(alone());
    EXPECT_EQ(ended.status, 1) << ended.err.toStdString();
    const QString expected = QStringLiteral("A kép nem tehető a PDF-fájlba.\nA program „%1” része nem tölthető be: ")
                                 .arg(QDir(folder_.path()).filePath(QStringLiteral("alone/libbrevaro-underlay.so")));
    EXPECT_TRUE(ended.err.contains(expected)) << ended.err.toStdString();
    EXPECT_FALSE(QFile::exists(written()));
}

TEST_F(WithoutModules, TheProgramBesideItsModulesPutsTheScanIntoThePdf)
{
    const apptest::Ended ended = fillWithScan(QStringLiteral(BREVARO_PROGRAM));
    ASSERT_EQ(ended.status, 0) << ended.err.toStdString();
    EXPECT_TRUE(QFile::exists(written()));
}

TEST_F(WithoutModules, TheProgramBesideItsModulesDoesTheSameJob)
{
    const apptest::Ended ended = import(QStringLiteral(BREVARO_PROGRAM));
    ASSERT_EQ(ended.status, 0) << ended.err.toStdString();
    EXPECT_EQ(model::TemplateFile(templates()).recordCount(), 1);
}

} // namespace
