#pragma once

#include <QStringView>

// Who the About window names and where its links lead. They belong to the project, not to a person:
// the addresses lie under example.org, which is kept for documentation and reaches nobody, and the
// telephone number is from the range kept for fiction.
namespace about::contacts {

inline constexpr QStringView MakerEmail = u"info@brevaro.example.org";
inline constexpr QStringView AuthorEmail = u"szerzo@brevaro.example.org";
inline constexpr QStringView HomePage = u"http://brevaro.example.org";
inline constexpr QStringView AuthorName = u"Brevaro fejlesztők";
inline constexpr QStringView AuthorPhone = u"+36 1 555 0100";

} // namespace about::contacts
