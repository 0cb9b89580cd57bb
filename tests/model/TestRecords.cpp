/*
 * Builds records whose every field is derived from a seed, and moves whole test files between
 * memory and disk. makeRecord fills each of the kSlots position and text slots and then the single
 * fields. fileOf joins the encoded bytes of several such records and appends a tail.
 * writeFileBytes and fileBytes throw std::runtime_error when the file cannot be opened or fully
 * written.
 */
#include "TestRecords.h"

#include <QFile>

#include <stdexcept>

namespace modeltest {

model::Nyomtatvany makeRecord(int seed)
{
    model::Nyomtatvany record;
    for (std::size_t i = 0; i < model::layout::kSlots; ++i) {
        const auto slot = static_cast<std::int64_t>(i);
        // The LL literals keep the sum in 64 bits, because seed 32767 times 1'000'003 passes the
        // int range. For seed 2, slot 1: Bal is 2'000'006 + 1'750'000 = 3'750'006 and Top is -14 -
        // 3'500'000 = -3'500'014.
        record.Bal[i] = model::Twips::fromStored(seed * 1'000'003LL + slot * 1'750'000);
        record.Top[i] = model::Twips::fromStored(-seed * 7LL - slot * 3'500'000);
        record.Szoveg[i].setText(QStringLiteral("Mező %1 szövege, sablon %2").arg(i + 1).arg(seed));
        record.Mezonev[i].setText(QStringLiteral("Név %1/%2").arg(i + 1).arg(seed));
    }
    // For seed 50: MezoNum 4, BetuMeret 50, Xkorrekcio 1, Ykorrekcio -1, Orientacio -1 (even),
    // Szeles 150, Magas -150. With seed ≥ 0 the corrections stay within -5..5 and are always each
    // other's negation.
    record.MezoNum = static_cast<std::int16_t>(seed % 47 + 1);
    record.BetuTipus.setText(QStringLiteral("Betű %1").arg(seed));
    record.BetuMeret = static_cast<std::int16_t>(seed % 72);
    record.Xkorrekcio = static_cast<std::int16_t>(seed % 11 - 5);
    record.Ykorrekcio = static_cast<std::int16_t>(5 - seed % 11);
    record.Orientacio = static_cast<std::int16_t>(seed % 2 == 0 ? -1 : 0);
    record.Szeles = static_cast<std::int16_t>(100 + seed % 200);
    record.Magas = static_cast<std::int16_t>(-100 - seed % 200);
    record.KepUtvonal.setText(QStringLiteral("/home/ügyfél/kép-%1.jpg").arg(seed));
    record.Nev.setText(QStringLiteral("Sablon %1 – őű").arg(seed));
    record.PapirMeret = static_cast<std::int16_t>(seed % 3 + 1);
    // Fits int16 only for the header's seed range 0..32767.
    record.Sorszam = static_cast<std::int16_t>(seed);
    record.HosszuSzoveg.setText(QStringLiteral("első sor %1\r\nmásodik sor").arg(seed));
    return record;
}

QByteArray fileOf(std::initializer_list<int> seeds, const QByteArray& tail)
{
    QByteArray bytes;
    for (const int seed : seeds) {
        const model::RecordBytes encoded = makeRecord(seed).encode();
        bytes.append(encoded.data(), static_cast<qsizetype>(encoded.size()));
    }
    return bytes + tail;
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure too. Truncate drops any longer old content beyond the new
    // bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read test file " + path.toStdString());
    return file.readAll();
}

} // namespace modeltest
