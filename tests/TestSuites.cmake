# Registers one CTest test per GoogleTest suite of a test program, named "<program>:<suite>".
# A test process costs about a second before its first test runs (the sanitizers map the large
# programs and Qt starts), which one process per test case paid more than a thousand times over.
set(BREVANTO_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/TestSuitesAtTestTime.cmake")

function(brevanto_add_test_suites target)
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
    file(GENERATE OUTPUT "${include_file}" CONTENT
"set(BREVANTO_TEST_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(BREVANTO_TEST_NAME [==[${target}]==])
set(BREVANTO_SUITE_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==])
include([==[${BREVANTO_SUITES_SCRIPT}]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
