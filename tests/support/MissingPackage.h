#pragma once
#include <QString>

namespace zortest {

// For a test that needs a program from a Debian package that is not there: the test skips, naming the
// package to install. Under CI (the variable CI set and not empty), where every package the tests use is
// installed first, it fails instead, so that a missing package never passes for a green run.
// The test returns right after calling it.
void missingPackage(const QString& what, const QString& package);

}  // namespace zortest
