#pragma once
// Runs the built zelto-cli through the shell and keeps what it printed.

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace zelto::testing_support {

struct Run {
    std::string out;
    int status = -1;
};

// Runs "zelto-cli ARGS" with ARGS already quoted for the shell; standard
// error is kept apart unless merged.
inline Run zelto_cli(const std::string& args, bool merge_stderr = false,
                     const std::string& launcher = "") {
    const std::string command =
        launcher + std::string(ZELTO_CLI) + " " + args + (merge_stderr ? " 2>&1" : " 2>/dev/null");
    Run run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// As zelto_cli with standard error merged, ended by "timeout" (status 124)
// when it runs longer than seconds: a run that would hang fails its case only.
inline Run zelto_cli_within(int seconds, const std::string& args) {
    return zelto_cli(args, true, "timeout " + std::to_string(seconds) + " ");
}

} // namespace zelto::testing_support
