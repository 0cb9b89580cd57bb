#pragma once

#include <QString>

namespace app {

// Where the template file Nyomtatvanyok.dat is kept, in this order:
//  1. the file named on the command line, whatever else there is (an office's shared file);
//  2. beside the program, when the program's folder already holds one, or when the user may write
//     into that folder and it is not the folder the program is installed to (a build folder, a copy
//     on a shared drive);
//  3. otherwise in the user's data folder, brevaro/ under $XDG_DATA_HOME (~/.local/share).
// An installed program thus never writes beside itself, not even when root runs it.
struct TemplatePlaces {
    QString namedFile;      // from the command line; empty when none was named
    QString programFolder;  // the folder the program file lies in
    QString installFolder;  // the folder an installation puts the program in
    QString userDataFolder; // $XDG_DATA_HOME, or ~/.local/share when it is not set
};

struct TemplateChoice {
    enum class Place { Named, BesideProgram, UserData };
    Place place;
    QString path;
};

TemplateChoice chooseTemplateFile(const TemplatePlaces& places);

// Creates the user's data folder for the template file when the file is to be kept there; start-up
// then creates the file itself. Other places are left as they are.
void makeTemplateFolder(const TemplateChoice& choice);

// The places of this run: the program's folder, the folder the build installs to and the user's
// data folder as the environment gives it.
TemplatePlaces systemTemplatePlaces(const QString& namedFile);

// True when the user may create files in the folder. The folder's permission bits must allow it
// for the user as its owner, its group or anyone else: root, who may write everywhere, is held to
// them too, so a folder made read-only stays unwritten.
bool mayWriteInto(const QString& folder);

} // namespace app
