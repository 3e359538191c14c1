# Measures the generated clips with sox: peaks under -1 dBFS, RMS within 2 dB of the family's level,
# lengths in range, and loops whose end runs into their start without a jump.
# Usage: cmake -DSOUNDS_DIR=<folder> [-DSOUND_EXTENSION=ogg] -P CheckSounds.cmake (wav by default)
if(NOT SOUND_EXTENSION)
  set(SOUND_EXTENSION wav)
endif()

find_program(SOX sox)
if(NOT SOX)
  message("sox is not installed: skipping the sound check")
  return()
endif()

# name | target RMS dBFS | shortest and longest length in seconds | loop
set(SOUNDS
  "ClickLow|-22|0.05|0.3|0"
  "ClickMedium|-22|0.05|0.3|0"
  "Plop|-22|0.05|0.4|0"
  "Swipe|-22|0.15|0.6|0"
  "ClickDefault|-22|0.05|0.3|0"
  "Validate|-22|0.3|1.2|0"
  "Drop|-22|0.05|0.3|0"
  "Engine|-26|1.0|10|1"
  "Thunder|-24|2.0|8|0"
  "Water|-26|2.0|20|1"
  "Rain|-26|2.0|20|1"
  "Wind|-26|4.0|20|1"
  "Ambiance|-27|12|60|1"
  "Win|-21|1.0|3.5|0"
  "Lose|-21|1.0|3.5|0")
set(RMS_TOLERANCE 2.0)
set(PEAK_CEILING -1.0)

set(failures "")
set(work ${SOUNDS_DIR}/check-${SOUND_EXTENSION})
file(MAKE_DIRECTORY ${work})

function(first_number output text label)
  string(REGEX MATCH "${label}[ ]+(-?[0-9.]+|-inf)" match "${text}")
  set(${output} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(max_delta output file channel)
  execute_process(COMMAND ${SOX} ${file} -n remix ${channel} stat ERROR_VARIABLE text OUTPUT_QUIET)
  string(REGEX MATCH "Maximum delta:[ ]+([0-9.]+)" match "${text}")
  set(${output} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

foreach(entry ${SOUNDS})
  string(REPLACE "|" ";" row "${entry}")
  list(GET row 0 name)
  list(GET row 1 target)
  list(GET row 2 shortest)
  list(GET row 3 longest)
  list(GET row 4 loop)
  set(file ${SOUNDS_DIR}/${name}.${SOUND_EXTENSION})
  if(NOT EXISTS ${file})
    list(APPEND failures "${name}: ${file} is missing")
    continue()
  endif()

  execute_process(COMMAND ${SOX} ${file} -n stats ERROR_VARIABLE stats OUTPUT_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND failures "${name}: sox cannot read it: ${stats}")
    continue()
  endif()
  first_number(peak "${stats}" "Pk lev dB")
  first_number(rms "${stats}" "RMS lev dB")
  first_number(length "${stats}" "Length s")
  message("${name}: peak ${peak} dBFS, RMS ${rms} dBFS (target ${target}), ${length} s")

  if(peak STREQUAL "" OR peak GREATER_EQUAL PEAK_CEILING)
    list(APPEND failures "${name}: peak ${peak} dBFS is not under ${PEAK_CEILING} dBFS")
  endif()
  if(rms STREQUAL "-inf" OR rms STREQUAL "")
    list(APPEND failures "${name}: silent")
  else()
    # CMake has no floating-point math: compare in hundredths of a dB.
    string(REGEX REPLACE "\\." "" rmsHundredths "${rms}")
    math(EXPR rmsHundredths "${rmsHundredths}")
    math(EXPR targetHundredths "${target} * 100")
    math(EXPR difference "${rmsHundredths} - ${targetHundredths}")
    if(difference LESS -200 OR difference GREATER 200)
      list(APPEND failures "${name}: RMS ${rms} dBFS is more than ${RMS_TOLERANCE} dB from ${target} dBFS")
    endif()
  endif()
  if(length LESS shortest OR length GREATER longest)
    list(APPEND failures "${name}: ${length} s is outside ${shortest} to ${longest} s")
  endif()

  if(loop)
    # The seam: the last 50 ms followed by the first 50 ms. Played in a loop it must move no faster than
    # the clip itself does anywhere else.
    execute_process(COMMAND ${SOX} ${file} ${work}/${name}-tail.wav trim -0.05)
    execute_process(COMMAND ${SOX} ${file} ${work}/${name}-head.wav trim 0 0.05)
    execute_process(COMMAND ${SOX} ${work}/${name}-tail.wav ${work}/${name}-head.wav ${work}/${name}-seam.wav)
    foreach(channel 1 2)
      max_delta(whole ${file} ${channel})
      max_delta(seam ${work}/${name}-seam.wav ${channel})
      message("  channel ${channel}: largest step ${whole} in the clip, ${seam} across the seam")
      if(seam STREQUAL "" OR whole STREQUAL "" OR seam GREATER whole)
        list(APPEND failures "${name}: the loop jumps at its seam (channel ${channel}: ${seam} > ${whole})")
      endif()
    endforeach()
  endif()
endforeach()

file(REMOVE_RECURSE ${work})
if(failures)
  string(REPLACE ";" "\n  " text "${failures}")
  message(FATAL_ERROR "Sound check failed:\n  ${text}")
endif()
