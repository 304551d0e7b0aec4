# Warnings for our own targets only.
function(quorvin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wpedantic -Wshadow -Wconversion
    -Wsign-conversion -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
  # GCC 12 at -O3 warns falsely inside std::string concatenation.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A layer library made of every source in its folder. It sees its own folder and the layers
# below it, nothing else: its include root holds links to just those folders, so including a
# header of a higher layer fails the build.
function(quorvin_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH cartella ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(visibili ${cartella})
  foreach(d ${L_DEPS})
    get_property(sotto GLOBAL PROPERTY QUORVIN_VISIBILI_${d})
    list(APPEND visibili ${sotto})
  endforeach()
  list(REMOVE_DUPLICATES visibili)
  set_property(GLOBAL PROPERTY QUORVIN_VISIBILI_${name} ${visibili})
  set(radice ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${radice})
  file(GLOB presenti LIST_DIRECTORIES true RELATIVE ${radice} ${radice}/*)
  foreach(p ${presenti})
    if(NOT p IN_LIST visibili)
      file(REMOVE ${radice}/${p})
    endif()
  endforeach()
  foreach(v ${visibili})
    if(NOT IS_SYMLINK ${radice}/${v})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${v} ${radice}/${v} SYMBOLIC)
    endif()
  endforeach()

  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB allsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(srcs)
    add_library(${name} STATIC ${allsrcs})
    target_include_directories(${name} PUBLIC ${radice})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    quorvin_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${radice})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# The tests' main: it takes the C library's locale from the environment.
function(quorvin_test_main)
  if(NOT TARGET quorvin_testmain)
    add_library(quorvin_testmain STATIC ${CMAKE_SOURCE_DIR}/tests/main/MainProve.cpp)
    target_link_libraries(quorvin_testmain PUBLIC GTest::gtest)
    quorvin_warnings(quorvin_testmain)
  endif()
endfunction()

# One test executable per layer folder under tests/. Each test runs twice: under the locale of
# the environment and under the Italian one the users' desktops have, whose decimal separator
# is a comma.
function(quorvin_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  quorvin_test_main()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock quorvin_testmain)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  quorvin_warnings(${name})
  target_compile_definitions(${name} PRIVATE QUORVIN_IMPOSTAZIONI="${CMAKE_SOURCE_DIR}/settings"
                                             QUORVIN_DEMO="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/demo")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_SUFFIX ".it_IT" EXTRA_ARGS --locale=it_IT.UTF-8
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
