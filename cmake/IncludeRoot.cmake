# One include root for every target: an include names its header's path from the source root
# ("form/FormView.h"), and a header the build writes lies under generated/ in the build's own
# include folder ("generated/BuildInfo.h"). No target reaches into another's folder.
get_filename_component(QuenvoriaSourceRoot "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(QuenvoriaGeneratedIncludeDir "${PROJECT_BINARY_DIR}/include/generated")
include_directories("${QuenvoriaSourceRoot}" "${PROJECT_BINARY_DIR}/include")
