/*
 * Sets up an engine whose rows tests can fill and then read back, both as records and as the
 * widgets show them. Records go straight into the engine's contact list and are arranged, or go
 * into the settings store for a later load. The readers take addresses and fields from the list
 * but captions, pictures and strike-out from the row widgets, so a test can compare what is held
 * with what is displayed. Window requests go to the fake.
 */
#pragma once
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>

#include "BuddyRecord.h"
#include "FakeXQENWindows.h"
#include "FirstEditionHost.h"
#include "ZorEngine.h"
#include "platform/SettingsStore.h"

// An engine with pictures that tell apart, a recording fake for its windows, and helpers that put a list on
// its rows the way the store or the presence updates would.
class BuddyRowsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<ZorEngine>();
        placeAsFirstEditionHost(*engine);
        engine->setWindows(&windows);
        // Ten pictures at hues 0, 30 and so on up to 270, so no two look alike in a failing
        // picture.
        int hue = 0;
        for (QPixmap* p : {&engine->BuddyOnlineImage, &engine->BuddyOffLineImage, &engine->BuddyAwayImage,
                           &engine->AwayImage, &engine->BuddyDNDImage, &engine->DNDImage, &engine->AuthImage,
                           &engine->imgPager, &engine->imgPhoneAvail, &engine->imgPhoneDND}) {
            *p = QPixmap(16, 16);
            p->fill(QColor::fromHsv(hue, 255, 255));
            hue += 30;
        }
        engine->SetTwipsSize(2340, 5775);
    }
    void TearDown() override {
        // Destroys the engine here, while the members of a derived fixture still exist; they would
        // be gone before this class's own members are.
        engine.reset();
    }

    static QString rec(const QString& state, const QString& email, const QString& nick = QString(),
                       const QString& ignore = QStringLiteral("False"), const QString& wireless = QString()) {
        // The list counts from 0 and BuddyRecord's call operator from 1: f[1] is read back as
        // field 2.
        QStringList f(23);
        f[0] = state;
        f[1] = email;
        f[4] = nick;
        f[5] = ignore;
        f[22] = wireless;
        return BuddyRecord::Join(f, 2);
    }
    static platform::SettingsStore& store() { return platform::settings(); }
    static QString stored(const QString& key) { return store().get("ZorXKLD", "Settings", key); }

    // Puts records on the rows, as presence updates leave them, and arranges.
    void setList(const QStringList& records) {
        // Arranging may move rows, so look a contact up again afterwards.
        engine->contacts().clear();
        for (const QString& r : records) engine->contacts().append(BuddyRecord(r)(2), r);
        engine->ArrangeBuddys();
    }
    // Puts a record on a row without arranging, as a presence update does.
    void setRecord(int i, const QString& record) { engine->contacts().setRecord(i, record); }
    void setQueue(int i, const QStringList& items) { engine->contacts().setQueue(i, items); }
    // The records as the store keeps them, then the load.
    void storeList(const QStringList& records, const QString& count = QString()) {
        // A given count may disagree with the records, for tests of bad counts. Higher-numbered
        // records from an earlier call stay in the store.
        store().save("ZorXKLD", "Settings", "NBuddys", count.isEmpty() ? QString::number(records.size()) : count);
        for (int i = 0; i < records.size(); ++i) store().save("ZorXKLD", "Settings", "Buddy" + QString::number(i), records[i]);
    }

    const ContactList& list() const { return engine->contacts(); }
    int n() const { return list().count(); }
    // Only the upper end is checked, so i must not be negative.
    QString record(int i) const { return i < n() ? list().at(i).record.text() : QString(); }
    QString key(int i) const { return i < n() ? list().at(i).key : QString(); }
    QStringList queue(int i) const { return i < n() ? list().at(i).queue : QStringList(); }
    QString field(int i, int f) const { return BuddyRecord(record(i))(f); }
    QStringList captions() const {
        QStringList out;
        for (int i = 0; i < n(); ++i) out << engine->Buddy[i]->text();
        return out;
    }
    QStringList emails() const {
        QStringList out;
        for (int i = 0; i < n(); ++i) out << field(i, 2);
        return out;
    }
    bool shows(int row, const QPixmap& picture) const {
        // Copies of a pixmap share its cache key, so this tells which picture was set without
        // comparing pixels.
        return engine->BuddyStat[row]->pixmap().cacheKey() == picture.cacheKey();
    }
    double top(const QWidget* w) const { return engine->Twips(w).Top; }
    bool struck(int i) const { return engine->Buddy[i]->font().strikeOut(); }

    // Declared before the engine, which is given its address, so that it is destroyed after it.
    FakeXQENWindows windows;
    std::unique_ptr<ZorEngine> engine;
};
