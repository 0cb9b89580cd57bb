#pragma once

#include "editor/Start.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/MemorySettings.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/XdgHome.h"

#include <QByteArray>
#include <QColor>
#include <QLocale>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace editortest {

// A main window started against a template file of its own, in a temporary program folder, under a
// Hungarian locale, with dialogs answered from a script, the user's settings (the remembered printer)
// held in memory, and a config folder (the printer profiles) and a cache folder (the copies of scans shown) of
// its own.
class StartFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and shows the window; start-up runs, the template list filled. Without a template file
    // named, the window works on the one in the program folder.
    editor::Start& open(const QString& templateFile = QString());
    // Creates the window, not shown yet.
    editor::Start& create(const QString& templateFile = QString());
    editor::Start& start() { return *start_; }

    QString templateFilePath() const;
    void writeTemplateFile(const QByteArray& bytes) const;
    QByteArray templateFileBytes() const;
    // The names of the files in the program folder.
    QStringList folderEntries() const;
    // Writes a JPEG in the program folder whose columns left of `split` are `left` and the others
    // `right`; by default the halves. Returns its path.
    QString writeScan(const QString& name, QSize size, QColor left, QColor right, int split = -1) const;

    QTemporaryDir folder_;
    testsupport::ConfigHome config_;
    testsupport::XdgHome cache_{"XDG_CACHE_HOME"};
    testsupport::MemorySettings settings_;
    testsupport::ScriptedDialogs dialogs_;

private:
    QLocale previousLocale_;
    std::unique_ptr<editor::Start> start_;
};

} // namespace editortest
