// The window working on the template file the program chose at start: an installed copy in a
// folder it may not write keeps its templates in the user's data folder, and finds them there
// after a restart.
#include "app/TemplatePlace.h"
#include "editor/PaperAndPicture.h"
#include "editor/TemplateStore.h"
#include "tests/editor/TemplateWindow.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

class TemplatePlaceWindow : public editortest::TemplateWindow {
protected:
    void SetUp() override
    {
        TemplateWindow::SetUp();
        ASSERT_TRUE(home_.isValid());
        previousHome_ = qgetenv("HOME");
        previousDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(home_.path()));
        qunsetenv("XDG_DATA_HOME");
        picture_ = makePicture(QStringLiteral("csekk.jpg"));
        readOnlyFolder(true);
    }

    void TearDown() override
    {
        readOnlyFolder(false);
        qputenv("HOME", previousHome_);
        if (previousDataHome_.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", previousDataHome_);
        }
        TemplateWindow::TearDown();
    }

    void readOnlyFolder(bool readOnly) const
    {
        const QFile::Permissions readAndEnter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(folder_.path(), readOnly ? readAndEnter : readAndEnter | QFile::WriteOwner);
    }

    // As the program does at start: the file chosen, and its folder made when it is the user's.
    app::TemplateChoice chooseAtStart() const
    {
        const app::TemplateChoice choice = app::chooseTemplateFile(app::systemTemplatePlaces(QString()));
        app::makeTemplateFolder(choice);
        return choice;
    }

    QTemporaryDir home_;
    QByteArray previousHome_;
    QByteArray previousDataHome_;
    QString picture_;
};

TEST_F(TemplatePlaceWindow, AReadOnlyProgramFolderKeepsTheTemplatesInTheUsersDataFolder)
{
    const app::TemplateChoice choice = chooseAtStart();
    const QString expected = home_.filePath(QStringLiteral(".local/share/brevaro/Nyomtatvanyok.dat"));
    ASSERT_EQ(choice.path, expected);

    editor::Start& window = open(choice.path);
    ASSERT_FALSE(window.startupFailed());
    EXPECT_EQ(window.templates().templateFilePath(), expected);
    browse(picture_);
    saveAs(QStringLiteral("Csekk"));

    EXPECT_EQ(QFileInfo(expected).size(), 5593);
    EXPECT_FALSE(QFile::exists(templateFilePath())) << "nothing is written beside the program";
    EXPECT_TRUE(dialogs_.messages().empty());

    // A restart finds the template where it was saved, and loads it.
    editor::Start& restarted = open(chooseAtStart().path);
    ASSERT_EQ(restarted.cmbNyomtatvanyok.ListCount(), 1);
    EXPECT_EQ(restarted.cmbNyomtatvanyok.List(0), QStringLiteral("Csekk").leftJustified(48));
    choose(0);
    EXPECT_EQ(restarted.templates().state().AktRekord, 1);
    EXPECT_EQ(restarted.paper().state().KepUtvonal, picture_.leftJustified(250));
}

// The data folder follows XDG_DATA_HOME when it is set.
TEST_F(TemplatePlaceWindow, TheDataFolderFollowsXdgDataHome)
{
    const QString dataHome = home_.filePath(QStringLiteral("adatok"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));

    editor::Start& window = open(chooseAtStart().path);

    ASSERT_FALSE(window.startupFailed());
    EXPECT_EQ(window.templates().templateFilePath(), dataHome + QStringLiteral("/brevaro/Nyomtatvanyok.dat"));
    EXPECT_TRUE(QFile::exists(window.templates().templateFilePath()));
}

} // namespace
