// Reads arbitrary bytes as a template file. Every whole record must decode, encode back to the same bytes,
// and have texts that read as exactly their length in characters and store back to the same bytes.
// An input shorter than one record is padded with zero bytes to one record, so that short inputs still
// reach the decoder.
#include "model/NumberReading.h"
#include "model/Nyomtatvany.h"
#include "model/TemplateFile.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

template <std::size_t N>
void checkText(const model::FixedText<N>& field)
{
    const QString text = field.text();
    check(static_cast<std::size_t>(text.size()) == N);
    model::FixedText<N> again;
    again.setText(text);
    check(again == field);
    // Reading a stored text as a number never fails.
    static_cast<void>(model::plainNumber(text));
}

template <std::size_t N>
void checkTexts(const std::array<model::FixedText<N>, model::layout::kSlots>& fields)
{
    for (const auto& field : fields)
        checkText(field);
}

void checkRecord(std::span<const char, model::Nyomtatvany::kSize> bytes)
{
    const model::Nyomtatvany record = model::Nyomtatvany::decode(bytes);
    const model::RecordBytes encoded = record.encode();
    check(std::equal(encoded.begin(), encoded.end(), bytes.begin()));
    check(model::nevOf(bytes) == record.Nev.text());
    checkText(record.BetuTipus);
    checkText(record.KepUtvonal);
    checkText(record.Nev);
    checkText(record.HosszuSzoveg);
    checkTexts(record.Szoveg);
    checkTexts(record.Mezonev);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int count = model::TemplateFile::recordCountOf(bytes.size());
    if (count == 0) {
        bytes.resize(static_cast<qsizetype>(model::Nyomtatvany::kSize), '\0');
        checkRecord(model::TemplateFile::recordIn(bytes, 1));
        return 0;
    }
    for (int k = 1; k <= count; ++k)
        checkRecord(model::TemplateFile::recordIn(bytes, k));
    return 0;
}
