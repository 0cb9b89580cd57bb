#pragma once

#include "toolkit/app/Version.h"

#include <QString>

namespace toolkit {

// The running program: its folder, title and version.
class App {
public:
    // The folder that holds the program file, without a trailing separator.
    static QString Path();
    // Tests run the program's windows against a folder of their own.
    static void setPath(const QString& folder);

    static QString Title() { return QStringLiteral("Brevaro"); }
    static int Major() { return version::Major; }
    static int Minor() { return version::Minor; }
    static int Revision() { return version::Revision; }
};

// The screen the windows open on, in twips.
class Screen {
public:
    static float Width();
    static float Height();
};

} // namespace toolkit
