# Turns the recipe RECIPE into the mono, 16-bit WAV file OUTPUT, using the program SOX.
#
# Each line of a recipe is one layer: a chain of sox effects that starts with "synth". The layers are added together,
# and the effects of a line that starts with "mix" are then applied to the sum. "#" starts a comment.
#
#     synth 0.08 sine 900:500 fade 0 0.08 0.07 vol 0.5         # the body
#     synth 0.02 pinknoise fade 0 0.02 0.02 vol 0.3 pad 0.01   # a tick, slightly late
#     mix highpass 120 norm -3
set(format -r 44100 -c 1)
set(layers)
set(mix_inputs)
set(mix_effects)

# -R makes the noise, and so the file, the same in every build.
function(run_sox step)
    execute_process(COMMAND ${SOX} -R -V1 ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE complaint)
    if(NOT result EQUAL 0)
        file(REMOVE ${layers} ${OUTPUT})
        message(FATAL_ERROR "${RECIPE}: \"${step}\": ${complaint}")
    endif()
endfunction()

file(READ ${RECIPE} recipe)
string(REGEX REPLACE "#[^\n]*" "" recipe "${recipe}")
string(REGEX MATCHALL "[^\n]*[^ \t\r\n][^\n]*" steps "${recipe}")
foreach(step IN LISTS steps)
    separate_arguments(effects UNIX_COMMAND "${step}")
    list(POP_FRONT effects verb)
    if(verb STREQUAL "mix")
        list(APPEND mix_effects ${effects})
    elseif(verb STREQUAL "synth")
        list(LENGTH layers count)
        set(layer ${OUTPUT}.${count}.sox)
        list(APPEND layers ${layer})
        list(APPEND mix_inputs -v 1 ${layer})
        run_sox("${step}" ${format} -n ${layer} synth ${effects})
    else()
        message(FATAL_ERROR "${RECIPE}: \"${step}\": a line starts with \"synth\" or \"mix\"")
    endif()
endforeach()

list(LENGTH layers count)
if(count EQUAL 0)
    message(FATAL_ERROR "${RECIPE}: there is no layer")
elseif(count GREATER 1)
    list(PREPEND mix_inputs --combine mix)
endif()
run_sox("mix" ${mix_inputs} ${format} -b 16 -e signed-integer ${OUTPUT} ${mix_effects})
file(REMOVE ${layers})
