#pragma once
// Runs this very test program again with some environment of its own (a scale, a desktop)
// and one test: Qt takes such settings once, when its application starts. The child's
// output comes back whole; the child has ended when this returns.
#include <unistd.h>

#include <cstdio>
#include <string>

namespace testing_support {

struct ChildRun {
    int status = -1;
    std::string output;
    // Whether the child ran the one test it was given and passed it.
    bool passed() const { return status == 0 && output.find("[  PASSED  ] 1 test") != std::string::npos; }
};

// `environment` is a list of NAME=value words for env(1), `-u NAME` among them to unset one.
inline ChildRun runSelf(const std::string& environment, const std::string& filter) {
    const std::string command =
        "env " + environment + " /proc/" + std::to_string(getpid()) + "/exe --gtest_filter=" + filter + " 2>&1";
    ChildRun run;
    FILE* child = popen(command.c_str(), "r");
    if (!child) return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, child)) run.output.append(buffer, n);
    run.status = pclose(child);
    return run;
}

}  // namespace testing_support
