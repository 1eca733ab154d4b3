# A static program runs under qemu-user as it is. Only the headers of the host's libraries are of use to it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(fmt_DIR ${CMAKE_CURRENT_LIST_DIR})
set(spdlog_DIR ${CMAKE_CURRENT_LIST_DIR})
