// File messages give their reason in Hungarian whatever the machine's language is.
#include "model/Error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <string>

namespace {

using model::systemReason;

TEST(SystemReason, CommonFileErrorsReadInHungarianUnderAnyLocale)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const struct {
        int error;
        const char* reason;
    } cases[] = {
        {EACCES, "Nincs jogosultság"},
        {ENOSPC, "Nincs elég hely a lemezen"},
        {EROFS, "Az adathordozó csak olvasható"},
        {ENOENT, "A fájl vagy a mappa nem létezik"},
        {EDQUOT, "Elfogyott a lemezkvóta"},
        {EIO, "Írási vagy olvasási hiba az adathordozón"},
    };
    for (const char* locale : {"C", "en_US.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, locale) == nullptr) {
            continue; // the machine lacks this locale; the others still show the rule
        }
        for (const auto& c : cases) {
            EXPECT_EQ(systemReason(c.error), QString::fromUtf8(c.reason)) << locale << " " << c.error;
        }
    }
    std::setlocale(LC_ALL, before.c_str());
    // A rare error keeps the system's own words rather than none.
    EXPECT_FALSE(systemReason(EPROTO).isEmpty());
}

} // namespace
