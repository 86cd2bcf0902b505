# The Debian package, built by scripts/package.sh (cpack -G DEB in a Release
# build configured with the prefix /usr): what cmake/Install.cmake installs,
# under /usr, with the dependencies dpkg-shlibdeps finds in the binaries.
#
# The version is the project's, "2.07". dpkg compares the digits after the
# point as a number (2.07 = 2.7 < 2.08 < 2.10, and 2.1 < 2.07), so releases
# keep two-digit minor numbers; a version that must sort lower than one
# already shipped needs an epoch.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvena)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Korvena developers")
set(CPACK_PACKAGE_CONTACT "Korvena maintainers <maintainers@korvena.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pipe sizing for pressurised water installations")
# Lines as the control file shows them (at most 79 characters); an empty
# line separates paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Korvena sizes the pipes of pressurised water supply installations. Pick a"
  "pipe series from the manufacturer's catalogue and an outer diameter, or let"
  "Korvena search the series, and give the section's length, flow and the"
  "largest allowed head loss: Korvena solves the Colebrook-White equation and"
  "shows the head losses, the velocity, the diameters, the catalogue number"
  "and the roughness. Results are kept in a notepad of up to 20 design"
  "sections that can be saved, exported as a semicolon-separated table and"
  "printed."
  ""
  "The package holds the window program korvena (in Polish), the command line"
  "korvena-cli that sizes one section or a whole exported table without a"
  "window, and a sample catalogue of PE 100 and PVC-U series.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds these at run time only: the Polish texts of its own dialogs, and
# the fonts the print layout substitutes for its Windows ones.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
if(NOT KORVENA_WEB_URL MATCHES "\\.example(/|$)")
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVENA_WEB_URL}")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The install step writes the prefix into the menu entry and the manual
# pages: it must see /usr, with the staging folder as DESTDIR.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Checked once the files are staged, before the package is written.
set(CPACK_KORVENA_CHANGELOG_VERSION "${KORVENA_CHANGELOG_VERSION}")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageCheck.cmake)

include(CPack)
