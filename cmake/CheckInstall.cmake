# Installs the build in BINARY_DIR into the scratch prefix PREFIX and checks
# that the programs, the catalogue, the menu entry, the icons, the metadata,
# the manual pages and the completion are where a desktop expects them. Run
# with cmake -P.
if(NOT BINARY_DIR OR NOT PREFIX OR NOT VERSION)
  message(FATAL_ERROR "usage: cmake -DBINARY_DIR=<build> -DPREFIX=<scratch prefix> -DVERSION=<project version> -P CheckInstall.cmake")
endif()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BINARY_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}\n${err}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

foreach(file bin/korvena bin/korvena-cli
             share/man/man1/korvena.1.gz share/man/man1/korvena-cli.1.gz
             share/man/pl/man1/korvena.1.gz share/man/pl/man1/korvena-cli.1.gz
             share/bash-completion/completions/korvena-cli
             share/doc/korvena/copyright share/doc/korvena/changelog.gz)
  if(NOT EXISTS "${PREFIX}/${file}")
    fail("${file} is missing")
  endif()
endforeach()

# The metadata names this release and the menu entry it launches.
set(metainfo "${PREFIX}/share/metainfo/org.korvena.korvena.metainfo.xml")
if(EXISTS "${metainfo}")
  file(READ "${metainfo}" text)
  if(text MATCHES "@[A-Z_]+@")
    fail("the metainfo has an unreplaced placeholder: ${CMAKE_MATCH_0}")
  endif()
  string(REPLACE "." "\\." version_pattern "${VERSION}")
  if(NOT text MATCHES "<release version=\"${version_pattern}\" date=\"[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\"")
    fail("the metainfo has no release ${VERSION} with its date")
  endif()
  if(NOT text MATCHES "<launchable type=\"desktop-id\">korvena.desktop</launchable>")
    fail("the metainfo does not launch korvena.desktop")
  endif()
else()
  fail("share/metainfo/org.korvena.korvena.metainfo.xml is missing")
endif()

set(catalogue "${PREFIX}/share/korvena/pipe_wod.dat")
if(EXISTS "${catalogue}")
  file(SHA256 "${catalogue}" installed)
  get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
  file(SHA256 "${source_dir}/data/pipe_wod.dat" original)
  if(NOT installed STREQUAL original)
    fail("share/korvena/pipe_wod.dat differs from data/pipe_wod.dat")
  endif()
else()
  fail("share/korvena/pipe_wod.dat is missing")
endif()

# Started in an empty folder, korvena-cli finds the installed catalogue in
# the data folders, as the window does when the menu entry starts it in home.
if(EXISTS "${PREFIX}/bin/korvena-cli")
  set(empty "${PREFIX}.empty")
  file(REMOVE_RECURSE "${empty}")
  file(MAKE_DIRECTORY "${empty}/home")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "HOME=${empty}/home" "XDG_DATA_HOME=${empty}/home/data"
                          "XDG_DATA_DIRS=${empty}/none:${PREFIX}/share" LC_ALL=C.UTF-8
                          "${PREFIX}/bin/korvena-cli" catalogue
                  WORKING_DIRECTORY "${empty}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(REMOVE_RECURSE "${empty}")
  if(NOT rc EQUAL 0 OR NOT out MATCHES "Zbiór: ${PREFIX}/share/korvena/pipe_wod.dat\n")
    fail("korvena-cli catalogue did not find share/korvena/pipe_wod.dat through XDG_DATA_DIRS (${rc}):\n${out}${err}")
  endif()
endif()

# The project file's type, for the shared MIME database.
set(mime "${PREFIX}/share/mime/packages/korvena.xml")
if(EXISTS "${mime}")
  file(READ "${mime}" text)
  if(NOT text MATCHES "<mime-type type=\"application/x-korvena-project\">" OR NOT text MATCHES "<glob pattern=\"\\*\\.kvproj\"/>")
    fail("share/mime/packages/korvena.xml does not define application/x-korvena-project for *.kvproj")
  endif()
else()
  fail("share/mime/packages/korvena.xml is missing")
endif()

set(desktop "${PREFIX}/share/applications/korvena.desktop")
if(EXISTS "${desktop}")
  file(STRINGS "${desktop}" lines)
  set(comment "")
  foreach(line "[Desktop Entry]" "Type=Application" "Name=Korvena" "Exec=korvena %f"
               "MimeType=application/x-korvena-project;" "Icon=korvena" "Categories=Science;Engineering;")
    list(FIND lines "${line}" at)
    if(at EQUAL -1)
      fail("korvena.desktop lacks the line '${line}'")
    endif()
  endforeach()
  foreach(line IN LISTS lines)
    if(line MATCHES "^Comment=(.*)$")
      set(comment "${CMAKE_MATCH_1}")
    endif()
    if(line MATCHES "@")
      fail("korvena.desktop has an unreplaced placeholder: ${line}")
    endif()
    # The program starts in the user's home and finds the catalogue in the
    # data folders; a folder of its own would be a read-only one.
    if(line MATCHES "^Path=")
      fail("korvena.desktop sets a working directory: ${line}")
    endif()
  endforeach()
  if(NOT comment)
    fail("korvena.desktop has no Comment")
  endif()
else()
  fail("share/applications/korvena.desktop is missing")
endif()

foreach(size 16 32 48 64 128 256)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/korvena.png")
  if(EXISTS "${icon}")
    # PNG signature, then the IHDR chunk's width and height (big-endian).
    file(READ "${icon}" head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 32 8 width_hex)
    string(SUBSTRING "${head}" 40 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT signature STREQUAL "89504e470d0a1a0a")
      fail("${size}x${size}/apps/korvena.png is not a PNG")
    elseif(NOT (width EQUAL size AND height EQUAL size))
      fail("${size}x${size}/apps/korvena.png is ${width}x${height}")
    endif()
  else()
    fail("${size}x${size}/apps/korvena.png is missing")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
if(failures)
  message(FATAL_ERROR "installation is incomplete:\n${failures}")
endif()
message(STATUS "installation complete under ${PREFIX}")
