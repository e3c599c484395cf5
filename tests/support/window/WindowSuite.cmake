# The main window's tests that hold for every desktop front end, written once over the window
# driver (WindowDriver.h).
#
# add_window_suite(<target>) compiles them into a front end's test program, which links the
# front end and brings the driver that instantiates the suite (MainWindowSuite.h).
function(add_window_suite target)
    set(dir "${PROJECT_SOURCE_DIR}/tests/support/window")
    target_sources(${target} PRIVATE
        "${dir}/FrontEndFixture.h"
        "${dir}/MainWindowBehaviourSuite.cpp"
        "${dir}/MainWindowLayoutSuite.cpp"
        "${dir}/WindowDriver.cpp")
endfunction()
