#pragma once

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// How much the process's peak address space (VmPeak) grows while `work`
// runs, in KiB; -1 when it can't be told. The work runs in a forked child,
// whose peak starts at its size at the fork, so that what earlier tests used
// does not hide what this one reserves. Only the kernel's own figures count.
inline long peakAddressSpaceGrowthKiB(const std::function<void()> &work)
{
    const auto vmField = [](const char *name) {
        long value = -1;
        if (FILE *f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            const size_t length = std::strlen(name);
            while (std::fgets(line, sizeof line, f)) {
                if (std::strncmp(line, name, length) == 0)
                    value = std::atol(line + length);
            }
            std::fclose(f);
        }
        return value;
    };
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        close(fds[0]);
        const long before = vmField("VmPeak:");
        work();
        const long after = vmField("VmPeak:");
        const long growth = before < 0 || after < 0 ? -1 : after - before;
        const ssize_t written = write(fds[1], &growth, sizeof growth);
        _exit(written == sizeof growth ? 0 : 1);
    }
    close(fds[1]);
    long growth = -1;
    if (read(fds[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? growth : -1;
}
