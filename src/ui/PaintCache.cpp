// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PaintCache.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
QPointer<PaintCache>& Instance() {
    static QPointer<PaintCache> cache;
    return cache;
}

enum LookFlag : quint32 {
    ENABLED = 1 << 0,
    DOWN = 1 << 1,
    CHECKED = 1 << 2,
    CHECKABLE = 1 << 3,
    FLAT = 1 << 4,
    DEFAULT = 1 << 5,
    AUTO_DEFAULT = 1 << 6,
    FOCUS = 1 << 7,
    HOVER = 1 << 8,
    ACTIVE_WINDOW = 1 << 9,
    MENU = 1 << 10,
    RIGHT_TO_LEFT = 1 << 11,
};

// Events after which a button may look otherwise with none of the rest of its look changed: the
// sheet matched again (a property it selects on, a re-polish, a sheet of its own), a new palette,
// font or language.
bool ChangesLook(QEvent::Type type) {
    switch (type) {
        case QEvent::StyleChange:
        case QEvent::DynamicPropertyChange:
        case QEvent::Polish:
        case QEvent::PolishRequest:
        case QEvent::PaletteChange:
        case QEvent::FontChange:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::LocaleChange:
        case QEvent::LanguageChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::ApplicationFontChange:
        case QEvent::ContentsRectChange:
            return true;
        default:
            return false;
    }
}

bool Cached(const QObject* object) {
    // Exactly the plain class: a subclass may paint by state the look does not hold.
    return object->isWidgetType() && object->metaObject() == &QPushButton::staticMetaObject;
}
}  // namespace

PaintCache* PaintCache::Install(QApplication& app) {
    if (!Instance()) {
        Instance() = new PaintCache(&app);
        app.installEventFilter(Instance());
    }
    return Instance();
}

void PaintCache::Invalidate() {
    if (PaintCache* cache = Instance()) ++cache->m_generation;
}

PaintCache::Look PaintCache::LookOf(const QPushButton& button, quint64 generation) {
    Look look;
    look.size = button.size();
    look.dpr = button.devicePixelRatioF();
    look.text = button.text();
    // Read on every paint, so only what is cheap to read: the icon size (the style's metric
    // unless set) for a button with an icon; the font by its change event.
    const QIcon icon = button.icon();
    if (!icon.isNull()) {
        look.icon = icon.cacheKey();
        look.iconSize = button.iconSize();
    }
    look.palette = button.palette().cacheKey();
    look.generation = generation;
    const auto flag = [&look](bool on, LookFlag bit) {
        if (on) look.flags |= bit;
    };
    flag(button.isEnabled(), ENABLED);
    flag(button.isDown(), DOWN);
    flag(button.isChecked(), CHECKED);
    flag(button.isCheckable(), CHECKABLE);
    flag(button.isFlat(), FLAT);
    flag(button.isDefault(), DEFAULT);
    flag(button.autoDefault(), AUTO_DEFAULT);
    flag(button.hasFocus(), FOCUS);
    flag(button.underMouse(), HOVER);
    flag(button.isActiveWindow(), ACTIVE_WINDOW);
    flag(button.menu() != nullptr, MENU);
    flag(button.layoutDirection() == Qt::RightToLeft, RIGHT_TO_LEFT);
    return look;
}

bool PaintCache::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint) {
        if (!Cached(watched)) return false;
        return Paint(*static_cast<QPushButton*>(watched));
    }
    if (ChangesLook(type) && Cached(watched)) {
        const auto found = m_entries.find(watched);
        if (found != m_entries.end()) found->look = Look{};
    }
    return false;
}

namespace {
// Reaches the button's own style option, which the button fills as its paint event does.
class ButtonOption : public QPushButton {
public:
    using QPushButton::initStyleOption;
};

// What QPushButton's paint event draws, into `pixmap`, with a painter set up as the widget's
// own (its font, its text colour, its background).
void Draw(QPushButton& button, QPixmap& pixmap) {
    QStyleOptionButton option;
    (button.*(&ButtonOption::initStyleOption))(&option);
    QStylePainter painter(&pixmap, &button);
    const QPalette& palette = button.palette();
    painter.setFont(QFont(button.font(), &pixmap));
    painter.setPen(QPen(palette.brush(button.foregroundRole()), 1));
    painter.setBackground(palette.brush(button.backgroundRole()));
    painter.setLayoutDirection(button.layoutDirection());
    painter.drawControl(QStyle::CE_PushButton, option);
}
}  // namespace

bool PaintCache::Paint(QPushButton& button) {
    if (button.size().isEmpty()) return false;
    const Look look = LookOf(button, m_generation);
    auto found = m_entries.find(&button);
    if (found == m_entries.end()) {
        found = m_entries.insert(&button, Entry{});
        connect(&button, &QObject::destroyed, this, [this](QObject* gone) { m_entries.remove(gone); });
    }
    QPixmap pixmap;
    if (!(found->look == look && QPixmapCache::find(found->key, &pixmap))) {
        pixmap = QPixmap(look.size * look.dpr);
        pixmap.setDevicePixelRatio(look.dpr);
        pixmap.fill(Qt::transparent);
        Draw(button, pixmap);
        found->look = look;
        found->key = QPixmapCache::insert(pixmap);
    }
    QPainter painter(&button);
    painter.drawPixmap(0, 0, pixmap);
    return true;
}
