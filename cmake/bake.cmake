# Debian's Python modules belong to this interpreter, which need not be the first on the PATH.
find_program(OSTREL_PYTHON python3 HINTS /usr/bin REQUIRED)

# The bake knows what has changed, so it runs on every build.
add_custom_target(bake ALL
    COMMAND ${OSTREL_PYTHON} ${PROJECT_SOURCE_DIR}/tools/bake build ${PROJECT_BINARY_DIR}
    COMMENT "Baking the assets"
    USES_TERMINAL)
