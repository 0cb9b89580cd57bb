#pragma once

#include "model/FileSystem.h"
#include "model/SafeFile.h"

#include <QByteArray>

namespace model {

// Writing a part of a file in place so that, whatever happens (an error, a kill, a power cut), the file
// holds its old bytes or its new ones: the way a save or a modification changes the template file without
// writing the whole file again.
//
// Before the file is touched, a rollback journal beside it (".Nyomtatvanyok.dat-journal") takes the bytes
// about to be overwritten and the file's length, and is synced together with its folder. Then the new
// bytes are written in place and synced. Then the journal is marked done (its header cleared and synced),
// which is the moment the change counts as made, and removed. A journal found whole is a change that did
// not finish: rollBackUnfinishedChange() puts its bytes back and cuts the file to its old length. A journal
// that is not whole was cut off while it was written, before the file was touched: it is removed unused.
//
// Journal layout, integers little-endian: the 8 bytes "BRVJRNL1", the file's old length (64-bit), the
// offset of the saved bytes in the file (64-bit), their count (64-bit), the SHA-256 of the 32 bytes so far
// and the saved bytes (32 bytes), then the saved bytes.
//
// Only for use under the lock every change of the file holds. The journal takes the file's group and
// permission bits, so that a colleague's copy of the program can put back what this one left. It is
// created only exclusively and without following a symbolic link, there beside the file; a link found in
// its place is followed only as resolveLinks follows links, one a colleague planted in a shared folder is
// refused. Failures throw model::Error naming the file (and the journal where it is the journal's) and
// the reason.

// The journal's name beside the file `target`.
QByteArray journalPathOf(const QByteArray& target);

// Whether anything lies in the journal's place beside `target`: what start-up looks for before it takes
// the lock to put back a change that did not finish.
bool journalLeftBeside(FileSystem& fileSystem, const QByteArray& target);

// Puts back the change that the journal beside `target` tells of into `file` (the file `target`, open for
// writing; when it is missing there is nothing to put back) and removes the journal. Returns whether there
// was a journal.
bool rollBackUnfinishedChange(FileSystem& fileSystem, const OpenFile& file, const QByteArray& target);

// Writes `content` at `offset` into `file` (the file `target`, open for writing, `length` bytes long, no
// journal beside it) under the journal. The file keeps its length or, where `content` reaches past its
// end, grows to hold it. When this throws, the old bytes are back in the file; should putting them back
// fail too, the journal stays for the next change or start-up to do it, and the message says so.
void writeInPlace(FileSystem& fileSystem, const OpenFile& file, const QByteArray& target, qsizetype length,
                  qsizetype offset, const QByteArray& content);

} // namespace model
