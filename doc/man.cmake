# SPDX-FileCopyrightText: 2026 Radiksa developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes one manual page: scdoc turns SOURCE (scdoc) into OUTPUT (roff), and tidy-roff.awk
# tidies it and dates it DATE.
#
#   cmake -DSCDOC=scdoc -DSOURCE=radiksa.1.scd -DOUTPUT=radiksa.1 -DDATE=YYYY-MM-DD -P man.cmake
foreach(var SCDOC SOURCE OUTPUT DATE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "man.cmake: ${var} is not given")
  endif()
endforeach()

# scdoc, then tidy-roff.awk: see there.
get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
get_filename_component(dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
execute_process(
  COMMAND "${SCDOC}"
  COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C awk -v "date=${DATE}" -f "${here}/tidy-roff.awk"
  INPUT_FILE "${SOURCE}" OUTPUT_FILE "${OUTPUT}.tmp" ERROR_VARIABLE error RESULTS_VARIABLE status)
if(NOT status STREQUAL "0;0")
  file(REMOVE "${OUTPUT}.tmp")
  message(FATAL_ERROR "scdoc ${SOURCE} (${status}): ${error}")
endif()
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
