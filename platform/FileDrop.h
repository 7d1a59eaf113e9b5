#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace platform {

// Makes a widget a drop target for files: drags that carry local files are accepted, and a drop hands the
// first file's path to the handler, or with a handler of lists every local path dropped, in order. Anything
// else dragged over the widget is refused.
class FileDrop : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const QString& path)>;
    using ListHandler = std::function<void(const QStringList& paths)>;
    // For a target drawn in parts: the handler of the part under a point of the target, or none where the
    // point takes no drop.
    using HandlerAt = std::function<ListHandler(const QPoint& at)>;
    FileDrop(QWidget* target, Handler handler);
    FileDrop(QWidget* target, ListHandler handler);
    FileDrop(QWidget* target, HandlerAt handlerAt);

    // The first local file among dropped URLs; empty when there is none.
    static QString FirstLocalFile(const QList<QUrl>& urls);
    // Every local path among dropped URLs, in their order.
    static QStringList LocalFiles(const QList<QUrl>& urls);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
    ListHandler listHandler_;
    HandlerAt handlerAt_;
};

}  // namespace platform
