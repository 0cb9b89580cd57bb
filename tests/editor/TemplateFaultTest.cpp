// What the window does when the template file cannot be changed: every file system call a save, a
// modify or a delete makes is failed in turn. Afterwards the file holds exactly its old bytes or exactly
// its new ones, no temporary file is left, a failure that kept the old bytes was reported naming the
// file, and the list and the chosen template agree with what the file holds.
#include "tests/editor/StartTestHook.h"
#include "tests/editor/TemplateWindow.h"

#include "editor/TemplateStore.h"
#include "model/Error.h"
#include "model/Trim.h"
#include "tests/model/FaultyFileSystem.h"
#include "tests/model/TestRecords.h"
#include "tests/support/AsOrdinaryUser.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <functional>
#include <sys/stat.h>

namespace {

using modeltest::Call;
using modeltest::FaultyFileSystem;
using modeltest::makeRecord;

struct Operation {
    const char* name;
    std::function<void(testsupport::ScriptedDialogs&, editor::Start&)> run;
    bool endsChoice;
};

const Operation kOperations[] = {
    {"save",
     [](testsupport::ScriptedDialogs& dialogs, editor::Start& w) {
         dialogs.answerInput(QStringLiteral("Új sablon"));
         w.cmdNyomtatvanySave.setValue(true);
     },
     false},
    {"modify",
     [](testsupport::ScriptedDialogs& dialogs, editor::Start& w) {
         dialogs.answerMessage(toolkit::vbYes);
         w.cmdModosit.setValue(true);
     },
     false},
    {"delete",
     [](testsupport::ScriptedDialogs& dialogs, editor::Start& w) {
         dialogs.answerMessage(toolkit::vbYes);
         w.cmdNyomtatvanyDel.setValue(true);
     },
     true},
};

const Call kCalls[] = {Call::Open,  Call::Pread, Call::Stat,       Call::Fstat, Call::Readlink, Call::Lock,
                       Call::Fchmod, Call::Write, Call::Fsync, Call::FolderSync, Call::Close, Call::Rename};

class TemplateFaults : public editortest::TemplateWindow {
protected:
    const QByteArray before = fileOf({makeRecord(1), makeRecord(2), makeRecord(3)}, QByteArray(100, 'x'));

    // A window over `before` with template 2 chosen and a field moved, so that every operation has work.
    editor::Start& openWithTemplateTwo()
    {
        writeTemplateFile(before);
        editor::Start& window = open();
        choose(1);
        window.Label1(0).setLeft(1500.0F);
        return window;
    }

    // Runs the operation through `fileSystem`; returns the messages it showed.
    std::vector<testsupport::ScriptedDialogs::Message> runThrough(model::FileSystem& fileSystem,
                                                                  const Operation& operation)
    {
        editor::Start& window = start();
        const auto shownBefore = dialogs_.messages().size();
        editor::StartTestHook::useFileSystem(window, fileSystem);
        operation.run(dialogs_, window);
        editor::StartTestHook::useFileSystem(window, model::FileSystem::posix());
        std::vector<testsupport::ScriptedDialogs::Message> shown;
        for (auto m = shownBefore; m < dialogs_.messages().size(); ++m) {
            if (dialogs_.messages()[m].style == toolkit::vbCritical) {
                shown.push_back(dialogs_.messages()[m]);
            }
        }
        return shown;
    }
};

TEST_F(TemplateFaults, EveryFailingCallLeavesTheOldBytesOrTheNewOnesAndTheWindowAgrees)
{
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        openWithTemplateTwo();
        FaultyFileSystem counting;
        ASSERT_TRUE(runThrough(counting, operation).empty());
        const QByteArray after = templateFileBytes();
        ASSERT_NE(after, before);

        for (const Call call : kCalls) {
            for (int nth = 1; nth <= counting.calls(call); ++nth) {
                SCOPED_TRACE(std::string(modeltest::callName(call)) + " #" + std::to_string(nth));
                editor::Start& window = openWithTemplateTwo();
                FaultyFileSystem faulty;
                faulty.failNth(call, nth, call == Call::Write ? ENOSPC : EIO);

                const auto shown = runThrough(faulty, operation);

                const QByteArray now = templateFileBytes();
                ASSERT_TRUE(now == before || now == after) << "the file holds neither its old bytes nor its new ones";
                EXPECT_TRUE(strayFiles().isEmpty()) << strayFiles().join(' ').toStdString();
                ASSERT_LE(shown.size(), 1U);
                if (now == before) {
                    ASSERT_EQ(shown.size(), 1U) << "a change that did not land went unreported";
                }
                if (!shown.empty()) {
                    EXPECT_TRUE(shown[0].prompt.contains(templateFilePath())) << shown[0].prompt.toStdString();
                }
                EXPECT_EQ(listedTrimmed(), namesInFile());
                const bool choiceEnded = operation.endsChoice && now == after;
                EXPECT_EQ(window.templates().state().AktRekord, choiceEnded ? 0 : 2);
                EXPECT_EQ(window.cmdNyomtatvanyDel.Enabled(), !choiceEnded);
            }
        }
    }
}

