/*
 * Makes a uniquely named folder and deletes it again on destruction.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace korvalen {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "korvalen-test-XXXXXX";
    // mkdtemp fills in the Xs in place, so name then holds the real path.
    if (mkdtemp(name.data()) == nullptr) throw FileError("create", name, errno);
    _root = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing from the destructor.
    std::filesystem::remove_all(_root, ignored);
}

}  // namespace korvalen
