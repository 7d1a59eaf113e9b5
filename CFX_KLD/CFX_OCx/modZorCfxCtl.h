#pragma once
#include <QString>
#include <QtGlobal>

#include "CfxList.h"
#include "CfxRows.h"

// The admin link control's module: its line helpers and the link state that every instance of the control
// shares (the administration program has one).
namespace modZorCfxCtl {

// The fields of a line: field k is the text between the (k-1)th and the kth "|"; the text after the last "|" is
// not a field. Every line gets fields of its own, so a short line never reads an earlier line's fields.
CfxList SplitFields(const QString& text);
// A message text for a line: CR LF becomes character 6, a lone CR or LF a blank, and tabs are dropped.
QString EncodeLineBreaks(const QString& text);

struct LinkState {
    QString ServerIP;       // host and administration port of every command, from InitializeMe
    QString ServerPort;
    QString TheAppName;     // remembered by SendLogOn and repeated in later commands
    QString ThePassword;    // in memory only: never stored, logged or shown
    bool WaitingShown = false;   // the waiting window is up

    // A multi-line reply on its way, each word its own. Its rows go to its event when the last one comes and are
    // not kept here after it; an unfinished one is freed by the next reply of its word, the connection's close or
    // a long silence.
    struct RowReply {
        CfxRows Rows;
        int Dropped = 0;        // the total of a reply dropped past the bound: its later rows are ignored
        qint64 LastRowMs = 0;   // when its last row came, on the clock
    };
    RowReply BCastRows, UserRows, SearchRows, Me2ServersRows, Servers2MeRows;
    CfxList GraphicFileNames;   // elements 1 to 15 of the last graphics-files reply
};

LinkState& state();
void reset();   // back to a freshly loaded library (tests)

}  // namespace modZorCfxCtl
