#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace printingtest {

// An image or a form a PDF embeds, read with qpdf as the file holds it.
struct EmbeddedXObject {
    QString subtype;     // "/Image" or "/Form"
    QString filter;      // "/DCTDecode", ...; empty when the data are not encoded
    QString colourSpace; // "/DeviceGray", ...; empty when none is named
    QString decode;      // the /Decode array as written; empty when there is none
    QByteArray data;     // the stream's bytes as stored
    int pages = 0;       // how many pages name it among their resources
};

// Every image and form the pages of the PDF name, once each however many pages name it. Fails the current
// test when qpdf cannot read the file.
std::vector<EmbeddedXObject> embeddedXObjects(const QString& pdfPath);

// Those of `objects` whose subtype is `subtype`.
std::vector<EmbeddedXObject> ofSubtype(const std::vector<EmbeddedXObject>& objects, const QString& subtype);

} // namespace printingtest
