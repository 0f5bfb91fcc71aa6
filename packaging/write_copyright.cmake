# Writes the package's copyright file in Debian's machine-readable format 1.0: the program under the
# licence in LICENSE, then the page of city coordinates with every data set it is written from.
# A data set is one record copyright/<name>.cmake (its copyright holder, its licence and what the
# page takes from it); each licence but MIT has its text in copyright/<licence>.txt, or, for a
# standard licence, a record copyright/licences/<licence>.cmake naming the Debian copyright file
# whose paragraph of that licence holds its text as Debian ships it.
#   cmake -DSOURCE_DIR=<project> -DDATA=tzdata,icu -DCONTACT=<e-mail> -DHOMEPAGE=<url>
#         -DOUTPUT=<file> -P write_copyright.cmake
set(records ${SOURCE_DIR}/packaging/copyright)
set(program_license MIT)
set(program_copyright "2026 the ortivo developers")

# A text as the continuation lines of a field: each line indented by one space, an empty line as " .".
function(continuation_lines text out)
  string(STRIP "${text}" text)
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n +\n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n +\n" "\n .\n" text "${text}")  # again for empty lines in a row
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The licence itself, without LICENSE's title and copyright line (they are fields here).
file(READ ${SOURCE_DIR}/LICENSE license_file)
string(FIND "${license_file}" "Permission is hereby granted" start)
if(start LESS 0)
  message(FATAL_ERROR "LICENSE holds no MIT permission notice")
endif()
string(SUBSTRING "${license_file}" ${start} -1 program_license_text)

set(page_copyright "")
set(page_licenses ${program_license})
set(page_sources "")
string(REPLACE "," ";" data_sets "${DATA}")
foreach(name IN LISTS data_sets)
  if(NOT EXISTS ${records}/${name}.cmake)
    message(FATAL_ERROR "no copyright record ${records}/${name}.cmake for the city page's data")
  endif()
  unset(data_copyright)
  unset(data_license)
  unset(data_source)
  include(${records}/${name}.cmake)
  if(NOT data_copyright OR NOT data_license OR NOT data_source)
    message(FATAL_ERROR "${name}.cmake must set data_copyright, data_license and data_source")
  endif()
  string(APPEND page_copyright "\n ${data_copyright}")
  list(APPEND page_licenses ${data_license})
  string(APPEND page_sources "\n- ${data_source},\n  licence ${data_license};")
endforeach()
list(REMOVE_DUPLICATES page_licenses)
list(JOIN page_licenses " and " page_license)
string(REGEX REPLACE ";$" "." page_sources "${page_sources}")
continuation_lines("The page «Координаты городов», written at build time by the tool in
cities/ from:${page_sources}" page_comment)

# The text of a licence as continuation lines: the program's own, a text of ours, or the lines that
# follow "License: <licence>" in the Debian copyright file a record names.
function(licence_text licence out)
  if(licence STREQUAL program_license)
    continuation_lines("${program_license_text}" text)
  elseif(EXISTS ${records}/${licence}.txt)
    file(READ ${records}/${licence}.txt text)
    continuation_lines("${text}" text)
  else()
    unset(licence_text_from)
    include(${records}/licences/${licence}.cmake)
    file(READ ${licence_text_from} debian_copyright)
    string(REGEX MATCH "\nLicense: ${licence}\n(( [^\n]*\n)+)" found "${debian_copyright}")
    if(NOT found)
      message(FATAL_ERROR "${licence_text_from} holds no text of the licence ${licence}")
    endif()
    string(STRIP "${CMAKE_MATCH_1}" text)
    set(text " ${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(licence_paragraphs "")
foreach(licence IN LISTS page_licenses)
  licence_text(${licence} text)
  string(APPEND licence_paragraphs "\nLicense: ${licence}\n${text}\n")
endforeach()

licence_text(SIL-OFL-1.1 font_licence)

file(WRITE ${OUTPUT} "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ortivo
Upstream-Contact: ortivo developers <${CONTACT}>
Source: ${HOMEPAGE}

Files: *
Copyright: ${program_copyright}
License: ${program_license}
Comment: The program, its manual page, desktop entry and metadata, and its
 pictures and icons, drawn for it.

Files: usr/share/ortivo/cities.html usr/share/ortivo/web/cities.html
Copyright: ${program_copyright}${page_copyright}
License: ${page_license}
Comment:${page_comment}

Files: usr/share/ortivo/web/fonts/*
Copyright: 2010 Google Corporation, with Reserved Font Arimo, Tinos and Cousine
 2012 Red Hat, Inc., with Reserved Font Name Liberation
License: SIL-OFL-1.1
Comment: The Liberation fonts of the browser page, from Debian fonts-liberation2,
 compressed as WOFF2.
${licence_paragraphs}
License: SIL-OFL-1.1
${font_licence}
")
