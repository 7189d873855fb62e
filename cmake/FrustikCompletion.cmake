# Script mode: fills the bash completion template with the names frustik-cli itself accepts.
#   cmake -DCLI=<frustik-cli> -DIN=<template> -DOUT=<file> -P FrustikCompletion.cmake
foreach(what options controls settings)
  execute_process(COMMAND ${CLI} --list-names ${what}
                  OUTPUT_VARIABLE names RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR names STREQUAL "")
    message(FATAL_ERROR "${CLI} --list-names ${what} failed (${rc})")
  endif()
  string(REPLACE "\n" " " names "${names}")
  string(TOUPPER ${what} upper)
  set(FRUSTIK_CLI_${upper} "${names}")
endforeach()
configure_file(${IN} ${OUT} @ONLY)
