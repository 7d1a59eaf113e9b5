#include "platform/WinsockArray.h"

#include "platform/LingeringClose.h"

namespace platform {

namespace {
constexpr int kMaxIndex = 32767;   // the control array's highest index
}

WinsockArray::WinsockArray(QObject* parent) : QObject(parent) {}

WinsockArray::~WinsockArray() = default;   // the elements are our children

bool WinsockArray::Load(int index) {
    if (index < 0 || index > kMaxIndex || elements_.contains(index)) return false;
    auto* w = new Winsock(this);
    connect(w, &Winsock::DataArrival, this, [this, index](qint64 n) { emit DataArrival(index, n); });
    connect(w, &Winsock::ConnectionRequest, this, [this, index](qintptr id) { emit ConnectionRequest(index, id); });
    connect(w, &Winsock::Connected, this, [this, index] { emit Connected(index); });
    connect(w, &Winsock::Closed, this, [this, index] { emit Closed(index); });
    elements_.insert(index, w);
    return true;
}

void WinsockArray::Unload(int index) {
    Winsock* w = elements_.take(index);
    if (!w) return;
    // The element may be inside one of its own events, perhaps waiting in a handler: silence it now,
    // free it when they have returned (the Winsock counts its own handlers).
    disconnect(w, nullptr, this, nullptr);
    w->Close();
    freeWhenIdle(w);
}

Winsock* WinsockArray::operator()(int index) const { return elements_.value(index, nullptr); }

bool WinsockArray::exists(int index) const { return elements_.contains(index); }

QList<int> WinsockArray::indexes() const { return elements_.keys(); }

int WinsockArray::count() const { return static_cast<int>(elements_.size()); }

}  // namespace platform
