# jx_add_library(name folder SOURCES ... [LIBS ...])
#   One static library per source folder; the folder's parent is on the
#   include path so code includes "folder/Header.h".
function(jx_add_library name)
    cmake_parse_arguments(L "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform)
    target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_LIBS})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    jx_autogen_follows_sources(${name} "${L_SOURCES}")
endfunction()

# Ninja's moc step only reruns for headers it has already seen, so a class
# that joins through a glob would never be moc'd in an existing build:
# when the file list changes, its timestamp goes.
function(jx_autogen_follows_sources name sources)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
    set(old "")
    if(EXISTS ${stamp})
        file(READ ${stamp} old)
    endif()
    if(NOT old STREQUAL "${sources}")
        file(WRITE ${stamp} "${sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
endfunction()

# jx_add_qtest(name SOURCES ... [LIBS ...] [LABELS ...] [ARGS ...] [TIMEOUT s]
#              [XVFB] [XCB] [SCREEN_RIGHT] [DBUS] [MEDIA] [SERIAL])
#   A Qt Test executable in <build>/bin, run by tests/run-test.sh with a
#   temporary HOME and XDG folders. XVFB: inside a private Xvfb (GL and
#   real windows). XCB: the same with QT_QPA_PLATFORM=xcb, for GL views
#   (the offscreen platform's context draws nothing there). SCREEN_RIGHT:
#   with XCB, the Xvfb's one monitor starts at x 1280. DBUS: inside
#   dbus-run-session. MEDIA: needs the generated media fixtures
#   ($JX_FIXTURES). SERIAL: never alongside other tests. ARGS: given to the
#   executable, such as the test functions that apply to this run.
function(jx_add_qtest name)
    cmake_parse_arguments(T "XVFB;XCB;SCREEN_RIGHT;DBUS;MEDIA;SERIAL" "TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    jx_register_test(${name} $<TARGET_FILE:${name}> ${ARGN})
endfunction()

# jx_register_test(name command... same options) for a command that is not
# a Qt Test executable of ours (a script, a C test program).
function(jx_register_test name command)
    cmake_parse_arguments(T "XVFB;XCB;SCREEN_RIGHT;DBUS;MEDIA;SERIAL" "TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
    set(runner_opts "")
    if(T_XVFB OR T_XCB)
        list(APPEND runner_opts --xvfb)
    endif()
    if(T_SCREEN_RIGHT)
        list(APPEND runner_opts --screen-right)
    endif()
    if(T_DBUS)
        list(APPEND runner_opts --dbus)
    endif()
    add_test(NAME ${name}
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/run-test.sh ${runner_opts} -- ${command} ${T_ARGS})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set(env "JX_FIXTURES=${JX_FIXTURE_DIR};JX_SOURCE_DIR=${PROJECT_SOURCE_DIR};JX_BUILD_DIR=${PROJECT_BINARY_DIR};JX_RESOURCES=${JX_RESOURCE_DIR}")
    if(T_XCB)
        list(APPEND env "QT_QPA_PLATFORM=xcb")
    endif()
    # A sanitizer build gives every test the one set of suppressions, so a
    # hand run of ctest there reports what CI reports.
    if(JX_SANITIZE STREQUAL "address")
        list(APPEND env "ASAN_OPTIONS=detect_leaks=1"
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/.ci/lsan.supp print_suppressions=0")
    elseif(JX_SANITIZE STREQUAL "thread")
        list(APPEND env "TSAN_OPTIONS=halt_on_error=1 second_deadlock_stack=1 suppressions=${PROJECT_SOURCE_DIR}/.ci/tsan.supp")
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
    # Tests of the windows and the end-to-end scenarios carry "gui", so the
    # suites that drive widgets run on their own: ctest -L '^gui$'.
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "^(app|convertlist|format|player|editor|toolkit_a|toolkit_b|e2e)(/|$)")
        list(APPEND T_LABELS gui)
    endif()
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
    if(T_MEDIA)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED media)
    endif()
    if(T_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
endfunction()
