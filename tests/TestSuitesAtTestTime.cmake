# Run by CTest before the tests: lists the suites of one test program (again only when the program
# is newer than the last list) and adds a test for each.
# The suites left out are written in the list too, so a change of them lists the suites again.
set(left_out_note "# left out: ${BREVANTO_SUITES_LEFT_OUT}")
set(listed_before "")
if(EXISTS "${BREVANTO_SUITE_FILE}")
    file(STRINGS "${BREVANTO_SUITE_FILE}" listed_before LIMIT_COUNT 1)
endif()
if(NOT EXISTS "${BREVANTO_SUITE_FILE}" OR "${BREVANTO_TEST_PROGRAM}" IS_NEWER_THAN "${BREVANTO_SUITE_FILE}"
   OR NOT listed_before STREQUAL left_out_note)
    if(NOT EXISTS "${BREVANTO_TEST_PROGRAM}")
        message(FATAL_ERROR "Test program not built: ${BREVANTO_TEST_PROGRAM}")
    endif()
    set(ENV{QT_QPA_PLATFORM} offscreen)
    execute_process(COMMAND "${BREVANTO_TEST_PROGRAM}" --gtest_list_tests
                    OUTPUT_VARIABLE listing RESULT_VARIABLE listed)
    if(NOT listed EQUAL 0)
        message(FATAL_ERROR "${BREVANTO_TEST_PROGRAM} could not list its tests (${listed})")
    endif()
    string(REPLACE "\n" ";" lines "${listing}")
    set(script "${left_out_note}\n")
    foreach(line IN LISTS lines)
        # A suite's line starts at the margin and ends in a dot; a typed suite's has a comment after it.
        if(line MATCHES "^([^ #][^ ]*)\\.")
            set(suite "${CMAKE_MATCH_1}")
            if(NOT BREVANTO_SUITES_LEFT_OUT STREQUAL "" AND suite MATCHES "${BREVANTO_SUITES_LEFT_OUT}")
                continue()
            endif()
            string(APPEND script
                "add_test([==[${BREVANTO_TEST_NAME}:${suite}]==] [==[${BREVANTO_TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
                "set_tests_properties([==[${BREVANTO_TEST_NAME}:${suite}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
        endif()
    endforeach()
    file(WRITE "${BREVANTO_SUITE_FILE}" "${script}")
endif()
include("${BREVANTO_SUITE_FILE}")
