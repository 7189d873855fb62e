# The independent readers the tests check our files with: ezdxf (DXF), OpenCASCADE (IGES),
# qpdf and poppler (PDF). A missing one is said loudly here; with CI=true it stops the build,
# since a CI run that checks less must not pass.
set(FRUSTIK_READERS_DIR ${CMAKE_CURRENT_LIST_DIR})
set(frustik_missing_readers "")

execute_process(COMMAND /usr/bin/python3 -c "import ezdxf, pypdf"
                RESULT_VARIABLE frustik_py_readers OUTPUT_QUIET ERROR_QUIET)
if(NOT frustik_py_readers EQUAL 0)
  list(APPEND frustik_missing_readers "ezdxf and pypdf for /usr/bin/python3 (python3-ezdxf python3-pypdf)")
endif()
foreach(tool qpdf pdfinfo pdffonts pdftoppm pdftotext)
  find_program(FRUSTIK_READER_${tool} ${tool})
  if(NOT FRUSTIK_READER_${tool})
    list(APPEND frustik_missing_readers "${tool} (qpdf poppler-utils)")
  endif()
endforeach()

# The IGES reader is built here rather than on first use, so a missing library shows now.
find_path(FRUSTIK_OCCT_INCLUDE IGESControl_Reader.hxx PATH_SUFFIXES opencascade)
set(frustik_occt_libs TKIGES TKXSBase TKShHealing TKTopAlgo TKBRep TKGeomAlgo TKGeomBase TKG3d
                      TKG2d TKMath TKernel)
set(frustik_occt_found ${FRUSTIK_OCCT_INCLUDE})
set(frustik_occt_paths "")
foreach(lib ${frustik_occt_libs})
  find_library(FRUSTIK_OCCT_${lib} ${lib})
  if(NOT FRUSTIK_OCCT_${lib})
    set(frustik_occt_found OFF)
  endif()
  list(APPEND frustik_occt_paths ${FRUSTIK_OCCT_${lib}})
endforeach()
if(frustik_occt_found)
  add_executable(frustik_iges_reader ${CMAKE_CURRENT_LIST_DIR}/iges_reader.cpp)
  target_include_directories(frustik_iges_reader SYSTEM PRIVATE ${FRUSTIK_OCCT_INCLUDE})
  target_link_libraries(frustik_iges_reader PRIVATE ${frustik_occt_paths})
  # Our sanitizers have nothing to look for in OpenCASCADE and slow it down.
  set_target_properties(frustik_iges_reader PROPERTIES COMPILE_OPTIONS "-w" LINK_OPTIONS "")
  set(FRUSTIK_IGES_READER $<TARGET_FILE:frustik_iges_reader>)
else()
  list(APPEND frustik_missing_readers
       "OpenCASCADE headers and libraries (libocct-data-exchange-dev libocct-foundation-dev)")
  set(FRUSTIK_IGES_READER "")
endif()

if(frustik_missing_readers)
  list(JOIN frustik_missing_readers "\n  " frustik_missing_text)
  set(frustik_readers_message
      "READER MISSING - the tests cannot read back the files the program writes with:\n  "
      "${frustik_missing_text}\n"
      "Those checks are skipped. ./dev.sh test installs what is missing.")
  if("$ENV{CI}" STREQUAL "true")
    message(FATAL_ERROR ${frustik_readers_message})
  endif()
  message(WARNING ${frustik_readers_message})
endif()

# The readers themselves, on good and broken files: a reader that took everything would
# pass every test above.
add_test(NAME readers.selftest COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/selftest.sh)
add_test(NAME readers.present
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/have_readers.sh "${FRUSTIK_IGES_READER}")
set_tests_properties(readers.selftest readers.present PROPERTIES
  LABELS readers SKIP_RETURN_CODE 77 ENVIRONMENT "FRUSTIK_IGES_READER=${FRUSTIK_IGES_READER}")

# Tells a test program where the readers are (tests/TestSupport.h: ReadersDir, HaveEzdxf ...).
function(frustik_use_readers target)
  target_compile_definitions(${target} PRIVATE
    FRUSTIK_READERS_DIR="${FRUSTIK_READERS_DIR}"
    FRUSTIK_IGES_READER="${FRUSTIK_IGES_READER}")
  if(TARGET frustik_iges_reader)
    add_dependencies(${target} frustik_iges_reader)
  endif()
endfunction()
