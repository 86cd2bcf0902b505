# Installation like a desktop program: korvena and korvena-cli, the sample
# catalogue in share/korvena (the program finds it there through the data
# folders) with the sample project beside it (which names it relatively), a menu entry that starts the window in the user's home, the icon in the
# hicolor theme, AppStream metadata, the manual pages, bash completion for
# korvena-cli, and the copyright and changelog in share/doc/korvena.
include(GNUInstallDirs)

install(TARGETS korvena RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET korvena-cli)
  install(TARGETS korvena-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(KORVENA_SHARE_SUBDIR ${CMAKE_INSTALL_DATADIR}/korvena)
install(FILES ${PROJECT_SOURCE_DIR}/data/pipe_wod.dat ${PROJECT_SOURCE_DIR}/data/sample-project.kvproj
        DESTINATION ${KORVENA_SHARE_SUBDIR})

foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/korvena_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME korvena.png)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/korvena-cli.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME korvena-cli)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The release: the version and date of packaging/changelog's latest entry,
# which the metadata and the manual pages carry. Its version must be the
# project's; a package is not built otherwise (cmake/PackageCheck.cmake).
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog KORVENA_CHANGELOG_LINES)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
list(GET KORVENA_CHANGELOG_LINES 0 KORVENA_CHANGELOG_HEAD)
string(REGEX MATCH "^korvena \\(([^)]+)\\)" _ "${KORVENA_CHANGELOG_HEAD}")
set(KORVENA_CHANGELOG_VERSION "${CMAKE_MATCH_1}")
foreach(line IN LISTS KORVENA_CHANGELOG_LINES)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month EQUAL -1)
      message(FATAL_ERROR "packaging/changelog: no month '${CMAKE_MATCH_2}' in: ${line}")
    endif()
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    string(LENGTH "${day}" day_digits)
    if(day_digits EQUAL 1)
      string(PREPEND day 0)
    endif()
    if(month LESS 10)
      string(PREPEND month 0)
    endif()
    set(KORVENA_RELEASE_DATE "${CMAKE_MATCH_3}-${month}-${day}")
    break()
  endif()
endforeach()
if(NOT KORVENA_CHANGELOG_VERSION OR NOT KORVENA_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog: the latest entry has no version or no date line")
endif()
if(NOT KORVENA_CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
  message(WARNING "packaging/changelog's latest entry is ${KORVENA_CHANGELOG_VERSION}, "
                  "the project is ${PROJECT_VERSION}: add an entry before packaging")
endif()

# Where the screenshots of the AppStream metadata are published (docs/ under
# this address); the default is a reserved name that stands for the
# project's web site until it has one.
set(KORVENA_WEB_URL "https://korvena.example" CACHE STRING
    "Web address of the project; its docs/ holds the screenshots")
set(KORVENA_APPSTREAM_ID org.korvena.korvena)

# The menu entry and the manual pages name the catalogue's folder, which
# depends on the prefix given at install time (cmake --install --prefix), so
# they are written then, with the metadata and the compressed files, by
# cmake/InstallGenerated.cmake.
install(CODE "
  set(KORVENA_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(KORVENA_OUTPUT_DIR \"${PROJECT_BINARY_DIR}/packaging\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  set(KORVENA_RELEASE_DATE \"${KORVENA_RELEASE_DATE}\")
  set(KORVENA_WEB_URL \"${KORVENA_WEB_URL}\")
  set(KORVENA_APPSTREAM_ID \"${KORVENA_APPSTREAM_ID}\")
  set(KORVENA_SHARE_SUBDIR \"${KORVENA_SHARE_SUBDIR}\")
  set(KORVENA_DATAROOTDIR \"${CMAKE_INSTALL_DATAROOTDIR}\")
  set(KORVENA_MANDIR \"${CMAKE_INSTALL_MANDIR}\")
  set(KORVENA_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallGenerated.cmake)

if(BUILD_TESTING)
  # Installs into a scratch prefix and checks what landed where.
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${PROJECT_BINARY_DIR}
                   -DPREFIX=${PROJECT_BINARY_DIR}/install-check -DVERSION=${PROJECT_VERSION}
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
  # The completion script against the built korvena-cli and the sample.
  if(TARGET korvena-cli)
    add_test(NAME bash_completion
             COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/test-completion.sh
                     ${PROJECT_SOURCE_DIR}/packaging/korvena-cli.bash
                     $<TARGET_FILE_DIR:korvena-cli> ${PROJECT_SOURCE_DIR}/data/pipe_wod.dat)
  endif()
endif()
