# Modules of platform/ that need Qt or SDL; every other module is engine-side.
set(GARVESSA_UI_PLATFORM_MODULES desktop sound session)

set(GARVESSA_COMMON_FLAGS -Wall -Wextra)
if(GARVESSA_WERROR)
    list(APPEND GARVESSA_COMMON_FLAGS -Werror)
    # GCC 12's optimiser reports overlaps and bounds inside the standard
    # library's string and copy code that cannot happen; they stay warnings.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        list(APPEND GARVESSA_COMMON_FLAGS -Wno-error=restrict -Wno-error=array-bounds)
    endif()
endif()
if(GARVESSA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(GARVESSA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

function(garvessa_warnings target)
    target_compile_options(${target} PRIVATE ${GARVESSA_COMMON_FLAGS})
endfunction()

# Sources (*.cpp) under the given top-level folders.
function(garvessa_glob out)
    set(result)
    foreach(dir ${ARGN})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND result ${found})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# Sources of platform/: kind ENGINE or UI.
function(garvessa_glob_platform out kind)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.cpp)
    set(result)
    foreach(f ${found})
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/platform ${f})
        string(REGEX REPLACE "/.*" "" module ${rel})
        list(FIND GARVESSA_UI_PLATFORM_MODULES ${module} idx)
        if((kind STREQUAL "UI" AND idx GREATER -1) OR (kind STREQUAL "ENGINE" AND idx EQUAL -1))
            list(APPEND result ${f})
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# True when a tests/ folder exercises user-interface code (xc/media needs none).
function(garvessa_is_ui_test_dir rel out)
    set(ui FALSE)
    if(rel MATCHES "^(xc|view|app|net|tools/garvessa-shot)(/|$)" AND NOT rel MATCHES "^xc/media(/|$)")
        set(ui TRUE)
    endif()
    # The art generator's test runs the generator, which is built only with the interface.
    if(rel MATCHES "^tools/garvessa-artgen(/|$)")
        set(ui TRUE)
    endif()
    foreach(m ${GARVESSA_UI_PLATFORM_MODULES})
        if(rel MATCHES "^platform/${m}(/|$)")
            set(ui TRUE)
        endif()
    endforeach()
    set(${out} ${ui} PARENT_SCOPE)
endfunction()

# One test program per folder of tests/ holding *Test.cpp files; tests/support
# is a library of shared fixtures linked into each.
function(garvessa_add_tests)
    file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
    add_library(garvessa_test_support STATIC ${support} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    target_link_libraries(garvessa_test_support PUBLIC garvessa_engine garvessa_media
        garvessa_battle_generator GTest::gtest GTest::gmock)
    target_compile_definitions(garvessa_test_support PUBLIC
        GARVESSA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" GARVESSA_BINARY_DIR="${CMAKE_BINARY_DIR}")
    garvessa_warnings(garvessa_test_support)

    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*Test.cpp)
    set(dirs)
    foreach(t ${tests})
        get_filename_component(d ${t} DIRECTORY)
        list(APPEND dirs ${d})
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    foreach(d ${dirs})
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${d})
        garvessa_is_ui_test_dir(${rel} ui)
        if(ui AND NOT GARVESSA_UI)
            continue()
        endif()
        string(REPLACE "/" "_" name "test_${rel}")
        file(GLOB files CONFIGURE_DEPENDS ${d}/*.cpp)
        add_executable(${name} ${files})
        target_link_libraries(${name} PRIVATE garvessa_test_support GTest::gtest_main)
        if(ui)
            target_link_libraries(${name} PRIVATE garvessa_ui)
        endif()
        garvessa_warnings(${name})
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy"
            DISCOVERY_TIMEOUT 60)
    endforeach()
endfunction()

# One libFuzzer program per fuzz/*.cpp; its seed corpus is fuzz/corpus/<name>/.
function(garvessa_add_fuzzers)
    file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
    foreach(f ${fuzzers})
        get_filename_component(name ${f} NAME_WE)
        add_executable(fuzz_${name} ${f})
        target_link_libraries(fuzz_${name} PRIVATE garvessa_engine garvessa_media)
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    endforeach()
endfunction()
