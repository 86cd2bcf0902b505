# Part of the installation (cmake/Install.cmake runs it, with the variables
# it sets): writes the files that name the installation prefix or are
# compressed, into KORVENA_OUTPUT_DIR, and installs them. file(INSTALL)
# honours DESTDIR, as cpack uses it.
function(korvena_installed_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

# gzip -9n: the smallest file, with no name or time stamp in it, so that
# the same sources give the same bytes.
function(korvena_gzip file)
  execute_process(COMMAND gzip -9n -c "${file}" OUTPUT_FILE "${file}.gz" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip ${file} failed (${rc})")
  endif()
endfunction()

korvena_installed_path(KORVENA_DATA_DIR "${KORVENA_SHARE_SUBDIR}")
korvena_installed_path(KORVENA_APPLICATIONS_DIR "${KORVENA_DATAROOTDIR}/applications")
korvena_installed_path(metainfo_dir "${KORVENA_DATAROOTDIR}/metainfo")
korvena_installed_path(mime_dir "${KORVENA_DATAROOTDIR}/mime/packages")
korvena_installed_path(man1_dir "${KORVENA_MANDIR}/man1")
korvena_installed_path(man1_pl_dir "${KORVENA_MANDIR}/pl/man1")
korvena_installed_path(doc_dir "${KORVENA_DOCDIR}")
set(in "${KORVENA_SOURCE_DIR}/packaging")
set(out "${KORVENA_OUTPUT_DIR}")

configure_file("${in}/korvena.desktop.in" "${out}/korvena.desktop" @ONLY)
file(INSTALL DESTINATION "${KORVENA_APPLICATIONS_DIR}" TYPE FILE FILES "${out}/korvena.desktop")

set(metainfo "${out}/${KORVENA_APPSTREAM_ID}.metainfo.xml")
configure_file("${in}/korvena.metainfo.xml.in" "${metainfo}" @ONLY)
file(INSTALL DESTINATION "${metainfo_dir}" TYPE FILE FILES "${metainfo}")

# The project file's type; the shared MIME database's trigger takes it in.
configure_file("${in}/korvena-mime.xml" "${out}/korvena.xml" COPYONLY)
file(INSTALL DESTINATION "${mime_dir}" TYPE FILE FILES "${out}/korvena.xml")

# The English pages are the default; the Polish ones, which man shows in a
# Polish locale, have the same names in the pl tree.
foreach(page korvena korvena-cli)
  configure_file("${in}/${page}.1.in" "${out}/${page}.1" @ONLY)
  korvena_gzip("${out}/${page}.1")
  file(INSTALL DESTINATION "${man1_dir}" TYPE FILE FILES "${out}/${page}.1.gz")
  configure_file("${in}/${page}.pl.1.in" "${out}/pl/${page}.1" @ONLY)
  korvena_gzip("${out}/pl/${page}.1")
  file(INSTALL DESTINATION "${man1_pl_dir}" TYPE FILE FILES "${out}/pl/${page}.1.gz")
endforeach()

configure_file("${in}/changelog" "${out}/changelog" COPYONLY)
korvena_gzip("${out}/changelog")
file(INSTALL DESTINATION "${doc_dir}" TYPE FILE FILES "${out}/changelog.gz")
