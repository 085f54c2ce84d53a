#include "ui/Theme.h"

#include "ui/Colors.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

// Resources of a static library must be registered by hand, outside any namespace.
static void InitThemeResource() { Q_INIT_RESOURCE(theme); }

namespace Theme {

QString StyleSheet() {
    InitThemeResource();
    QFile file(QStringLiteral(":/pelorama/theme.qss"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll());
}

void Apply(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
    app.setStyleSheet(StyleSheet());
}

namespace {
void Repolish(QWidget* widget) {
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
}  // namespace

void SetRole(QWidget* widget, const char* role) {
    widget->setProperty("role", QString::fromLatin1(role));
    Repolish(widget);
}

void SetAccent(QWidget* button, bool accent) {
    button->setProperty("accent", accent);
    Repolish(button);
}

void SetFlag(QWidget* widget, const char* flag, bool on) {
    widget->setProperty(flag, on);
    Repolish(widget);
}

void SetTextColor(QWidget* widget, const QColor& color) {
    // Setting a style sheet re-polishes the widget even when it is the same one: a refilled
    // row keeps the colour it had.
    const QString sheet = QStringLiteral("color: %1;").arg(color.name());
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

void SetBackground(QWidget* widget, const QColor& color) {
    // Scoped to the widget's class: its children keep their own backgrounds.
    widget->setStyleSheet(QStringLiteral("%1 { background-color: %2; }")
                              .arg(QString::fromLatin1(widget->metaObject()->className()), Colors::ToCss(color)));
}

void Paint(QWidget* widget, const QString& sheet) {
    if (!widget || widget->property("paintedSheet").toString() == sheet) return;
    widget->setProperty("paintedSheet", sheet);
    widget->setStyleSheet(sheet);
}

}  // namespace Theme
