# Writes the CTest entries of one test binary (run after each build of it).
# A GUI binary (GUI on; A11Y: with GTK's accessibility bridge on too) runs
# suite by suite: every suite is a test of its own, <PREFIX>.<Suite>, run
# by run-all.sh under a display of its own, which keeps the suite's report.
# A plain binary runs once, as <PREFIX>, with one report. Every case is a
# test, <PREFIX>.<Suite>.<Case>, that reads its result from its report
# (case-result.awk) without a process of its own. So a slow GUI suite cannot
# stop another, and a failure names its case.
#
#   cmake -DBINARY=... -DPREFIX=... -DGUI=ON|OFF|A11Y -DSERIAL=ON|OFF -DOUT=...
#         -DREPORTS=... -DRUN_ALL=... -DAWK=... -DCASE_RESULT=...
#         -P suite-tests.cmake
execute_process(COMMAND ${BINARY} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${BINARY} --gtest_list_tests failed (${rc})")
endif()

set(gui "")
if(GUI STREQUAL "A11Y")
  set(gui "--gui --a11y")
elseif(GUI)
  set(gui "--gui")
endif()
set(entries "")
set(suite "")
# A plain binary starts in a moment: it runs once, as one entry, and its
# cases read their results from its one report.
if(NOT GUI)
  set(report "${REPORTS}.xml")
  string(APPEND entries
         "add_test([==[${PREFIX}]==] [==[${RUN_ALL}]==] [==[${report}]==] [==[${BINARY}]==])\n"
         "set_tests_properties([==[${PREFIX}]==] PROPERTIES FIXTURES_SETUP [==[${PREFIX}_run]==] RUN_SERIAL ${SERIAL})\n")
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Parameterized cases carry their parameter as a comment.
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT GUI)
      set(fixture "${PREFIX}_run")
      continue()
    endif()
    string(REPLACE "/" "_" report_name "${suite}")
    set(report "${REPORTS}/${report_name}.xml")
    set(name "${PREFIX}.${suite}")
    set(fixture "${name}_run")
    string(APPEND entries
           "add_test([==[${name}]==] [==[${RUN_ALL}]==] ${gui} [==[${report}]==] [==[${BINARY}]==] "
           "[==[--gtest_filter=${suite}.*]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES FIXTURES_SETUP [==[${name}_run]==] RUN_SERIAL ${SERIAL})\n")
  elseif(line MATCHES "^  (.+)$" AND NOT suite STREQUAL "")
    set(case "${CMAKE_MATCH_1}")
    string(APPEND entries
           "add_test([==[${PREFIX}.${suite}.${case}]==] [==[${AWK}]==] -f [==[${CASE_RESULT}]==] [==[${report}]==] [==[${BINARY}]==] [==[--gtest_filter=${suite}.${case}]==])\n"
           "set_tests_properties([==[${PREFIX}.${suite}.${case}]==] PROPERTIES FIXTURES_REQUIRED "
           "[==[${fixture}]==])\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${entries}")
