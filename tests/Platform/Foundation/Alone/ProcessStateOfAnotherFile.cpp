// A shared instance whose type is local to this file and named like one local to ProcessTest.cpp.
// This file compiles on its own (never in a unity file with that one), as two sources of the app
// that each keep a file-local `State` in the process do.

#include "Foundation/Process.hpp"

#include <vector>

namespace {

struct ProcessTestFileState {
    std::vector<int> values{1, 2, 3};
};

} // namespace

std::vector<int>& processStateOfAnotherFile() {
    return Foundation::Process::current().shared<ProcessTestFileState>()->values;
}
