# cmake --install build --prefix DIR makes a program folder:
#   DIR/lib/vellmark/      vellmark, vellmark-lauf, vellmark-versuch and the workbook beside them
#   DIR/bin/               links to the programs
#   DIR/share/applications/vellmark.desktop and vellmark-versuch.desktop,
#   DIR/share/icons/hicolor/scalable/apps/vellmark.svg
#   DIR/share/man/man1/vellmark-lauf.1
# The program looks for the workbook in its own folder (the link resolved),
# so the programs and the workbook stay together in one folder.
include(GNUInstallDirs)
set(VELLMARK_PROGRAMMORDNER "lib/vellmark" CACHE STRING
    "Folder under the install prefix for the programs and the workbook")

set(vellmark_programme vellmark-lauf)
foreach(fensterprogramm IN ITEMS vellmark vellmark-versuch)
  if(TARGET ${fensterprogramm})
    list(APPEND vellmark_programme ${fensterprogramm})
  endif()
endforeach()
install(TARGETS ${vellmark_programme} RUNTIME DESTINATION ${VELLMARK_PROGRAMMORDNER})
install(FILES ${PROJECT_SOURCE_DIR}/data/vellmark.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/vellmark-lauf.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The rest depends on the prefix given at install time: the workbook only
# when none is there, the links, and the desktop files whose Exec names the
# installed program by its full path.
install(CODE "
  set(vellmark_programme \"${vellmark_programme}\")
  set(vellmark_programmordner \"${VELLMARK_PROGRAMMORDNER}\")
  set(vellmark_bindir \"${CMAKE_INSTALL_BINDIR}\")
  set(vellmark_datadir \"${CMAKE_INSTALL_DATADIR}\")
  set(vellmark_quelle \"${PROJECT_SOURCE_DIR}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/installationabschliessen.cmake)
