# Copies Debian's tzdata zone files into the folder zoneinfo beside ortivo.exe, which Windows lacks
# and --tz reads there: every file with its links followed (Windows keeps no symbolic links), less
# the trees posix/ (a link to the folder itself) and right/ (leap-second times, which --tz never
# reads).
#   cmake -DSOURCE=/usr/share/zoneinfo -DOUTPUT=build-windows/zoneinfo -P copy_zoneinfo.cmake
file(REMOVE_RECURSE ${OUTPUT})
file(GLOB_RECURSE entries RELATIVE ${SOURCE} LIST_DIRECTORIES false ${SOURCE}/*)
set(copied 0)
foreach(entry IN LISTS entries)
  if(entry MATCHES "^(posix|right)/")
    continue()
  endif()
  configure_file(${SOURCE}/${entry} ${OUTPUT}/${entry} COPYONLY)
  math(EXPR copied "${copied} + 1")
endforeach()
if(copied EQUAL 0)
  message(FATAL_ERROR "no zone files in ${SOURCE}: install Debian's tzdata")
endif()
