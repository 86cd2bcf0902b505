# Installation like a desktop program: the executable, the sample catalogue
# in share/korvena, a menu entry that starts the program in that folder (it
# reads pipe_wod.dat from its working directory) and the icon in the hicolor
# theme.
include(GNUInstallDirs)

install(TARGETS korvena RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(KORVENA_SHARE_SUBDIR ${CMAKE_INSTALL_DATADIR}/korvena)
install(FILES ${PROJECT_SOURCE_DIR}/data/pipe_wod.dat DESTINATION ${KORVENA_SHARE_SUBDIR})

# The entry's working directory depends on the prefix given at install time
# (cmake --install --prefix), so it is written then, not when configuring.
set(KORVENA_DESKTOP_IN ${PROJECT_SOURCE_DIR}/packaging/korvena.desktop.in)
set(KORVENA_DESKTOP_OUT ${PROJECT_BINARY_DIR}/packaging/korvena.desktop)
install(CODE "
  if(IS_ABSOLUTE \"${KORVENA_SHARE_SUBDIR}\")
    set(KORVENA_DATA_DIR \"${KORVENA_SHARE_SUBDIR}\")
  else()
    set(KORVENA_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${KORVENA_SHARE_SUBDIR}\")
  endif()
  configure_file(\"${KORVENA_DESKTOP_IN}\" \"${KORVENA_DESKTOP_OUT}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
       TYPE FILE FILES \"${KORVENA_DESKTOP_OUT}\")
")

foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/korvena_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME korvena.png)
endforeach()

if(KORVENA_TESTS)
  # Installs into a scratch prefix and checks what landed where.
  add_test(NAME install_layout
           COMMAND ${CMAKE_COMMAND} -DBINARY_DIR=${PROJECT_BINARY_DIR}
                   -DPREFIX=${PROJECT_BINARY_DIR}/install-check
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
endif()
