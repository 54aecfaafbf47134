# The build's rule for the workbook beside the programs: a target that puts
# the shipped one there only when none is there yet (arbeitsmappekopieren.cmake).
# It runs at every build, so a workbook deleted by hand comes back, and it
# never compares dates: a newer shipped file does not replace exported rows.
function(arbeitsmappedaneben zielname quelle ordner)
  add_custom_target(${zielname} ALL
    COMMAND ${CMAKE_COMMAND} -DQUELLE=${quelle} -DZIEL=${ordner}/vellmark_auswertung.xls
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/arbeitsmappekopieren.cmake
    VERBATIM)
endfunction()
