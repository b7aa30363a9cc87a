# wxWidgets is found twice: once for the base libraries the core may use, once for the GUI.
# CMake's FindwxWidgets overwrites its variables on every call, so each result is kept in
# an INTERFACE target right away.

# net is GUI-free too: the update check's http and its zip members.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS net base)
add_library(km4_wxbase INTERFACE)
target_include_directories(km4_wxbase SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(km4_wxbase INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(km4_wxbase INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(km4_wxbase INTERFACE ${wxWidgets_LIBRARIES})
add_library(km4::wxbase ALIAS km4_wxbase)

find_package(wxWidgets 3.2 REQUIRED COMPONENTS html net xml core base)
add_library(km4_wxgui INTERFACE)
target_include_directories(km4_wxgui SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(km4_wxgui INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(km4_wxgui INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(km4_wxgui INTERFACE ${wxWidgets_LIBRARIES})
add_library(km4::wxgui ALIAS km4_wxgui)

# The job file is read with expat directly, so that the reader bounds the tree as it is built.
find_package(EXPAT REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(WXSQLITE3 REQUIRED IMPORTED_TARGET wxsqlite3-3.2)
# SQLite itself, for what wxSQLite3 does not pass on: the bound on every catalogue query.
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)

find_program(SQLITE3_PROGRAM sqlite3 REQUIRED)

# The PDF export draws with cairo's PDF surface.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# The workshop drawings' pictures are compressed with zlib directly, for speed.
find_package(ZLIB REQUIRED)

# https for the update check: the toolkit here cannot speak it.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
