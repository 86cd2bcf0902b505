# Run by cpack before it writes the package (CPACK_PRE_BUILD_SCRIPTS): the
# package's version must have its entry in packaging/changelog, which gives
# the metadata and the manual pages their release.
if(NOT CPACK_KORVENA_CHANGELOG_VERSION STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "packaging/changelog's latest entry is ${CPACK_KORVENA_CHANGELOG_VERSION}, "
                      "the package is ${CPACK_PACKAGE_VERSION}: add an entry for this release")
endif()
