#pragma once

#include "model/Nyomtatvany.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace modeltest {

// A record with every field set, all of them derived from `seed` (which is also its Sorszam), so that a
// record read back can be told apart from any other and checked as a whole. `seed` lies in 0 to 32767.
model::Nyomtatvany makeRecord(int seed);

// The bytes of a file holding makeRecord(seed) for each seed, then `tail` (a partial record).
QByteArray fileOf(std::initializer_list<int> seeds, const QByteArray& tail = {});

// Writes `bytes` as the whole file, replacing what was there; fails the test when it cannot.
void writeFileBytes(const QString& path, const QByteArray& bytes);
QByteArray fileBytes(const QString& path);

} // namespace modeltest
