# Makes a page that needs nothing beside it: every "<!-- @NAME@ -->" of the
# template is replaced by the file TEILE/NAME, "<!-- @MODUL@ -->" by the
# compiled module. Their text sits inside script elements, so neither may
# hold what would end one early.
#   cmake -DVORLAGE=... -DMODUL=... -DTEILE=... -DZIEL=... -P seitebauen.cmake
file(READ ${VORLAGE} seite)
string(REGEX MATCHALL "<!-- @[a-z.]+@ -->" marken "${seite}")
foreach(marke IN LISTS marken)
  string(REGEX REPLACE "<!-- @([a-z.]+)@ -->" "\\1" name "${marke}")
  if(name STREQUAL "modul")
    file(READ ${MODUL} teil)
  else()
    file(READ ${TEILE}/${name} teil)
  endif()
  string(TOLOWER "${teil}" klein)
  string(FIND "${klein}" "</script" ende)
  string(FIND "${klein}" "<!--" kommentar)
  if(NOT ende EQUAL -1 OR NOT kommentar EQUAL -1)
    message(FATAL_ERROR "${name} enthält </script oder <!-- und kann nicht in die Seite")
  endif()
  string(REPLACE "${marke}" "${teil}" seite "${seite}")
endforeach()
file(WRITE ${ZIEL}.neu "${seite}")
file(RENAME ${ZIEL}.neu ${ZIEL})
