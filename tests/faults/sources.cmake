# Saving where it cannot be written: full disk, read-only folder, a folder as the path.
target_sources(frustik_tests PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SaveFaultsTest.cpp
)
