# proselyn_icu: ICU for every layer. An executable whose property PROSELYN_STATIC_ICU is on gets
# ICU's static libraries instead of the shared ones: for proselyn-scan, loading and relocating
# the shared ICU is a third of what a small document costs. The desktop program keeps them
# shared.
find_library(PROSELYN_ICU_I18N_STATIC NAMES libicui18n.a)
find_library(PROSELYN_ICU_UC_STATIC NAMES libicuuc.a)
find_library(PROSELYN_ICU_DATA_STATIC NAMES libicudata.a)
if(PROSELYN_ICU_I18N_STATIC AND PROSELYN_ICU_UC_STATIC AND PROSELYN_ICU_DATA_STATIC)
    set(static_icu_found ON)
else()
    set(static_icu_found OFF)
endif()
# Off by default: it saves about 4 ms per process but makes proselyn-scan 38 MiB instead of
# 5.5 MiB, and a Debian package should use the system's ICU (security updates reach it).
option(PROSELYN_SCAN_STATIC_ICU "Link ICU statically into proselyn-scan" OFF)
if(PROSELYN_SCAN_STATIC_ICU AND NOT static_icu_found)
    message(FATAL_ERROR "PROSELYN_SCAN_STATIC_ICU needs ICU's static libraries (libicu-dev)")
endif()

find_package(Threads REQUIRED)
add_library(proselyn_icu INTERFACE)
target_include_directories(proselyn_icu INTERFACE ${ICU_INCLUDE_DIRS})
target_compile_options(proselyn_icu INTERFACE ${ICU_CFLAGS_OTHER})
set(icu_static "$<BOOL:$<TARGET_PROPERTY:PROSELYN_STATIC_ICU>>")
target_link_libraries(proselyn_icu INTERFACE
    "$<$<NOT:${icu_static}>:PkgConfig::ICU>"
    "$<${icu_static}:${PROSELYN_ICU_I18N_STATIC}>"
    "$<${icu_static}:${PROSELYN_ICU_UC_STATIC}>"
    "$<${icu_static}:${PROSELYN_ICU_DATA_STATIC}>"
    "$<${icu_static}:${CMAKE_DL_LIBS}>"
    "$<${icu_static}:Threads::Threads>")
