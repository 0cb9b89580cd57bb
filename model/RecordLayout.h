#pragma once

#include <cstddef>

// Where each field of a template record lies on disk. The 17 fields follow each other with no header and no
// padding; integers are little-endian, texts are Windows-1250 padded with spaces.
namespace model::layout {

inline constexpr std::size_t kSlots = 47;        // field slots on a form
inline constexpr std::size_t kMultiLineSlot = 23; // the slot whose text is HosszuSzoveg
inline constexpr std::size_t kPositionSize = 8;  // one fixed-point number
inline constexpr std::size_t kInt16Size = 2;

inline constexpr std::size_t kBetuTipusLength = 30;
inline constexpr std::size_t kKepUtvonalLength = 250;
inline constexpr std::size_t kNevLength = 48;
inline constexpr std::size_t kSzovegLength = 60;
inline constexpr std::size_t kHosszuSzovegLength = 500;
inline constexpr std::size_t kMezonevLength = 25;

inline constexpr std::size_t kBal = 0;
inline constexpr std::size_t kTop = kBal + kSlots * kPositionSize;               // 376
inline constexpr std::size_t kMezoNum = kTop + kSlots * kPositionSize;           // 752
inline constexpr std::size_t kBetuTipus = kMezoNum + kInt16Size;                 // 754
inline constexpr std::size_t kBetuMeret = kBetuTipus + kBetuTipusLength;         // 784
inline constexpr std::size_t kXkorrekcio = kBetuMeret + kInt16Size;              // 786
inline constexpr std::size_t kYkorrekcio = kXkorrekcio + kInt16Size;             // 788
inline constexpr std::size_t kOrientacio = kYkorrekcio + kInt16Size;             // 790
inline constexpr std::size_t kSzeles = kOrientacio + kInt16Size;                 // 792
inline constexpr std::size_t kMagas = kSzeles + kInt16Size;                      // 794
inline constexpr std::size_t kKepUtvonal = kMagas + kInt16Size;                  // 796
inline constexpr std::size_t kNev = kKepUtvonal + kKepUtvonalLength;             // 1046
inline constexpr std::size_t kPapirMeret = kNev + kNevLength;                    // 1094
inline constexpr std::size_t kSorszam = kPapirMeret + kInt16Size;                // 1096
inline constexpr std::size_t kSzoveg = kSorszam + kInt16Size;                    // 1098
inline constexpr std::size_t kHosszuSzoveg = kSzoveg + kSlots * kSzovegLength;   // 3918
inline constexpr std::size_t kMezonev = kHosszuSzoveg + kHosszuSzovegLength;     // 4418
inline constexpr std::size_t kRecordSize = kMezonev + kSlots * kMezonevLength;   // 5593

static_assert(kRecordSize == 5593);
static_assert(kMultiLineSlot < kSlots);

} // namespace model::layout
