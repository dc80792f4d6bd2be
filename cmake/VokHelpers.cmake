# add_unit_test(NAME SOURCES src... LIBS lib...)
# Registers one GoogleTest executable with CTest; GUI tests run offscreen in a UTF-8 locale.
find_package(GTest REQUIRED)
function(add_unit_test NAME)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${NAME} ${T_SOURCES})
    target_link_libraries(${NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${NAME} COMMAND ${NAME})
    set_tests_properties(${NAME} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;VOK_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        TIMEOUT 600)
endfunction()

# add_area_folders(): adds each folder below the current one that has a CMakeLists.txt (one
# folder per area of the tests or benchmarks).
function(add_area_folders)
    file(GLOB areas LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(area ${areas})
        if(EXISTS ${area}/CMakeLists.txt)
            add_subdirectory(${area})
        endif()
    endforeach()
endfunction()
