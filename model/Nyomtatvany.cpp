/*
 * Converts a template record to and from its fixed 5593-byte image. Writer and Reader mirror each
 * other at the offsets in model::layout. Integers go byte by byte, low byte first, and texts are
 * copied as their raw bytes. The per-slot arrays step by each element's size. encode and decode
 * visit the fields in the same order, so each field's bytes come back unchanged. nevOf reads only
 * the name bytes.
 */
#include "model/Nyomtatvany.h"

#include <algorithm>
#include <type_traits>

namespace model {
namespace {

class Writer {
public:
    explicit Writer(RecordBytes& out) : out_(out) {}

    // Writes the low byte first, shifting the unsigned form right each time; an int16_t of -2
    // (0xFFFE) is stored as FE then FF.
    template <typename Int>
    void integer(std::size_t offset, Int value)
    {
        // Converting to unsigned first keeps the right shift well defined for negative values.
        auto bits = static_cast<std::make_unsigned_t<Int>>(value);
        for (std::size_t i = 0; i < sizeof(Int); ++i) {
            out_[offset + i] = static_cast<char>(bits & 0xFFu);
            bits = static_cast<std::make_unsigned_t<Int>>(bits >> 8);
        }
    }

    template <std::size_t N>
    void text(std::size_t offset, const FixedText<N>& field)
    {
        // Copies exactly N bytes with no terminator, so offset plus N must lie inside the record.
        std::copy(field.bytes().begin(), field.bytes().end(), out_.begin() + static_cast<std::ptrdiff_t>(offset));
    }

    // Slot i's stored fixed-point integer goes to offset + i * kPositionSize.
    void positions(std::size_t offset, const std::array<Twips, layout::kSlots>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            integer(offset + i * layout::kPositionSize, values[i].stored());
    }

    template <std::size_t N>
    void texts(std::size_t offset, const std::array<FixedText<N>, layout::kSlots>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            text(offset + i * N, values[i]);
    }

private:
    RecordBytes& out_;
};

class Reader {
public:
    explicit Reader(std::span<const char, layout::kRecordSize> in) : in_(in) {}

    template <typename Int>
    Int integer(std::size_t offset) const
    {
        std::make_unsigned_t<Int> bits = 0;
        // Walks from the last byte down and shifts each earlier byte in below, so the first byte
        // ends up lowest: FE FF reads as 0xFFFE, which casts to int16_t -2.
        for (std::size_t i = sizeof(Int); i-- > 0;)
            bits = static_cast<std::make_unsigned_t<Int>>((bits << 8) | static_cast<unsigned char>(in_[offset + i]));
        return static_cast<Int>(bits);
    }

    template <std::size_t N>
    void text(std::size_t offset, FixedText<N>& field) const
    {
        // subspan(offset).first<N>() gives a fixed-size view of exactly the field's width.
        field.setBytes(in_.subspan(offset).template first<N>());
    }

    void positions(std::size_t offset, std::array<Twips, layout::kSlots>& values) const
    {
        // Each position is read back as a 64-bit integer and wrapped by Twips::fromStored without
        // conversion.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = Twips::fromStored(integer<std::int64_t>(offset + i * layout::kPositionSize));
    }

    template <std::size_t N>
    void texts(std::size_t offset, std::array<FixedText<N>, layout::kSlots>& values) const
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            text(offset + i * N, values[i]);
    }

private:
    std::span<const char, layout::kRecordSize> in_;
};

} // namespace

RecordBytes Nyomtatvany::encode() const
{
    // Starts as zero bytes; the fields tile the whole record with no padding, so every byte is
    // then overwritten.
    RecordBytes bytes{};
    Writer out(bytes);
    out.positions(layout::kBal, Bal);
    out.positions(layout::kTop, Top);
    out.integer(layout::kMezoNum, MezoNum);
    out.text(layout::kBetuTipus, BetuTipus);
    out.integer(layout::kBetuMeret, BetuMeret);
    out.integer(layout::kXkorrekcio, Xkorrekcio);
    out.integer(layout::kYkorrekcio, Ykorrekcio);
    out.integer(layout::kOrientacio, Orientacio);
    out.integer(layout::kSzeles, Szeles);
    out.integer(layout::kMagas, Magas);
    out.text(layout::kKepUtvonal, KepUtvonal);
    out.text(layout::kNev, Nev);
    out.integer(layout::kPapirMeret, PapirMeret);
    out.integer(layout::kSorszam, Sorszam);
    out.texts(layout::kSzoveg, Szoveg);
    out.text(layout::kHosszuSzoveg, HosszuSzoveg);
    out.texts(layout::kMezonev, Mezonev);
    return bytes;
}

Nyomtatvany Nyomtatvany::decode(std::span<const char, kSize> bytes)
{
    const Reader in(bytes);
    Nyomtatvany record;
    in.positions(layout::kBal, record.Bal);
    in.positions(layout::kTop, record.Top);
    record.MezoNum = in.integer<std::int16_t>(layout::kMezoNum);
    in.text(layout::kBetuTipus, record.BetuTipus);
    record.BetuMeret = in.integer<std::int16_t>(layout::kBetuMeret);
    record.Xkorrekcio = in.integer<std::int16_t>(layout::kXkorrekcio);
    record.Ykorrekcio = in.integer<std::int16_t>(layout::kYkorrekcio);
    record.Orientacio = in.integer<std::int16_t>(layout::kOrientacio);
    record.Szeles = in.integer<std::int16_t>(layout::kSzeles);
    record.Magas = in.integer<std::int16_t>(layout::kMagas);
    in.text(layout::kKepUtvonal, record.KepUtvonal);
    in.text(layout::kNev, record.Nev);
    record.PapirMeret = in.integer<std::int16_t>(layout::kPapirMeret);
    record.Sorszam = in.integer<std::int16_t>(layout::kSorszam);
    in.texts(layout::kSzoveg, record.Szoveg);
    in.text(layout::kHosszuSzoveg, record.HosszuSzoveg);
    in.texts(layout::kMezonev, record.Mezonev);
    return record;
}

QString nevOf(std::span<const char, Nyomtatvany::kSize> bytes)
{
    // Takes the kNevLength bytes at kNev straight from the image and converts them with
    // fromWindows1250, leaving the rest unread.
    return fromWindows1250(bytes.subspan<layout::kNev, layout::kNevLength>());
}

} // namespace model
