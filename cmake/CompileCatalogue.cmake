# Compiles one translation into its message catalogue, and refuses one that is not complete:
#   cmake -DMSGFMT=msgfmt -DMSGCMP=msgcmp -DPO=de.po [-DPOT=Kolmexa4.pot [-DPART=1]]
#         -DMO=out/Kolmexa4.mo -P CompileCatalogue.cmake
# Refused (message, non-zero exit, no catalogue written): an entry left empty or fuzzy, a
# placeholder (%s, %d) that differs from the Italian, a broken header, and - with POT - a text
# of the template that the translation lacks; with PART as well, a translation of part of the
# template only, a text of the translation that the template lacks.

foreach(var MSGFMT PO MO)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CompileCatalogue: ${var} not given")
  endif()
endforeach()

get_filename_component(name ${PO} NAME)
get_filename_component(dir ${MO} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
file(REMOVE ${MO})
set(tmp ${MO}.tmp)

# msgfmt's statistics are read back, so they must come in English whatever the user's locale.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANGUAGE=
          ${MSGFMT} --check --statistics -o ${tmp} ${PO}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
string(STRIP "${output}" output)

set(problems)
if(NOT status EQUAL 0)
  list(APPEND problems "msgfmt --check failed")
endif()
if(output MATCHES "([0-9]+) fuzzy translation")
  list(APPEND problems "${CMAKE_MATCH_1} fuzzy")
endif()
if(output MATCHES "([0-9]+) untranslated message")
  list(APPEND problems "${CMAKE_MATCH_1} untranslated")
endif()

if(DEFINED POT AND NOT problems)
  # msgcmp lists each text of its second file that its first lacks.
  if(PART)
    set(compare --use-untranslated ${POT} ${PO})
  else()
    set(compare ${PO} ${POT})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANGUAGE= ${MSGCMP} ${compare}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE cmpOutput
    ERROR_VARIABLE cmpOutput)
  if(NOT status EQUAL 0)
    string(STRIP "${cmpOutput}" cmpOutput)
    string(APPEND output "\n${cmpOutput}")
    if(PART)
      list(APPEND problems "texts the template no longer has (run the target update-translations)")
    else()
      list(APPEND problems "texts of the template missing (run the target update-translations)")
    endif()
  endif()
endif()

if(problems)
  file(REMOVE ${tmp})
  list(JOIN problems ", " problems)
  message(FATAL_ERROR "${name}: ${problems}\n${output}\n"
          "Translate every entry, check and remove each '#, fuzzy' mark, keep the placeholders "
          "(msgattrib --untranslated / --only-fuzzy ${name} lists them).")
endif()

file(RENAME ${tmp} ${MO})
message(STATUS "${name}: ${output}")
