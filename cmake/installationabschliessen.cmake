# Install step that needs the prefix of this install (see installieren.cmake).
set(wurzel "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(programme "${wurzel}/${vellmark_programmordner}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -DQUELLE=${vellmark_quelle}/data/vellmark_auswertung.xls
          -DZIEL=${programme}/vellmark_auswertung.xls -P ${CMAKE_CURRENT_LIST_DIR}/arbeitsmappekopieren.cmake
  COMMAND_ERROR_IS_FATAL ANY)

# Links in bin/ to the programs, relative so the folder can move.
get_filename_component(programmeecht "${programme}" ABSOLUTE)
get_filename_component(binecht "${wurzel}/${vellmark_bindir}" ABSOLUTE)
if(NOT programmeecht STREQUAL binecht)
  file(MAKE_DIRECTORY "${binecht}")
  foreach(programm IN LISTS vellmark_programme)
    file(RELATIVE_PATH verweis "${binecht}" "${programmeecht}/${programm}")
    message(STATUS "Installing: ${binecht}/${programm} -> ${verweis}")
    file(CREATE_LINK "${verweis}" "${binecht}/${programm}" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${binecht}/${programm}")
  endforeach()
endif()

# One menu entry per window program. Exec without DESTDIR: it names the
# program where it will run.
foreach(fensterprogramm IN ITEMS vellmark vellmark-versuch)
  list(FIND vellmark_programme ${fensterprogramm} gefunden)
  if(gefunden EQUAL -1)
    continue()
  endif()
  set(VELLMARK_AUFRUF "${CMAKE_INSTALL_PREFIX}/${vellmark_bindir}/${fensterprogramm}")
  string(REPLACE "%" "%%" VELLMARK_AUFRUF "${VELLMARK_AUFRUF}")
  if(VELLMARK_AUFRUF MATCHES "[ \t\"'\\\\$`]")
    # A desktop file needs such a path in double quotes, with " ` $ \\ escaped.
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" VELLMARK_AUFRUF "${VELLMARK_AUFRUF}")
    set(VELLMARK_AUFRUF "\"${VELLMARK_AUFRUF}\"")
  endif()
  set(eintrag "${wurzel}/${vellmark_datadir}/applications/${fensterprogramm}.desktop")
  message(STATUS "Installing: ${eintrag}")
  configure_file("${vellmark_quelle}/data/${fensterprogramm}.desktop.in" "${eintrag}" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${eintrag}")
endforeach()
