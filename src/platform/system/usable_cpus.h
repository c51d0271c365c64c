// How many processors this process may run on. The processor count alone overstates it under an
// affinity mask (taskset, a container's cpuset, `start /affinity`) or a CPU quota (a cgroup's
// cpu.max), and a run that starts a thread for every processor then has its threads share the
// few it is given.
#pragma once

// On Linux the processors of the affinity mask, fewer where the process's cgroup v2 quota (or
// that of a cgroup above it) allows less; on Windows those of the affinity mask, over every
// processor group the process may use. The processor count where the mask cannot be read. At
// least 1.
unsigned UsableCpuCount();
