// The links hand their addresses to the desktop: web addresses with "http://" put in front when needed,
// mail addresses unchanged.

#include "about/Links.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScriptedShell.h"

#include <gtest/gtest.h>

namespace {

// One address case; its name becomes the test's name through CaseName.
struct BrowserCase {
    const char* name;
    const char* given;
    const char* opened;
};

class OpenBrowserTest : public ::testing::TestWithParam<BrowserCase> {};

TEST_P(OpenBrowserTest, PutsHttpInFrontOnlyWhenTheAddressDoesNotBeginWithIt)
{
    // The scripted shell records each address handed to the desktop instead of opening it, and
    // lives only for this test.
    testsupport::ScriptedShell shell;
    EXPECT_TRUE(about::OpenBrowser(QString::fromUtf8(GetParam().given)));
    EXPECT_EQ(shell.openedAddresses(), QStringList{QString::fromUtf8(GetParam().opened)});
}

INSTANTIATE_TEST_SUITE_P(Addresses, OpenBrowserTest,
                         ::testing::Values(BrowserCase{"Bare", "example.org", "http://example.org"},
                                           BrowserCase{"Http", "http://x", "http://x"},
                                           BrowserCase{"HttpInCapitals", "HTTP://X", "HTTP://X"},
                                           BrowserCase{"HttpsInMixedCase", "HttpS://x", "HttpS://x"},
                                           BrowserCase{"HttpInsideTheName", "www.httpx.org", "http://www.httpx.org"},
                                           BrowserCase{"BeginsWithHttp", "httpx.org", "httpx.org"},
                                           BrowserCase{"MisspelledScheme", "htt://x", "http://htt://x"},
                                           BrowserCase{"Empty", "", "http://"}),
                         testsupport::CaseName());

TEST(OpenBrowserTest, FailsWhenTheDesktopRefuses)
{
    testsupport::ScriptedShell shell;
    // With the shell refusing, a false return must come from the desktop's answer, since the
    // address itself is well formed.
    shell.setOpensAddresses(false);
    EXPECT_FALSE(about::OpenBrowser(QStringLiteral("http://brevaro.example.org")));
}

TEST(OpenMailTest, HandsTheAddressOverUnchanged)
{
    testsupport::ScriptedShell shell;
    // The third address has no "mailto:" and is still passed on as it is: no scheme is ever added
    // for mail.
    for (const QString& address : {QStringLiteral("mailto:info@brevaro.example.org"),
                                   QStringLiteral("MAILTO:Szerző <szerzo@brevaro.example.org>"),
                                   QStringLiteral("szerzo@brevaro.example.org")}) {
        EXPECT_TRUE(about::OpenMail(address));
    }
    // One entry per call, in call order, each exactly as given, capitals and non-ASCII letters
    // included.
    EXPECT_EQ(shell.openedAddresses(),
              QStringList({QStringLiteral("mailto:info@brevaro.example.org"),
                           QStringLiteral("MAILTO:Szerző <szerzo@brevaro.example.org>"),
                           QStringLiteral("szerzo@brevaro.example.org")}));
}

TEST(OpenMailTest, FailsWhenTheDesktopRefuses)
{
    testsupport::ScriptedShell shell;
    shell.setOpensAddresses(false);
    EXPECT_FALSE(about::OpenMail(QStringLiteral("mailto:info@brevaro.example.org")));
}

} // namespace
