# Puts the shipped workbook in place only when none is there:
#   cmake -DQUELLE=shipped.xls -DZIEL=folder/vellmark_auswertung.xls -P arbeitsmappekopieren.cmake
# The file there collects the user's exported rows, so neither a build nor
# an install may replace it, however new the shipped one is. A link counts
# as there, also a dangling one.
if(NOT QUELLE OR NOT ZIEL)
  message(FATAL_ERROR "Aufruf: cmake -DQUELLE=... -DZIEL=... -P arbeitsmappekopieren.cmake")
endif()
if(EXISTS "${ZIEL}" OR IS_SYMLINK "${ZIEL}")
  return()
endif()
get_filename_component(ordner "${ZIEL}" DIRECTORY)
file(MAKE_DIRECTORY "${ordner}")
# Copied beside it and renamed without replacing: a cut-off copy never
# takes the name, and a workbook that appeared meanwhile wins.
set(zwischen "${ZIEL}.kopie")
file(COPY_FILE "${QUELLE}" "${zwischen}")
file(RENAME "${zwischen}" "${ZIEL}" RESULT ergebnis NO_REPLACE)
file(REMOVE "${zwischen}")
if(ergebnis STREQUAL "0")
  message(STATUS "Arbeitsmappe angelegt: ${ZIEL}")
endif()
