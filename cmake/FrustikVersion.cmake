# Version texts compiled into the core: the project version is the single source.
string(TIMESTAMP FRUSTIK_BUILD_TIME "%Y-%m-%d %H:%M" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/FrustikVersion.h.in
               ${CMAKE_BINARY_DIR}/generated/FrustikVersion.h @ONLY)
