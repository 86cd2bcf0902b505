# The program's version, stated once: the top-level project and the fuzz
# targets' project (which builds the core and its generated version header)
# both include this file before their project().
set(KORVENA_VERSION 2.07)
