#pragma once
#include "FakeLineServer.h"

namespace zortest {

// A scripted paging provider's server on loopback: it greets, accepts PAGE, MESS and SEND and says
// goodbye to QUIT. Cues replace or silence any of its answers (an "ERR" reply, a server that never
// answers PAGE).
class FakePagingServer : public FakeLineServer {
    Q_OBJECT
public:
    explicit FakePagingServer(QObject* parent = nullptr);

protected:
    QString replyTo(const QString& word, const QString& line) override;
};

}  // namespace zortest
