/*
 * Wraps a style's standard picture in an icon engine that keeps just the enum value until a call
 * needs the picture. Drawing and measuring go through icon(), which asks the style once and keeps
 * the answer.
 */
#include "platform/StandardIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

namespace platform {

namespace {

class LazyStandardIcon : public QIconEngine {
public:
    explicit LazyStandardIcon(QStyle::StandardPixmap which) : which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    // A copy made before the first read does its own read later; one made after it carries the
    // icon along.
    QIconEngine* clone() const override { return new LazyStandardIcon(*this); }
    QString key() const override { return QStringLiteral("LazyStandardIcon"); }

private:
    const QIcon& icon() {
        // A flag rather than icon_.isNull(), so that a style without this picture is asked just
        // once.
        if (!read_) {
            icon_ = QApplication::style()->standardIcon(which_);
            read_ = true;
        }
        return icon_;
    }

    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool read_ = false;
};

}  // namespace

// The QIcon owns the engine and deletes it.
QIcon StandardIcon(QStyle::StandardPixmap which) { return QIcon(new LazyStandardIcon(which)); }

}  // namespace platform
