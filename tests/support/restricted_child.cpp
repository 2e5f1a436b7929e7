#include "support/restricted_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace {

constexpr int kSkippedStatus = 77;

[[noreturn]] void EndChild(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

// The kernel takes each of these files in one write.
bool WriteProcFile(const char* path, const QByteArray& content) {
    const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool written = write(descriptor, content.constData(), content.size()) == content.size();
    close(descriptor);
    return written;
}

// An ordinary user may have a mount namespace only inside a user namespace of its own, in which it keeps its own user
// and group ids and has the rights to mount.
bool EnterOwnNamespaces() {
    const QByteArray user = QByteArray::number(getuid());
    const QByteArray group = QByteArray::number(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    return WriteProcFile("/proc/self/setgroups", "deny") &&
           WriteProcFile("/proc/self/uid_map", user + ' ' + user + " 1") &&
           WriteProcFile("/proc/self/gid_map", group + ' ' + group + " 1");
}

}  // namespace

ChildOutcome RunInChild(const std::function<void()>& steps) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        // Whatever the steps do, the child ends here: it must not go on to run the rest of the test program.
        try {
            steps();
        } catch (const std::exception& fault) {
            ADD_FAILURE() << "the steps threw: " << fault.what();
        } catch (...) {
            ADD_FAILURE() << "the steps threw";
        }
        if (testing::Test::HasFailure()) EndChild(1);
        EndChild(testing::Test::IsSkipped() ? kSkippedStatus : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return ChildOutcome::Failed;
    if (WEXITSTATUS(status) == kSkippedStatus) return ChildOutcome::Skipped;
    return WEXITSTATUS(status) == 0 ? ChildOutcome::Passed : ChildOutcome::Failed;
}

void EndChildAsSkipped() {
    EndChild(kSkippedStatus);
}

void GiveUpOverridingRights() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0) EndChild(kSkippedStatus);
    // Given up from the permitted rights too, so that the kernel's own checks for access() see them gone.
    constexpr __u32 kOverriding = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    if (((data[0].effective | data[0].permitted) & kOverriding) == 0) return;  // an ordinary user has none of them
    for (auto* set : {&data[0].effective, &data[0].permitted, &data[0].inheritable}) *set &= ~kOverriding;
    if (syscall(SYS_capset, &header, data) != 0) EndChild(kSkippedStatus);
}

void MountSmallDisk(const QString& folder, qint64 bytes) {
    if (unshare(CLONE_NEWNS) != 0 && (errno != EPERM || !EnterOwnNamespaces())) EndChild(kSkippedStatus);
    // Nothing mounted here may reach the rest of the machine.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) EndChild(kSkippedStatus);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0) {
        EndChild(kSkippedStatus);
    }
}
