// Steps that need what a test does not have by itself: the rights of an ordinary user, for whom a read-only folder
// is read-only even when the test runs as the superuser, or a small disk of its own that fills up, which an ordinary
// user gets inside a user namespace of its own where the system allows one. They run in a child process, so the test
// process keeps its rights and the disk vanishes with the child.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <ostream>

enum class ChildOutcome {
    Passed,
    Failed,   // an expectation failed in the child, or the steps threw; gtest has printed it
    Skipped,  // the child could not have what the steps need, or the steps skipped
};

inline void PrintTo(ChildOutcome outcome, std::ostream* out) {
    *out << (outcome == ChildOutcome::Passed ? "passed" : outcome == ChildOutcome::Failed ? "failed" : "skipped");
}

// Runs the steps in a child process and tells how they ended. The child ends with the steps, whatever they do.
ChildOutcome RunInChild(const std::function<void()>& steps);

// The test passes with steps that passed in the child, and is skipped where the child could not have what they need.
inline void ExpectPassedInChild(ChildOutcome outcome) {
    if (outcome == ChildOutcome::Skipped) GTEST_SKIP() << "no ordinary user's rights, or no disk of its own, here";
    EXPECT_EQ(outcome, ChildOutcome::Passed);
}

// For the steps of RunInChild: ends the child as skipped, for steps that cannot have what they need here.
[[noreturn]] void EndChildAsSkipped();

// For the steps of RunInChild: from here on the rights to read and write any file, which the superuser has and a user
// has inside a namespace of its own, are gone. The child ends as skipped when they cannot be given up.
void GiveUpOverridingRights();

// For the steps of RunInChild: an empty disk of the given size is mounted on the folder, seen by this child only. The
// child ends as skipped when it may not mount one.
void MountSmallDisk(const QString& folder, qint64 bytes);
