# The Debian package brevaro_<version>_<architecture>.deb, built by scripts/package.sh with CPack.
# Its dependencies come from the shared libraries the program and its modules link (dpkg-shlibdeps), plus
# what the program loads rather than links: Qt's platform plugins and the CUPS library.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Brevaro fejlesztők <info@brevaro.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fill in pre-printed paper forms with an ordinary printer")
# The lines of the long description stay within 80 characters, as Debian's tools expect.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Brevaro prints the texts of a paper form into the boxes of the real form."
       "Load a scanned blank form, drag up to 47 text fields onto it, type their"
       "texts and print them onto the pre-printed sheet. Layouts are kept as named"
       "templates, so that a form used again only needs its new texts."
       "The program's window is in Hungarian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://brevaro.example.org)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libcups2")
# Qt's own Hungarian texts (Yes, No, Cancel) and the metric-compatible fonts the window names.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
