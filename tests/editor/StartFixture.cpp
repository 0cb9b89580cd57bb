#include "tests/editor/StartFixture.h"

#include "toolkit/app/App.h"

#include <QDir>
#include <QFile>

namespace testsupport {

void StartFixture::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    previousLocale_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    toolkit::App::setPath(folder_.path());
}

void StartFixture::TearDown()
{
    start_.reset();
    toolkit::App::setPath(QString());
    QLocale::setDefault(previousLocale_);
}

editor::Start& StartFixture::open()
{
    start_ = std::make_unique<editor::Start>();
    start_->Show();
    return *start_;
}

QString StartFixture::templateFilePath() const
{
    return folder_.filePath(QStringLiteral("Nyomtatvanyok.dat"));
}

void StartFixture::writeTemplateFile(const QByteArray& bytes) const
{
    QFile file(templateFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray StartFixture::templateFileBytes() const
{
    QFile file(templateFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList StartFixture::folderEntries() const
{
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace testsupport
