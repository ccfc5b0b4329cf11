# Run by CTest before the tests: lists the suites of one test program (again only when the program
# is newer than the last list) and adds a test for each.
if(NOT EXISTS "${BREVANTO_SUITE_FILE}" OR "${BREVANTO_TEST_PROGRAM}" IS_NEWER_THAN "${BREVANTO_SUITE_FILE}")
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
    set(script "")
    foreach(line IN LISTS lines)
        # A suite's line starts at the margin and ends in a dot; a typed suite's has a comment after it.
        if(line MATCHES "^([^ #][^ ]*)\\.")
            set(suite "${CMAKE_MATCH_1}")
            string(APPEND script
                "add_test([==[${BREVANTO_TEST_NAME}:${suite}]==] [==[${BREVANTO_TEST_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
                "set_tests_properties([==[${BREVANTO_TEST_NAME}:${suite}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
        endif()
    endforeach()
    file(WRITE "${BREVANTO_SUITE_FILE}" "${script}")
endif()
include("${BREVANTO_SUITE_FILE}")
