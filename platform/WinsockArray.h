#pragma once
#include <QList>
#include <QMap>
#include <QObject>

#include "platform/Winsock.h"

namespace platform {

// A control array of Winsock elements; every event carries the element's index.
class WinsockArray : public QObject {
    Q_OBJECT
public:
    explicit WinsockArray(QObject* parent = nullptr);
    ~WinsockArray() override;

    bool Load(int index);                  // false when the element exists already
    void Unload(int index);                // the element is freed once its events have returned
    Winsock* operator()(int index) const;  // nullptr when not loaded
    bool exists(int index) const;
    QList<int> indexes() const;
    int count() const;

signals:
    void DataArrival(int Index, qint64 bytesTotal);
    void ConnectionRequest(int Index, qintptr requestID);
    void Connected(int Index);
    void Closed(int Index);

private:
    QMap<int, Winsock*> elements_;
};

}  // namespace platform
