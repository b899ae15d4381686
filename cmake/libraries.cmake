# The system libraries, each as a target named PkgConfig::<name>. packages.txt installs them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
foreach(library
    cairo cpp-httplib fmt freetype2 glesv2 harfbuzz libcurl libjpeg libpng libwebp
    libarchive libzip openssl poppler-cpp sdl2 spdlog sqlite3)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
find_package(GTest REQUIRED)

# glm, nlohmann-json, msgpack and CLI11 are headers on the system's include path.
add_compile_definitions(GLM_FORCE_CTOR_INIT MSGPACK_NO_BOOST)
