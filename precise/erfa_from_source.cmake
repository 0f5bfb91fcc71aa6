# ERFA built from Debian's own source package, for the builds Debian has no liberfa for (MinGW-w64,
# emscripten): `apt-get source` unpacks it into the build folder at the first configure (never into
# the source tree), and its C files become the static library ortivo_erfa_source. The version is the
# source of the Linux build's liberfa, so both builds run the same routines.
# scripts/install-deps adds the deb-src entry that apt-get source reads.
enable_language(C)

set(erfa_download ${CMAKE_BINARY_DIR}/erfa-source)
file(GLOB erfa_unpacked LIST_DIRECTORIES true ${erfa_download}/erfa-*/src/erfa.h)
if(NOT erfa_unpacked)
  # The source version of the installed liberfa (2.0.0-1 for 2.0.0-1+b1); any version without it.
  execute_process(COMMAND dpkg-query -W -f=\${source:Version} liberfa-dev
                  OUTPUT_VARIABLE erfa_version RESULT_VARIABLE erfa_query ERROR_QUIET)
  set(erfa_package erfa)
  if(erfa_query EQUAL 0 AND erfa_version)
    set(erfa_package erfa=${erfa_version})
  endif()
  file(MAKE_DIRECTORY ${erfa_download})
  # The same version as Linux's where the archive still has it, else the archive's own.
  foreach(package IN ITEMS ${erfa_package} erfa)
    message(STATUS "ERFA: apt-get source ${package} into ${erfa_download}")
    execute_process(COMMAND apt-get source --quiet ${package}
                    WORKING_DIRECTORY ${erfa_download} RESULT_VARIABLE erfa_fetched
                    OUTPUT_QUIET ERROR_VARIABLE erfa_errors)
    if(erfa_fetched EQUAL 0)
      break()
    endif()
  endforeach()
  file(GLOB erfa_unpacked ${erfa_download}/erfa-*/src/erfa.h)
  if(NOT erfa_fetched EQUAL 0 OR NOT erfa_unpacked)
    message(FATAL_ERROR "ERFA: apt-get source erfa failed (run scripts/install-deps, "
                        "which adds Debian's deb-src entry and dpkg-dev):\n${erfa_errors}")
  endif()
endif()
list(GET erfa_unpacked 0 erfa_header)
get_filename_component(erfa_src ${erfa_header} DIRECTORY)
get_filename_component(erfa_root ${erfa_src} DIRECTORY)

# The library's files without its two test programs (t_erfa_c.c, t_erfa_c_extra.c), as its own
# src/Makefile.am lists them.
file(GLOB erfa_sources ${erfa_src}/*.c)
list(FILTER erfa_sources EXCLUDE REGEX "/t_[^/]*\\.c$")

# The version macros that the autotools build writes into config.h, read from configure.ac.
file(STRINGS ${erfa_root}/configure.ac erfa_init REGEX "^AC_INIT\\(")
string(REGEX MATCH "\\[([0-9]+)\\.([0-9]+)\\.([0-9]+)\\]" erfa_release "${erfa_init}")
set(erfa_major ${CMAKE_MATCH_1})
set(erfa_minor ${CMAKE_MATCH_2})
set(erfa_micro ${CMAKE_MATCH_3})
file(STRINGS ${erfa_root}/configure.ac erfa_sofa REGEX "SOFA_VERSION\\]")
string(REGEX MATCH "\\[\"([0-9]+)\"\\]" erfa_sofa_release "${erfa_sofa}")
set(erfa_sofa_version ${CMAKE_MATCH_1})
if(NOT erfa_release OR NOT erfa_sofa_release)
  message(FATAL_ERROR "ERFA: no version in ${erfa_root}/configure.ac")
endif()

add_library(ortivo_erfa_source STATIC ${erfa_sources})
target_include_directories(ortivo_erfa_source SYSTEM PUBLIC ${erfa_src})
target_compile_definitions(ortivo_erfa_source PRIVATE
  PACKAGE_VERSION="${erfa_major}.${erfa_minor}.${erfa_micro}" PACKAGE_VERSION_MAJOR=${erfa_major}
  PACKAGE_VERSION_MINOR=${erfa_minor} PACKAGE_VERSION_MICRO=${erfa_micro}
  SOFA_VERSION="${erfa_sofa_version}")
# Debian's optimisation; their code, not ours: no warnings of ours.
target_compile_options(ortivo_erfa_source PRIVATE -O2 -w)
