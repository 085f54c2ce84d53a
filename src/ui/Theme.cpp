// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Theme.h"

#include "ui/ColorScheme.h"
#include "ui/Colors.h"
#include "ui/DesktopTextScale.h"
#include "ui/PaintCache.h"
#include "ui/RichText.h"

#include <QApplication>
#include <QEvent>
#include <QDBusConnection>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

// Resources of a static library must be registered by hand, outside any namespace.
static void InitThemeResource() { Q_INIT_RESOURCE(theme); }

namespace Theme {

namespace {
double& AppliedScale() {
    static double scale = 1.0;
    return scale;
}
}  // namespace

double FontScaleOf(const QFont& systemFont) {
    // A font given in pixels has no point size of its own; its match has one.
    const double points = systemFont.pointSizeF() > 0 ? systemFont.pointSizeF() : QFontInfo(systemFont).pointSizeF();
    if (!(points > 0)) return 1.0;
    return std::clamp(points / REFERENCE_POINTS, 1.0, MAX_FONT_SCALE);
}

double SystemFontScale() {
    double scale = FontScaleOf(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    if (DesktopTextScale::LeftToTheApp()) scale *= DesktopTextScale::Read(QDBusConnection::sessionBus());
    return std::clamp(scale, 1.0, MAX_FONT_SCALE);
}

int ScaledText(int pixels, double scale) {
    // Full growth up to the small body size, none from twice that on, a straight line between:
    // sizes never swap their order for any scale up to 2.
    const double grows = pixels <= SMALL_BODY_TEXT ? pixels
                         : pixels >= 2 * SMALL_BODY_TEXT
                             ? 0.0
                             : SMALL_BODY_TEXT * (2.0 * SMALL_BODY_TEXT - pixels) / SMALL_BODY_TEXT;
    return static_cast<int>(std::lround(pixels + (scale - 1.0) * grows));
}

QString ScaleSheet(const QString& sheet, double scale) {
    if (scale == 1.0) return sheet;
    static const QRegularExpression fontSize(QStringLiteral("font-size:\\s*(\\d+)px"));
    QString scaled;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& match : fontSize.globalMatch(sheet)) {
        scaled += QStringView(sheet).mid(last, match.capturedStart() - last);
        scaled += QStringLiteral("font-size: %1px").arg(ScaledText(match.captured(1).toInt(), scale));
        last = match.capturedEnd();
    }
    scaled += QStringView(sheet).mid(last);
    return scaled;
}

double FontScale() { return AppliedScale(); }

int TextGrowth(int pixels) { return ScaledText(pixels, AppliedScale()) - pixels; }

QString StyleSheet(double fontScale) {
    InitThemeResource();
    QFile file(QStringLiteral(":/pelorama/theme.qss"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return ForScheme(ScaleSheet(QString::fromUtf8(file.readAll()), fontScale), Colors::CurrentScheme());
}

QString ForScheme(const QString& sheet, Colors::Scheme scheme) {
    if (scheme == Colors::Scheme::Dark) return sheet;
    static const QRegularExpression declaration(QStringLiteral("(?<![\\w-])([a-z-]+)\\s*:\\s*([^;{}]+)"));
    static const QRegularExpression colour(
        QStringLiteral("#[0-9A-Fa-f]{6}\\b|rgba\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)"));
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& d : declaration.globalMatch(sheet)) {
        const QString property = d.captured(1);
        QColor (*map)(const QColor&, Colors::Scheme) = nullptr;
        if (property == QLatin1String("color") || property == QLatin1String("selection-color"))
            map = &Colors::Ink;
        else if (property.startsWith(QLatin1String("background")) ||
                 property == QLatin1String("selection-background-color"))
            map = &Colors::Fill;
        else if (property.startsWith(QLatin1String("border")))
            map = &Colors::Edge;
        if (!map) continue;
        out += QStringView(sheet).mid(last, d.capturedStart(2) - last);
        const QString value = d.captured(2);
        qsizetype at = 0;
        for (const QRegularExpressionMatch& c : colour.globalMatch(value)) {
            out += QStringView(value).mid(at, c.capturedStart() - at);
            QColor dark = c.captured(1).isEmpty()
                              ? QColor(c.captured(0))
                              : QColor(c.captured(1).toInt(), c.captured(2).toInt(), c.captured(3).toInt(),
                                       c.captured(4).toInt());
            const QColor light = map(dark, scheme);
            out += light.alpha() == 255 ? light.name().toUpper()
                                        : QStringLiteral("rgba(%1, %2, %3, %4)")
                                              .arg(light.red())
                                              .arg(light.green())
                                              .arg(light.blue())
                                              .arg(light.alpha());
            at = c.capturedEnd();
        }
        out += QStringView(value).mid(at);
        last = d.capturedEnd(2);
    }
    out += QStringView(sheet).mid(last);
    return out;
}

namespace {
// Hears a widget's style change (the app's sheet set again) and paints again.
class RepaintOnStyleChange : public QObject {
public:
    RepaintOnStyleChange(QWidget* widget, std::function<void()> paint) : QObject(widget), m_paint(std::move(paint)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::StyleChange && Colors::CurrentScheme() != m_paintedIn) {
            m_paintedIn = Colors::CurrentScheme();
            m_paint();
        }
        return false;
    }
    Colors::Scheme m_paintedIn = Colors::CurrentScheme();

private:
    std::function<void()> m_paint;
};
}  // namespace

void Repaint(QWidget* widget, std::function<void()> paint) {
    paint();
    new RepaintOnStyleChange(widget, std::move(paint));
}

void Follow(QApplication& app, ColorScheme* scheme) {
    SetScheme(app, scheme->Scheme());
    QObject::connect(scheme, &ColorScheme::changed, &app, [&app](Colors::Scheme now) { SetScheme(app, now); });
}

void SetScheme(QApplication& app, Colors::Scheme scheme) {
    if (scheme == Colors::CurrentScheme() && !app.styleSheet().isEmpty()) return;
    Colors::SetScheme(scheme);
    PaintCache::Invalidate();
    app.setStyleSheet(StyleSheet(AppliedScale()));
    for (QWidget* top : QApplication::topLevelWidgets()) RichText::Refresh(top);
}

void Apply(QApplication& app) { Apply(app, SystemFontScale()); }

void Apply(QApplication& app, double fontScale) {
    AppliedScale() = std::clamp(fontScale, 1.0, MAX_FONT_SCALE);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(fusion);
    PaintCache::Install(app);
    PaintCache::Invalidate();
    app.setStyleSheet(StyleSheet(AppliedScale()));
}

namespace {
// Sets a property the sheet styles and re-polishes, only when it changes: a re-polish matches
// the whole sheet again, and lists set the same state on every refill.
void SetStyled(QWidget* widget, const char* name, const QVariant& value) {
    if (widget->property(name) == value) return;
    widget->setProperty(name, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
}  // namespace

void SetRole(QWidget* widget, const char* role) { SetStyled(widget, "role", QString::fromLatin1(role)); }

void SetAccent(QWidget* button, bool accent) {
    if (button->property("accent") == QVariant(accent)) return;
    SetStyled(button, "accent", accent);
    // The sheet colours a caption laid on the button by the button's accent.
    for (QWidget* child : button->findChildren<QWidget*>()) {
        child->style()->unpolish(child);
        child->style()->polish(child);
    }
}

void SetFlag(QWidget* widget, const char* flag, bool on) { SetStyled(widget, flag, on); }

void SetTextColor(QWidget* widget, const QColor& color) {
    // Setting a style sheet re-polishes the widget even when it is the same one: a refilled
    // row keeps the colour it had.
    const QString sheet = QStringLiteral("color: %1;").arg(color.name());
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

namespace {
void ShowBackground(QWidget* widget) {
    // Scoped to the widget's class: its children keep their own backgrounds.
    widget->setStyleSheet(QStringLiteral("%1 { background-color: %2; }")
                              .arg(QString::fromLatin1(widget->metaObject()->className()),
                                   Colors::ToCss(Colors::Fill(widget->property("themeBackground").value<QColor>()))));
}
}  // namespace

void SetBackground(QWidget* widget, const QColor& color) {
    widget->setProperty("themeBackground", color);
    ShowBackground(widget);
    // Shown again in the look's colours when the look changes under it.
    if (!widget->property("themeBackgroundFollows").toBool()) {
        widget->setProperty("themeBackgroundFollows", true);
        new RepaintOnStyleChange(widget, [widget] { ShowBackground(widget); });
    }
}

void Paint(QWidget* widget, const QString& sheet) {
    if (!widget) return;
    // The same sheet in another scheme is another look.
    const QString key = QString::number(static_cast<int>(Colors::CurrentScheme())) + sheet;
    if (widget->property("paintedSheet").toString() == key) return;
    widget->setProperty("paintedSheet", key);
    widget->setStyleSheet(ForScheme(ScaleSheet(sheet, AppliedScale()), Colors::CurrentScheme()));
}

}  // namespace Theme
