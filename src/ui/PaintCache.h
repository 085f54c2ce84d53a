// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QPixmapCache>
#include <QString>

class QApplication;
class QPushButton;
class QWidget;

// Plain push buttons drawn once per look and then copied: the sheet's rounded borders are
// stroked as arcs on every paint, the most costly part of repainting a screen of buttons. A
// button's look is read from what the sheet and the button draw it by (its size and device pixel
// ratio, text, icon, palette, font, state, and the sheet's own changes); a button whose look
// changed is drawn anew. The pixmaps live in QPixmapCache, so a long list of buttons is bounded
// by its limit. Only buttons of the plain QPushButton class take part: a subclass may paint by
// state this does not see.
class PaintCache : public QObject {
    Q_OBJECT
public:
    // Installs the one cache of the application (once; later calls return it).
    static PaintCache* Install(QApplication& app);
    // The look of every button may have changed (a new style sheet, another colour scheme).
    static void Invalidate();

    // What a button is drawn from, besides the sheet.
    struct Look {
        QSize size;
        qreal dpr = 0;
        QString text;
        qint64 icon = 0;
        QSize iconSize;
        qint64 palette = 0;
        quint64 generation = 0;
        quint32 flags = 0;
        bool operator==(const Look&) const = default;
    };
    static Look LookOf(const QPushButton& button, quint64 generation);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PaintCache(QObject* parent) : QObject(parent) {}
    bool Paint(QPushButton& button);

    struct Entry {
        Look look;
        QPixmapCache::Key key;
    };
    QHash<const QObject*, Entry> m_entries;
    quint64 m_generation = 1;
};
