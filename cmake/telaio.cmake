# telaio_test(NAME SOURCES a.cpp b.cpp LIBS x y [GUI])
# One GoogleTest executable; every test case becomes a ctest test.  GUI tests run
# with Qt's offscreen platform.  Tests get the stage folder and the source tree
# through the environment so they can find fixtures and the built library.
function(telaio_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(env "TELAIO_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "TELAIO_BINARY_DIR=${PROJECT_BINARY_DIR}"
          "TELAIO_STAGE=${TELAIO_STAGE}")
  if(T_GUI)
    target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets)
    list(APPEND env "QT_QPA_PLATFORM=offscreen" "ASAN_OPTIONS=detect_leaks=0")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
  # gtest_discover_tests splits a list-valued property, so ENVIRONMENT is set on the
  # discovered tests by a script that ctest reads after the discovery.
  set(envfile ${CMAKE_CURRENT_BINARY_DIR}/${name}_env.cmake)
  file(WRITE ${envfile} "if(DEFINED ${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${env}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${envfile})
endfunction()

# telaio_bench(NAME SOURCES ... LIBS ...)
function(telaio_bench name)
  if(NOT TELAIO_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
