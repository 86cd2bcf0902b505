# One interface target carries the warning flags and the sanitizer switches;
# every target of ours links it.
add_library(korvena_warnings INTERFACE)
target_compile_options(korvena_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(KORVENA_WERROR)
  target_compile_options(korvena_warnings INTERFACE -Werror)
endif()
if(KORVENA_SANITIZERS)
  target_compile_options(korvena_warnings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(korvena_warnings INTERFACE -fsanitize=address,undefined)
endif()
