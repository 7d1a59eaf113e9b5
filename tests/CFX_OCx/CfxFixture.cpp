/*
 * Turns each event the recorder connects to into one line of text, so a test can compare whole
 * events as strings, and sets up and takes down what a control test works with. The recorder hangs
 * a lambda on the control's signals; each one formats its arguments and appends to one shared
 * list, so the list keeps the order in which the events came. Tables, lists and settings are also
 * kept whole, the latest replacing the one before. The fixture builds the control first and the
 * recorder on top of it, then lets them go in the opposite order.
 */
#include "CfxFixture.h"

namespace {
QString yes(bool b) { return b ? "True" : "False"; }
}  // namespace

// A table with row 1 holding a and b and row 2 holding c gives "{1:[a,b] 2:[c]}". The row numbers
// come from the table itself, so a gap in the numbering stays visible in the text.
QString CfxEventRecorder::show(const CfxRows& rows) {
    QStringList out;
    for (int r : rows.rowNumbers()) out << QString::number(r) + ":[" + rows.row(r).join(",") + "]";
    return "{" + out.join(" ") + "}";
}

QString CfxEventRecorder::show(const CfxList& list) {
    QStringList out;
    // Both ends are included, so an element at 0 shows up as well as one at count(). An empty
    // element is passed over, which makes one set to "" look the same as one not set.
    for (int i = 0; i <= list.count(); ++i)
        if (!list[i].isEmpty()) out << QString::number(i) + ":" + list[i];
    return "[" + out.join(" ") + "]";
}

