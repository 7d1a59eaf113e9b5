/*
 * Checks that platform::FolderDialog returns first and delivers its answer later through a
 * callback. One test drives the real QFileDialog, the other replaces it with a hook. Both turn the
 * event loop with DoEventsUntil, for up to three seconds, before they look at the answer.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/FileOpenDialog.h"
#include "platform/Wait.h"

TEST(FolderDialog, OnlyAFolderConfirmedWithOKIsTheAnswer) {
    QTemporaryDir dir;
    QWidget parent;
    const struct {
        const char* name;
        bool confirm;
        QString answer;
    } cases[] = {{"confirmed", true, dir.path()}, {"cancelled", false, QString()}};
    for (const auto& c : cases) {
        QStringList answers;
        platform::FolderDialog(&parent, "Save Files To", dir.path(), {}, [&](const QString& p) { answers << p; });
        auto* d = parent.findChild<QFileDialog*>();
        ASSERT_TRUE(d) << c.name;
        EXPECT_TRUE(answers.isEmpty()) << c.name;   // it returned before any answer
        if (c.confirm) {
            d->selectFile(dir.path());
            // QFileDialog::accept is protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(d, "accept");
        } else {
            QMetaObject::invokeMethod(d, "reject");
        }
        ASSERT_TRUE(platform::DoEventsUntil([&] { return !answers.isEmpty(); }, 3000)) << c.name;
        // Cancelling also counts as an answer, a single empty string, so the wait above ends in
        // both rows.
        EXPECT_EQ(answers, QStringList{c.answer}) << c.name;
        // The old dialog has to be gone before the next row, or findChild could return it instead
        // of the new one.
        platform::DoEventsUntil([&] { return !parent.findChild<QFileDialog*>(); }, 3000);
    }
}

TEST(FolderDialog, AnsweredByATestItReportsEachFolderPassedOver) {
    QTemporaryDir dir;
    struct Hook {
        // Clears the hook even when an ASSERT leaves the test early; hook is destroyed before dir,
        // which the hook's lambda refers to.
        ~Hook() { platform::setFolderHook({}); }
    } hook;
    platform::setFolderHook([&](const QString&, const QString&) {
        return platform::FolderAnswer{{dir.filePath("missing"), dir.path()}, true};
    });
    QStringList seen, answers;
    platform::FolderDialog(
        nullptr, "t", dir.path(), [&](const QString& p, bool ok) { seen << p + (ok ? " ok" : " no"); },
        [&](const QString& p) { answers << p; });
    EXPECT_TRUE(answers.isEmpty());
    ASSERT_TRUE(platform::DoEventsUntil([&] { return !answers.isEmpty(); }, 3000));
    EXPECT_EQ(seen, (QStringList{dir.filePath("missing") + " no", dir.path() + " ok"}));
    EXPECT_EQ(answers, QStringList{dir.path()});
}
