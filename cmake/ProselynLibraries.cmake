# SPDX-License-Identifier: GPL-3.0-or-later
# The system libraries every layer links, each as an INTERFACE target. An executable whose
# property PROSELYN_STATIC is on links the static archives of those that name ARCHIVES instead
# of their shared libraries: proselyn-scan, when PROSELYN_SCAN_STATIC is on, then carries ICU
# and the C++ runtime in itself. Most of what a small document costs it is the dynamic loader
# relocating those two (see bench/README.md); the libraries that parse documents stay shared
# either way, and the desktop program keeps them all shared.

# Off by default: a Debian package should link the system's libraries, so that their security
# updates reach the program, and ICU's data would make proselyn-scan some 35 MB.
option(PROSELYN_SCAN_STATIC "Link ICU and the C++ runtime into proselyn-scan, for the fastest start" OFF)
if(PROSELYN_SCAN_STATIC AND PROSELYN_SANITIZE)
    message(FATAL_ERROR "PROSELYN_SCAN_STATIC and PROSELYN_SANITIZE exclude each other: the "
                        "sanitizers' runtimes are shared libraries")
endif()

find_package(PkgConfig REQUIRED)

# proselyn_library(<target> MODULES <pkg-config module>... [ARCHIVES <static archive>...])
function(proselyn_library target)
    cmake_parse_arguments(arg "" "" "MODULES;ARCHIVES" ${ARGN})
    pkg_check_modules(${target}_pc REQUIRED ${arg_MODULES})
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${${target}_pc_INCLUDE_DIRS})
    target_compile_options(${target} INTERFACE ${${target}_pc_CFLAGS_OTHER})
    if(NOT PROSELYN_SCAN_STATIC OR NOT arg_ARCHIVES)
        target_link_libraries(${target} INTERFACE ${${target}_pc_LINK_LIBRARIES})
        return()
    endif()
    set(static "$<BOOL:$<TARGET_PROPERTY:PROSELYN_STATIC>>")
    target_link_libraries(${target} INTERFACE "$<$<NOT:${static}>:${${target}_pc_LINK_LIBRARIES}>")
    set(archives)
    foreach(name IN LISTS arg_ARCHIVES)
        find_library(${target}_${name}_archive NAMES lib${name}.a)
        if(NOT ${target}_${name}_archive)
            message(FATAL_ERROR "PROSELYN_SCAN_STATIC needs lib${name}.a (${arg_MODULES})")
        endif()
        list(APPEND archives ${${target}_${name}_archive})
    endforeach()
    target_link_libraries(${target} INTERFACE "$<${static}:${archives}>")
endfunction()

proselyn_library(proselyn_icu MODULES icu-uc icu-i18n ARCHIVES icui18n icuuc icudata)
# The .docx and .odt readers: minizip (zlib's unzip, which needs nothing but zlib) for the
# container, expat for the XML.
proselyn_library(proselyn_minizip MODULES minizip)
proselyn_library(proselyn_zlib MODULES zlib)
proselyn_library(proselyn_expat MODULES expat)
# The blocks of a web page: gumbo, an HTML5 parser.
proselyn_library(proselyn_gumbo MODULES gumbo)
# Markdown: md4c, a CommonMark parser of one C file that calls back for each block and span.
proselyn_library(proselyn_md4c MODULES md4c)
# PDF: poppler's C++ interface, the text of each page in reading order.
proselyn_library(proselyn_poppler MODULES poppler-cpp)
