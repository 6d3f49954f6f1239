# Writes the CTest entries of one test binary (run after each build of it):
# every suite is a test of its own, <PREFIX>.<Suite>, run by run-all.sh
# (with GUI on, under a display of its own; A11Y: with GTK's accessibility
# bridge on too), which keeps the suite's report,
# and every case is a test, <PREFIX>.<Suite>.<Case>, that reads its result
# from that report (case-result.awk) without a process of its own. So a
# slow suite cannot stop another, and a failure names its case.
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
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # Parameterized cases carry their parameter as a comment.
  string(REGEX REPLACE " *#.*$" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    string(REPLACE "/" "_" report_name "${suite}")
    set(report "${REPORTS}/${report_name}.xml")
    set(name "${PREFIX}.${suite}")
    string(APPEND entries
           "add_test([==[${name}]==] [==[${RUN_ALL}]==] ${gui} [==[${report}]==] [==[${BINARY}]==] "
           "[==[--gtest_filter=${suite}.*]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES FIXTURES_SETUP [==[${name}_run]==] RUN_SERIAL ${SERIAL})\n")
  elseif(line MATCHES "^  (.+)$" AND NOT suite STREQUAL "")
    set(case "${CMAKE_MATCH_1}")
    string(APPEND entries
           "add_test([==[${PREFIX}.${suite}.${case}]==] [==[${AWK}]==] -f [==[${CASE_RESULT}]==] [==[${report}]==] [==[${BINARY}]==] [==[--gtest_filter=${suite}.${case}]==])\n"
           "set_tests_properties([==[${PREFIX}.${suite}.${case}]==] PROPERTIES FIXTURES_REQUIRED "
           "[==[${PREFIX}.${suite}_run]==])\n")
  endif()
endforeach()
file(WRITE "${OUT}" "${entries}")
