# Programs find the built content in ../share/zun-cricket, seen from their own folder.
# In a build tree that is a link, so that several trees can use one copy.
set(ZUN_CONTENT_DIR ${PROJECT_BINARY_DIR}/content CACHE PATH "Where the built content goes")
file(MAKE_DIRECTORY ${ZUN_CONTENT_DIR} ${PROJECT_BINARY_DIR}/share)
file(CREATE_LINK ${ZUN_CONTENT_DIR} ${PROJECT_BINARY_DIR}/share/zun-cricket SYMBOLIC)

# Debian's python3-* packages serve Debian's own interpreter, which need not be the first on the PATH.
find_program(ZUN_PYTHON python3 HINTS /usr/bin REQUIRED)

add_custom_target(content ALL
    COMMAND ${ZUN_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/content/build.py --out ${ZUN_CONTENT_DIR}
    COMMENT "Building the content"
    VERBATIM)
