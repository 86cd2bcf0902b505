# The layers of src/ and the include folder each one exposes.
#
#   core      plain C++ over Qt Core
#   platform  the desktop seam over Qt GUI, printing and dialogs   (core)
#   chart     the nomogram drawn with Qt Charts                    (core)
#   app       the windows                       (core, platform, chart)
#   cli       korvena-cli                       (core, platform, chart)
#
# A library's headers are reachable only through its own include folder,
# <build>/layers/<layer>, which holds one link: <layer> -> src/<layer>. A
# "core/..." include thus resolves for whoever links the core, and a header of
# a layer a target does not link is not found: the build refuses a lower layer
# that includes a higher one. scripts/check-layers.sh checks the same rule on
# the sources, without a build.
get_filename_component(KORVENA_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/../src" ABSOLUTE)

function(korvena_layer_includes target layer scope)
  set(root "${CMAKE_BINARY_DIR}/layers/${layer}")
  if(NOT IS_SYMLINK "${root}/${layer}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${KORVENA_SOURCE_ROOT}/${layer}" "${root}/${layer}" SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} "${root}")
endfunction()
