#pragma once

#include "base/files.h"

namespace korvalen {

// An empty folder that is removed, with all that it holds, at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Root() const { return _root; }
    Path operator/(const Path& name) const { return _root / name; }

private:
    Path _root;
};

}  // namespace korvalen
