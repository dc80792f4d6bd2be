# add_unit_test(NAME LABEL unit|gui|process SOURCES src... LIBS lib...)
# Registers one GoogleTest executable with CTest; GUI tests run offscreen in a UTF-8 locale, on a
# screen of 1280x1024 (tests/support/offscreen_screen.json) on which the frame fits: smaller screens
# are tested through the window system.
# The label sorts the tests for `ctest -L`: unit (no window system, no other process: fast),
# gui (a QApplication, offscreen) or process (starts other programs).
if(VOK_BUILD_TESTS)
    find_package(GTest REQUIRED)
endif()
function(add_unit_test NAME)
    cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
    if(NOT T_LABEL MATCHES "^(unit|gui|process)$")
        message(FATAL_ERROR "add_unit_test(${NAME}): LABEL must be unit, gui or process")
    endif()
    add_executable(${NAME} ${T_SOURCES})
    target_link_libraries(${NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${NAME} COMMAND ${NAME})
    set_tests_properties(${NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/support/offscreen_screen.json;LC_ALL=C.UTF-8;VOK_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        LABELS ${T_LABEL}
        TIMEOUT 600)
endfunction()
