// Steps that need what a test run by the superuser does not have by itself: the rights of an ordinary user, for whom
// a read-only folder is read-only, or a small disk of its own that fills up. They run in a child process, so the test
// process keeps its rights and the disk vanishes with the child.
#pragma once

#include <QString>

#include <functional>
#include <ostream>

enum class ChildOutcome {
    Passed,
    Failed,   // an expectation failed in the child; gtest has printed it
    Skipped,  // the child could not have what the steps need
};

inline void PrintTo(ChildOutcome outcome, std::ostream* out) {
    *out << (outcome == ChildOutcome::Passed ? "passed" : outcome == ChildOutcome::Failed ? "failed" : "skipped");
}

// Runs the steps in a child process and tells how they ended.
ChildOutcome RunInChild(const std::function<void()>& steps);

// For the steps of RunInChild: from here on the superuser's rights to read and write any file are gone. The child
// ends as skipped when they cannot be given up.
void GiveUpOverridingRights();

// For the steps of RunInChild: an empty disk of the given size is mounted on the folder, seen by this child only. The
// child ends as skipped when it may not mount one.
void MountSmallDisk(const QString& folder, qint64 bytes);
