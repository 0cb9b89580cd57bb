#pragma once

#include <QString>

namespace pdf {

// A picture path as a template keeps it: the file, and for a PDF the page shown, counted from 1. A page
// other than the first is kept after the file's name as "#" and its number ("nyomtatvany.pdf#3"); the
// file's name must then end in ".pdf" (in any case), so that no other path is ever read as a page.
struct PicturePath {
    QString file;
    int page = 1;

    friend bool operator==(const PicturePath&, const PicturePath&) = default;
};
PicturePath splitPicturePath(const QString& stored);
// The path that names page `page` of `file`: the file alone for the first page.
QString joinPicturePath(const QString& file, int page);

// The heading of a picture's message, as for any picture that cannot be loaded.
QString pictureHeading(const QString& path);

} // namespace pdf
