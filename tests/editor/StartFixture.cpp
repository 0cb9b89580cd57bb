/*
 * Gives each test its own program folder, a Hungarian default locale and a main window the fixture
 * owns, plus helpers to seed and inspect that folder. SetUp points the app at the temporary
 * folder, and TearDown destroys the window before undoing that. create only builds the window;
 * open also shows it and waits for its template list. writeScan paints two-coloured JPEG pictures.
 */
#include "tests/editor/StartFixture.h"

#include "editor/TemplateStore.h"
#include "toolkit/app/App.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace editortest {

void StartFixture::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    // Saved before the change so that TearDown can give later tests in the process the locale they
    // started with.
    previousLocale_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    toolkit::App::setPath(folder_.path());
}

void StartFixture::TearDown()
{
    // The window goes first, while the program path and locale it was built under still hold.
    start_.reset();
    toolkit::App::setPath(QString());
    QLocale::setDefault(previousLocale_);
}

editor::Start& StartFixture::create(const QString& templateFile)
{
    start_ = std::make_unique<editor::Start>();
    if (!templateFile.isEmpty()) {
        start_->templates().setTemplateFilePath(templateFile);
    }
    return *start_;
}

editor::Start& StartFixture::open(const QString& templateFile)
{
    editor::Start& window = create(templateFile);
    window.Show();
    // The list fills from the event loop once the window is painted; a test starts from the filled list.
    window.awaitTemplateList();
    return window;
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

QString StartFixture::writeScan(const QString& name, QSize size, QColor left, QColor right, int split) const
{
    // With a negative split the boundary is the middle: for a width of 200, columns 0-99 take left
    // and 100-199 take right.
    if (split < 0) {
        split = size.width() / 2;
    }
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, split, size.height(), left);
    painter.fillRect(split, 0, size.width() - split, size.height(), right);
    painter.end();
    const QString path = folder_.filePath(name);
    EXPECT_TRUE(picture.save(path, "JPG", 95)) << path.toStdString();
    return path;
}

} // namespace editortest
