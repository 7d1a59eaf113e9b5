#pragma once
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>

#include "BuddyRecord.h"
#include "FakeXQENWindows.h"
#include "Module1.h"
#include "ZorEngine.h"
#include "platform/SettingsStore.h"

// An engine with pictures that tell apart, a recording fake for its windows, and helpers that put a list on
// its rows the way the store or the presence updates would.
class BuddyRowsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::reset();
        Module1::setWindows(&windows);
        engine = std::make_unique<ZorEngine>();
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
        engine.reset();
        Module1::setWindows(nullptr);
        Module1::reset();
    }

    static QString rec(const QString& state, const QString& email, const QString& nick = QString(),
                       const QString& ignore = QStringLiteral("False"), const QString& wireless = QString()) {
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
        for (int i = 0; i < records.size(); ++i) {
            Module1::SetTag(engine->Buddy[i], records[i]);
            Module1::SetTag(engine->BuddyFrame[i], BuddyRecord(records[i])(2));
        }
        Module1::state().NBuddys = int(records.size());
        engine->ArrangeBuddys();
    }
    // The records as the store keeps them, then the load.
    void storeList(const QStringList& records, const QString& count = QString()) {
        store().save("ZorXKLD", "Settings", "NBuddys", count.isEmpty() ? QString::number(records.size()) : count);
        for (int i = 0; i < records.size(); ++i) store().save("ZorXKLD", "Settings", "Buddy" + QString::number(i), records[i]);
    }

    int n() const { return Module1::state().NBuddys; }
    QString record(int i) const { return Module1::Tag(engine->Buddy[i]); }
    QString key(int i) const { return Module1::Tag(engine->BuddyFrame[i]); }
    QString queue(int i) const { return Module1::Tag(engine->BuddyStat[i]); }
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
        return engine->BuddyStat[row]->pixmap().cacheKey() == picture.cacheKey();
    }
    double top(const QWidget* w) const { return ZorEngine::Twips(w).Top; }
    bool struck(int i) const { return engine->Buddy[i]->font().strikeOut(); }

    FakeXQENWindows windows;
    std::unique_ptr<ZorEngine> engine;
};
