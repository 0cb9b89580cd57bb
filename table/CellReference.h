#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace table {

// The size of the largest sheet a spreadsheet program makes; a cell beyond it is a damaged file.
inline constexpr int kMaxSheetRows = 1'048'576;
inline constexpr int kMaxSheetColumns = 16'384;

// A cell's place in a sheet: its row counted from 1, its column from 0.
struct CellPlace {
    int row = 0;
    int column = 0;
};

// The letters that name a column in a sheet: 0 is "A", 25 "Z", 26 "AA".
QString columnLetters(int column);

// The column of letters such as "C" or "AA" (either case), or nothing when they are not letters of a
// column within kMaxSheetColumns.
std::optional<int> columnOfLetters(QStringView letters);

// A reference such as "C5"; nothing when it is not one within the largest sheet.
std::optional<CellPlace> cellPlace(QStringView reference);

} // namespace table
