# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the table generator on a dictionary and compares what it writes with the expected file.
file(REMOVE ${OUT})
execute_process(COMMAND ${TOOL} table ${DICTIONARY} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "syllable-table failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED}
                RESULT_VARIABLE different)
if(NOT different EQUAL 0)
    message(FATAL_ERROR "${OUT} differs from ${EXPECTED}")
endif()
