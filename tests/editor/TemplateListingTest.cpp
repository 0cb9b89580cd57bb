// The template list at start-up: the window shows before the names are read, the list stays disabled and
// says so until they are all in, and nothing goes by part of it.
#include "tests/editor/StartTestHook.h"
#include "tests/editor/TemplateWindow.h"

#include "editor/TemplateStore.h"
#include "model/Trim.h"
#include "tests/model/FaultyFileSystem.h"
#include "tests/model/TestRecords.h"

#include <QApplication>
#include <QTest>

#include <cerrno>
#include <memory>

namespace {

using modeltest::makeRecord;

constexpr int kWaitMs = 10'000;

class TemplateListing : public editortest::TemplateWindow {
protected:
    void SetUp() override
    {
        TemplateWindow::SetUp();
        writeTemplateFile(fileOf({makeRecord(1), makeRecord(2), makeRecord(3)}));
    }

    static void expectStillListing(const editor::Start& window)
    {
        EXPECT_TRUE(window.templates().listing());
        EXPECT_FALSE(window.cmbNyomtatvanyok.Enabled());
        EXPECT_EQ(window.cmbNyomtatvanyok.Text(), QStringLiteral("Betöltés..."));
        EXPECT_EQ(window.cmbNyomtatvanyok.ListCount(), 0);
    }
};

TEST_F(TemplateListing, TheListSaysItIsLoadingUntilTheEventLoopHasFilledItWithEveryName)
{
    editor::Start& window = create();
    window.Show();
    expectStillListing(window);

    // Painting the window starts the read; its end fills the list, with nothing more asked of the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.templates().listing(); }, kWaitMs));

    EXPECT_FALSE(window.startupFailed());
    EXPECT_TRUE(window.cmbNyomtatvanyok.Enabled());
    EXPECT_EQ(window.cmbNyomtatvanyok.Text(), QString());
    EXPECT_EQ(listedTrimmed(), (QStringList{"Sablon 1 – őű", "Sablon 2 – őű", "Sablon 3 – őű"}));
    EXPECT_EQ(window.cmbNyomtatvanyok.List(2), QStringLiteral("Sablon 3 – őű").leftJustified(48));
    // As a listing always has, it leaves the last record in the shared buffer.
    EXPECT_EQ(window.templates().recordBuffer().buffer, makeRecord(3));
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(TemplateListing, ASaveBeforeTheListIsFilledGoesByEveryName)
{
    const QByteArray before = templateFileBytes();
    editor::Start& window = create();
    window.Show();
    expectStillListing(window);

    // The name is the last template's: only the whole list knows that it is taken.
    dialogs_.answerInput(QStringLiteral("Sablon 3 – őű"));
    dialogs_.answerMessage(toolkit::vbNo);
    window.templates().cmdNyomtatvanySave_Click();

    ASSERT_EQ(dialogs_.messages().size(), 1U);
    EXPECT_TRUE(dialogs_.messages()[0].prompt.contains(QStringLiteral("Már van „Sablon 3 – őű”")))
        << dialogs_.messages()[0].prompt.toStdString();
    EXPECT_EQ(templateFileBytes(), before);
    EXPECT_FALSE(window.templates().listing());
    EXPECT_TRUE(window.cmbNyomtatvanyok.Enabled());
    EXPECT_EQ(window.cmbNyomtatvanyok.ListCount(), 3);
}

TEST_F(TemplateListing, NamesThatCannotBeReadAreToldAndEndTheProgramWithTheListStillDisabled)
{
    struct Case {
        const char* name;
        bool waitedFor; // a handler waits for the names, or the event loop takes them as they come
    };
    for (const Case& c : {Case{"waited for", true}, Case{"from the event loop", false}}) {
        SCOPED_TRACE(c.name);
        const auto shownBefore = dialogs_.messages().size();
        modeltest::FaultyFileSystem failingReads;
        failingReads.failNth(modeltest::Call::Pread, 1, EIO);
        editor::Start& window = create();
        editor::StartTestHook::useFileSystem(window, failingReads);
        window.Show();
        ASSERT_FALSE(window.startupFailed()) << "the file opens; only its names fail";
        // Work typed meanwhile cannot be kept in a file whose names cannot be read.
        window.Text1(0).setText(QStringLiteral("gépelt szöveg"));

        if (c.waitedFor) {
            EXPECT_FALSE(window.awaitTemplateList());
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.startupFailed(); }, kWaitMs));
        }

        EXPECT_TRUE(window.startupFailed());
        ASSERT_EQ(dialogs_.messages().size(), shownBefore + 1);
        const auto& told = dialogs_.messages().back();
        EXPECT_EQ(told.style, toolkit::vbCritical);
        EXPECT_TRUE(told.prompt.contains(templateFilePath())) << told.prompt.toStdString();
        EXPECT_FALSE(window.window()->isVisible()) << "the window closed without a question";
        EXPECT_FALSE(window.cmbNyomtatvanyok.Enabled());
        EXPECT_EQ(window.cmbNyomtatvanyok.ListCount(), 0);
        EXPECT_FALSE(window.awaitTemplateList()) << "asked again, the failure is not told twice";
        EXPECT_EQ(dialogs_.messages().size(), shownBefore + 1);
        editor::StartTestHook::useFileSystem(window, model::FileSystem::posix());
    }
}

TEST_F(TemplateListing, TheFilledListTakesTheFocusUnlessTheUserHasMovedItMeanwhile)
{
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "left");
        editor::Start& window = create();
        window.Show();
        QApplication::setActiveWindow(window.window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.window()));
        ASSERT_TRUE(window.templates().listing());
        if (moved) {
            window.Text1(0).SetFocus();
        }

        ASSERT_TRUE(window.awaitTemplateList());

        EXPECT_EQ(window.cmbNyomtatvanyok.hasFocus(), !moved);
        EXPECT_EQ(window.Text1(0).hasFocus(), moved);
    }
}

TEST_F(TemplateListing, AWindowClosedWhileItsNamesAreReadGoesQuietly)
{
    auto window = std::make_unique<editor::Start>();
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    QCoreApplication::processEvents();
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs_.messages().empty());
}

} // namespace
