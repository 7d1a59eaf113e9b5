#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "AboutForm.h"
#include "BuddyRowsFixture.h"
#include "EventRecorder.h"
#include "modZorSock.h"
#include "platform/cPSave.h"

// The control as the pushed settings find it, for the rows that compare the editions.
// Bob has a pager address, carol none; the member wants the wireless icons and has a pager address of her own.
class PushedEditionTest : public BuddyRowsFixture {
public:
    using BuddyRowsFixture::engine;
    using BuddyRowsFixture::n;
    using BuddyRowsFixture::store;
    using BuddyRowsFixture::stored;
    using BuddyRowsFixture::windows;
    std::unique_ptr<EventRecorder> events;
    QTemporaryDir programFolder;

    void SetUp() override {
        BuddyRowsFixture::SetUp();
        events = std::make_unique<EventRecorder>(engine.get());
        store().save("ZorXKLD", "Settings", "WirelessEmail", "alice@pager.test");
        store().save("ZorXKLD", "Settings", "AppPath", programFolder.path() + "/");
        engine->settings().ShowWirelessIcons = true;
        setList({rec("AVAIL", "bob@x.test", "bob", "False", "bob@pager.test"), rec("AVAIL", "carol@x.test", "carol")});
    }
    void TearDown() override {
        events.reset();
        BuddyRowsFixture::TearDown();
    }

    static QString yes(bool b) { return b ? "True" : "False"; }
    static QString shown(const QWidget* w) { return w->isHidden() ? "hidden" : "shown"; }
    QString pagers() const {
        QStringList out;
        for (int i = 0; i < n(); ++i) out << yes(!engine->imgPhone[i]->isHidden());
        return out.join('/');
    }
    // What the wireless switch decides: delivery, each row's pager picture, and the remind-me picture.
    QString wirelessLook() const {
        return "delivery " + yes(engine->HasWirelessDelivery()) + ", pagers " + pagers() + ", remind-me " +
               shown(engine->imgRemindMe);
    }
    int told(const QStringList& names) const {
        int count = 0;
        for (const QString& name : names) count += int(events->eventsNamed(name).size());
        return count;
    }
    // Where a picture property's file is: the program folder, the pushed files' folder, or neither.
    QString folderOf(const QString& file) const {
        if (file.isEmpty()) return "none";
        const QString dir = QFileInfo(file).absolutePath();
        if (dir == QFileInfo(programFolder.path()).absoluteFilePath()) return "program folder";
        if (dir == QFileInfo(modZorSock::PushedFilesFolder()).absoluteFilePath()) return "pushed folder";
        return dir;
    }
    static bool pushedPicture(const QString& name) {
        QDir().mkpath(modZorSock::PushedFilesFolder());
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image.save(QDir(modZorSock::PushedFilesFolder()).filePath(name), "PNG");
    }
    bool inProgram(const QString& name) const { return QFile::exists(QDir(programFolder.path()).filePath(name)); }
};