// The lambdas hold this recorder's address, so it has to stay where it was built: a copy would get
// no further events of its own.
CfxEventRecorder::CfxEventRecorder(ZorCfx& cfx) {
    auto add = [this](const QString& name, const QStringList& args) {
        events << name + "(" + args.join(",") + ")";
    };
    // Makes the handler for the signals that carry a text and a table. The name is kept as a bare
    // pointer, which holds because the callers pass string literals. Handlers made here also raise
    // rowEvents; the hint mate and customer service handlers keep their table in lastRows but
    // leave that counter alone.
    auto rows = [this, add](const char* name) {
        return [this, add, name](const QString& n, const CfxRows& t) {
            lastRows = t;
            ++rowEvents;
            add(name, {n, show(t)});
        };
    };
    QObject::connect(&cfx, &ZorCfx::RcvdGraphicFileNames, [this, add](const CfxList& l) {
        lastList = l;
        add("RcvdGraphicFileNames", {show(l)});
    });
    QObject::connect(&cfx, &ZorCfx::RcvdLogOnResponse, [add](bool s) { add("RcvdLogOnResponse", {yes(s)}); });
    QObject::connect(&cfx, &ZorCfx::RcvdCheckEmailServerConnection,
                     [add](bool g) { add("RcvdCheckEmailServerConnection", {yes(g)}); });
    QObject::connect(&cfx, &ZorCfx::RcvdStats, [add](const QString& a, const QString& b, const QString& c,
                                                     const QString& d) { add("RcvdStats", {a, b, c, d}); });
    QObject::connect(&cfx, &ZorCfx::RcvdMSGFromServer, [add](const QString& m) { add("RcvdMSGFromServer", {m}); });
    QObject::connect(&cfx, &ZorCfx::RcvdEmailServerSettings,
                     [add](bool w, const QString& ip, const QString& u, const QString& p, const QString& t, bool a) {
                         add("RcvdEmailServerSettings", {yes(w), ip, u, p, t, yes(a)});
                     });
    QObject::connect(&cfx, &ZorCfx::RcvdUserPageSettings, [add](bool e, const CfxList& o) {
        add("RcvdUserPageSettings", {yes(e), show(o)});
    });
    QObject::connect(&cfx, &ZorCfx::RcvdAffiliateSettings,
                     [add](const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                           const QString& f, const QString& g, const QString& h, bool i, const QString& j,
                           const QString& k, const QString& l) {
                         add("RcvdAffiliateSettings", {a, b, c, d, e, f, g, h, yes(i), j, k, l});
                     });
    QObject::connect(&cfx, &ZorCfx::RcvdBCastHistory, rows("RcvdBCastHistory"));
    QObject::connect(&cfx, &ZorCfx::RcvdMsgSrchResults, rows("RcvdMsgSrchResults"));
    QObject::connect(&cfx, &ZorCfx::RcvdAllUsers, rows("RcvdAllUsers"));
    QObject::connect(&cfx, &ZorCfx::RcvdMe2Servers, rows("RcvdMe2Servers"));
    QObject::connect(&cfx, &ZorCfx::RcvdServers2Me, rows("RcvdServers2Me"));
    QObject::connect(&cfx, &ZorCfx::RcvdSysLogInstr,
                     [add](bool e, const QString& d) { add("RcvdSysLogInstr", {yes(e), d}); });
    QObject::connect(&cfx, &ZorCfx::RcvdZorHintMateInfo,
                     [this, add](bool e, const QString& m, const QString& n, int c, const CfxRows& t) {
                         lastRows = t;
                         add("RcvdZorHintMateInfo", {yes(e), m, n, QString::number(c), show(t)});
                     });
    QObject::connect(&cfx, &ZorCfx::RcvdClientSettings, [this, add](const CfxClientSettings& s) {
        lastSettings = s;
        // The text shows just these four settings; a test that needs another one reads it from
        // lastSettings.
        add("RcvdClientSettings", {yes(s.IncludeSearchURL), s.SrchURL, yes(s.EnableLogonPopUpURL), s.UseNBWxASP});
    });
    QObject::connect(&cfx, &ZorCfx::RcvdGenColor,
                     [add](const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                           const QString& f, const QString& g, const QString& h, const QString& i, const QString& j,
                           const QString& k, const QString& l, const QString& m, const QString& n) {
                         add("RcvdGenColor", {a, b, c, d, e, f, g, h, i, j, k, l, m, n});
                     });
    QObject::connect(&cfx, &ZorCfx::RcvdGeneralProperties,
                     [add](const QString& style, bool a, bool b, bool c, bool d, bool e, bool f, bool g,
                           const QString& trailer, bool h, bool i, const CfxList& o) {
                         // The text keeps the signal's order: the style, seven flags, the trailer,
                         // two more flags, then the list.
                         add("RcvdGeneralProperties", {style, yes(a), yes(b), yes(c), yes(d), yes(e), yes(f),
                                                       yes(g), trailer, yes(h), yes(i), show(o)});
                     });
    QObject::connect(&cfx, &ZorCfx::RcvdTextFromServer, [add](const QString& t) { add("RcvdTextFromServer", {t}); });
    QObject::connect(&cfx, &ZorCfx::PromptForAffiliateInfo, [add] { add("PromptForAffiliateInfo", {}); });
    QObject::connect(&cfx, &ZorCfx::RcvdCustomerServiceGroups, [this, add](int n, const CfxRows& t) {
        lastRows = t;
        add("RcvdCustomerServiceGroups", {QString::number(n), show(t)});
    });
    QObject::connect(&cfx, &ZorCfx::RcvdZorXInterServerInfo, [add](const QString& n, const QString& p, bool a) {
        add("RcvdZorXInterServerInfo", {n, p, yes(a)});
    });
    QObject::connect(&cfx, &ZorCfx::RcvdZORISOutGoingConnectionResults,
                     [add](const QString& ip, const QString& name, bool authed, const QString& reason) {
                         add("RcvdZORISOutGoingConnectionResults", {ip, name, yes(authed), reason});
                     });
    QObject::connect(&cfx, &ZorCfx::RcvdPeopleListGroups, [this, add](int n, const CfxList& g) {
        lastList = g;
        add("RcvdPeopleListGroups", {QString::number(n), show(g)});
    });
}

QStringList CfxEventRecorder::named(const QString& name) const {
    QStringList out;
    for (const QString& e : events)
        if (e.startsWith(name + "(")) out << e;
    return out;
}

// The module's state is reached without an object and so outlasts a test; it is reset before the
// control is built, so that the control starts from a clean state. The windows and the server
// already exist here, being set up as members before this body runs.
CfxTest::CfxTest() {
    modZorCfxCtl::reset();
    cfx = std::make_unique<ZorCfx>(nullptr, windows);
    recorder = std::make_unique<CfxEventRecorder>(*cfx);
}

CfxTest::~CfxTest() {
    recorder.reset();
    cfx.reset();
    // Comes last, so that whatever the control may leave in the module's state as it goes is
    // cleared too.
    modZorCfxCtl::reset();
}

void CfxTest::initialize() { cfx->InitializeMe(server.host(), QString::number(server.tcpPort())); }

QString CfxTest::lineAt(const QString& word, int nth) {
    // Gives up after three seconds. The test's events are handled during this wait, which is what
    // lets a line still on its way get out.
    if (!server.waitForLine(word, 3000, nth)) return QString();
    // The count is from 1 but the list from 0, hence the minus one; value() gives an empty string
    // rather than failing when the index is out of range.
    return server.linesOf(word).value(nth - 1);
}
