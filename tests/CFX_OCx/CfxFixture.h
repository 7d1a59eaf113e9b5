#pragma once
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "FakeCfxWindows.h"
#include "FakeServer.h"
#include "QtPrinters.h"
#include "TestWait.h"
#include "ZorCfxCtl/ZorCfx.h"
#include "ZorCfxCtl/ZorCfxWindows.h"
#include "ZorCfxCtl/modZorCfxCtl.h"

// Every event of the control as text, in order: "Name(arg,arg,...)"; Booleans as True/False, lists as
// [i:value ...] for the elements that are set, tables as {row:[cells] ...}.
class CfxEventRecorder {
public:
    explicit CfxEventRecorder(ZorCfx& cfx);
    QStringList events;
    QStringList named(const QString& name) const;
    // The last table and list an event carried, whole, for the tests that look into them.
    CfxRows lastRows;
    CfxList lastList;
    CfxClientSettings lastSettings;
    int rowEvents = 0;

    static QString show(const CfxRows& rows);
    static QString show(const CfxList& list);
};

// A fresh control, its windows, a fake server and a recorder of the control's events.
class CfxTest : public ::testing::Test {
protected:
    CfxTest();
    ~CfxTest() override;

    // InitializeMe with the fake server's address and TCP port.
    void initialize();
    // Waits for the n-th line of that word at the fake server and returns it ("" if it never came).
    QString lineAt(const QString& word, int nth = 1);

    std::shared_ptr<FakeCfxWindows> windows = std::make_shared<FakeCfxWindows>();
    zortest::FakeServer server;
    std::unique_ptr<ZorCfx> cfx;
    std::unique_ptr<CfxEventRecorder> recorder;
};
