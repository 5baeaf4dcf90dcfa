# Tests that print for real run under tests/support/cups/with-cups (a private
# scheduler with a PDF queue as the default printer).
#
#   include(${CMAKE_SOURCE_DIR}/tests/support/cups/cups.cmake)
#   krivel_add_cups_test(print_cups_print TARGET print_tests FILTER "CupsPrint.*")
#
# registers one CTest test that runs the GoogleTest executable TARGET with
# --gtest_filter=FILTER under the private scheduler, on the offscreen platform.
# Leave such cases out of the discovered tests (krivel_add_test's RUN_ELSEWHERE),
# and let them GTEST_SKIP() when krivel::test::underPrivateCups() is false
# (tests/support/cups/pdfcheck.h), so that running the executable by hand never
# prints on the machine's own printer. A skip under the scheduler fails the test.
set(KRIVEL_WITH_CUPS ${CMAKE_CURRENT_LIST_DIR}/with-cups)

function(krivel_add_cups_test name)
  cmake_parse_arguments(ARG "" "TARGET;FILTER;TIMEOUT" "" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  add_test(NAME ${name}
           COMMAND ${KRIVEL_WITH_CUPS} $<TARGET_FILE:${ARG_TARGET}> --gtest_filter=${ARG_FILTER})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT ${ARG_TIMEOUT}
    RESOURCE_LOCK krivel_cups
    FAIL_REGULAR_EXPRESSION "\\[  SKIPPED \\]|Running 0 tests|with-cups: ")
endfunction()
