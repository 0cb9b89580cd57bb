#pragma once

#include "model/Units.h"
#include "model/FixedText.h"
#include "model/RecordLayout.h"

#include <array>
#include <cstdint>
#include <span>

namespace model {

using RecordBytes = std::array<char, layout::kRecordSize>;

// One template: a form layout under a name, exactly as one 5593-byte record of the template file holds it.
// Fields keep their stored form (raw fixed-point integers, raw Windows-1250 bytes), so decode() followed by
// encode() gives back every byte of any input. A default record holds zeros and texts of spaces.
struct Nyomtatvany {
    static constexpr std::size_t kSize = layout::kRecordSize;

    std::array<Twips, layout::kSlots> Bal{};  // left edge of each slot's label, twips
    std::array<Twips, layout::kSlots> Top{};  // top edge of each slot's label, twips
    std::int16_t MezoNum = 0;                      // slots in use
    FixedText<layout::kBetuTipusLength> BetuTipus; // font name
    std::int16_t BetuMeret = 0;                    // font size, points
    std::int16_t Xkorrekcio = 0;                   // print correction, whole millimetres
    std::int16_t Ykorrekcio = 0;
    std::int16_t Orientacio = 0;                   // -1 landscape, 0 portrait
    std::int16_t Szeles = 0;                       // paper width, millimetres
    std::int16_t Magas = 0;                        // paper height, millimetres
    FixedText<layout::kKepUtvonalLength> KepUtvonal; // background picture path
    FixedText<layout::kNevLength> Nev;             // template name
    std::int16_t PapirMeret = 0;                   // 1 A4, 2 A5, 3 custom size
    std::int16_t Sorszam = 0;                      // sequence number
    std::array<FixedText<layout::kSzovegLength>, layout::kSlots> Szoveg;  // text of each slot
    FixedText<layout::kHosszuSzovegLength> HosszuSzoveg;                  // text of the multi-line slot, kMultiLineSlot
    std::array<FixedText<layout::kMezonevLength>, layout::kSlots> Mezonev; // name of each slot

    RecordBytes encode() const;
    // Every 5593-byte input decodes; there is nothing to reject.
    static Nyomtatvany decode(std::span<const char, kSize> bytes);

    friend bool operator==(const Nyomtatvany&, const Nyomtatvany&) = default;
};

// The stored name of the record in `bytes`, read without decoding the rest (for listing many records).
QString nevOf(std::span<const char, Nyomtatvany::kSize> bytes);

} // namespace model
