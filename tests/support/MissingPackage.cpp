/*
 * Builds one message from both names and ends in a gtest skip or failure, each of which returns
 * from this function only.
 */
#include "MissingPackage.h"

#include <gtest/gtest.h>

namespace zortest {

void missingPackage(const QString& what, const QString& package) {
    const std::string message =
        QString("%1 is missing: install the Debian package %2 (scripts/deps.sh does)").arg(what, package).toStdString();
    if (qEnvironmentVariableIsEmpty("CI")) {
        GTEST_SKIP() << message;
    } else {
        GTEST_FAIL() << message;
    }
}

}  // namespace zortest