// The checks after a change that could not start: the file as it was, nothing left beside it, one
// message naming `named` and the reason, and the list and the choice as they were.
void expectUntouched(const QByteArray& before, const QByteArray& now, const QStringList& stray,
                     const std::vector<testsupport::ScriptedDialogs::Message>& shown, const QString& named,
                     const QString& reason)
{
    EXPECT_EQ(now, before);
    EXPECT_TRUE(stray.isEmpty()) << stray.join(' ').toStdString();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_TRUE(shown[0].prompt.contains(named)) << shown[0].prompt.toStdString();
    EXPECT_TRUE(shown[0].prompt.contains(reason)) << shown[0].prompt.toStdString();
}

TEST_F(TemplateFaults, AFullDiskIsReportedNamingTheFileAndTheListStillMatches)
{
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        editor::Start& window = openWithTemplateTwo();
        FaultyFileSystem full;
        full.failNth(Call::Write, 1, ENOSPC);

        const auto shown = runThrough(full, operation);

        expectUntouched(before, templateFileBytes(), strayFiles(), shown, templateFilePath(),
                        model::systemReason(ENOSPC));
        EXPECT_EQ(listedTrimmed(), namesInFile());
        EXPECT_EQ(window.templates().state().AktRekord, 2);
        EXPECT_TRUE(window.cmdNyomtatvanyDel.Enabled());
    }
}

TEST_F(TemplateFaults, AReadOnlyFolderIsReportedNamingTheFile)
{
    const std::string unavailable = testsupport::AsOrdinaryUser::unavailableIn(folder_.path());
    if (!unavailable.empty()) {
        GTEST_SKIP() << unavailable;
    }
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        editor::Start& window = openWithTemplateTwo();
        // The user's own folder and a file the user may write: only the folder's bits refuse the change.
        testsupport::AsOrdinaryUser::handOver(folder_.path());
        ASSERT_EQ(chmod(QFile::encodeName(folder_.path()).constData(), 0555), 0);

        std::vector<testsupport::ScriptedDialogs::Message> shown;
        {
            const testsupport::AsOrdinaryUser user;
            shown = runThrough(model::FileSystem::posix(), operation);
        }

        ASSERT_EQ(chmod(QFile::encodeName(folder_.path()).constData(), 0700), 0);
        expectUntouched(before, templateFileBytes(), strayFiles(), shown, templateFilePath(),
                        model::systemReason(EACCES));
        EXPECT_EQ(listedTrimmed(), namesInFile());
        EXPECT_EQ(window.templates().state().AktRekord, 2);
    }
}

// The template file is a link to a file whose name is so long that neither a temporary name nor the
// journal's name beside it is possible, though its lock file's is: creating the temporary file (for a
// deletion) or the journal (for a save or a modification) fails for every user, root included.
TEST_F(TemplateFaults, AFolderThatRefusesTheTemporaryFileIsReportedNamingTheFile)
{
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("valodi")));
    const QString target = folder_.filePath(QStringLiteral("valodi/") + QString(248, QLatin1Char('n')));
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        QFile::remove(templateFilePath());
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(before), before.size());
        }
        ASSERT_TRUE(QFile::link(target, templateFilePath()));
        editor::Start& window = open();
        choose(1);

        const auto shown = runThrough(model::FileSystem::posix(), operation);

        expectUntouched(before, templateFileBytes(), QDir(folder_.filePath(QStringLiteral("valodi"))).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".tmp")),
                        shown, target, model::systemReason(ENAMETOOLONG));
        EXPECT_TRUE(QFileInfo(templateFilePath()).isSymLink());
        EXPECT_EQ(listedTrimmed(), namesInFile());
        EXPECT_EQ(window.templates().state().AktRekord, 2);
    }
}

} // namespace
