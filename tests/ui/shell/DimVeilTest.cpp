// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DimVeil.h"

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "widgets/UIRider.h"

namespace {

// Used both as the panel's background and as the veil's colour. The two have to be equal: a veil
// can imitate see-through only in the colour that lies behind the widget.
const QColor PANEL(0x12, 0x14, 0x18);

// A panel of one colour holding one widget, drawn whole.
struct Panel {
    QWidget panel;
    QWidget* widget = nullptr;

    // Takes over the child: setParent makes the panel its owner, so the widget has to come from
    // new and is deleted with this struct.
    explicit Panel(QWidget* child, const QColor& background = PANEL) : widget(child) {
        panel.resize(160, 110);
        panel.setAutoFillBackground(true);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Window, background);
        panel.setPalette(palette);
        widget->setParent(&panel);
        // Leaves 20 pixels at the left and right and 15 above and below, so painting that strays
        // outside the widget shows up in the comparisons too.
        widget->setGeometry(20, 15, 120, 80);
    }

    // render paints the panel and its children into the image without the panel ever being shown.
    QImage Draw() {
        QImage image(panel.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        panel.render(&image);
        return image;
    }
    // The widget's picture blended at `opacity` by Qt's own effect.
    QImage DrawBlended(qreal opacity) {
        auto* effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(opacity);
        widget->setGraphicsEffect(effect);
        const QImage image = Draw();
        // Setting a null effect deletes the one installed above, so the next Draw shows the plain
        // widget again.
        widget->setGraphicsEffect(nullptr);
        return image;
    }
};

// Returns the widest gap in red, green or blue at any pixel, so one wrong pixel is enough to raise
// it and 0 means equal pictures. Colours (10, 20, 30) and (12, 20, 25) give 5. Both images must
// have the same size, because the loops run over the first one's.
int LargestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The rounded corners let the panel show through and the caption is a child painted over the
// button; the veil has to get both right, not just a filled rectangle.
QWidget* StyledButton() {
    auto* button = new QPushButton(QStringLiteral("Mountain"));
    button->setStyleSheet(QStringLiteral("QPushButton { background: #2A2F38; border: 1px solid #8FA0B4;"
                                         " border-radius: 12px; color: #F2F3F5; font-weight: bold; }"));
    auto* caption = new QLabel(QStringLiteral("Summit order"), button);
    caption->setStyleSheet(QStringLiteral("color: #9AA3B0;"));
    caption->move(12, 50);
    return button;
}

QWidget* RiderButton() {
    auto* rider = new UIRider();
    Rider shown;
    shown.number = 27;
    rider->Set(shown, {});
    rider->SetTeamColor(QColor(0xE0, 0x40, 0x30));
    return rider;
}

}  // namespace

// Qt's opacity effect supplies the expected picture. Blending a widget at opacity o gives widget *
// o + panel * (1 - o), the same as laying the panel's colour over it at strength 1 - o. At 0.3,
// the red 242 of the button's text over the panel's 18 becomes 72.6 + 12.6, about 85.
TEST(DimVeil, LooksLikeTheWidgetsPictureBlendedOverItsPanel) {
    const std::vector<std::pair<std::string, std::function<QWidget*()>>> widgets{
        {"a styled button with a caption", StyledButton}, {"a rider button", RiderButton}};
    for (const auto& [name, make] : widgets) {
        for (qreal opacity : {0.2, 0.3, 0.5, 0.85}) {
            SCOPED_TRACE(name + " at " + std::to_string(opacity));
            Panel panel(make());
            // Both reference pictures are drawn before the veil exists, so it can have no part in
            // them.
            const QImage plain = panel.Draw();
            const QImage blended = panel.DrawBlended(opacity);
            auto* veil = new DimVeil(panel.widget, PANEL);
            EXPECT_TRUE(veil->isHidden());
            veil->setOpacity(opacity);
            EXPECT_FALSE(veil->isHidden());
            const QImage veiled = panel.Draw();
            EXPECT_LE(LargestChannelDifference(blended, veiled), 2) << "rounding only";
            EXPECT_GT(LargestChannelDifference(plain, veiled), 20) << "and it is dimmed";
            // Full opacity has to hide the veil altogether, so here the picture must match
            // exactly, with no allowance for rounding.
            veil->setOpacity(1.0);
            EXPECT_TRUE(veil->isHidden());
            EXPECT_EQ(LargestChannelDifference(plain, panel.Draw()), 0);
        }
    }
}

TEST(DimVeil, CoversItsWidgetAsItResizesAndOverItsChildren) {
    QWidget owner;
    owner.resize(50, 40);
    owner.show();
    auto* veil = new DimVeil(&owner, PANEL);
    // Qt puts a new child above its older siblings, so the veil has to move itself back to the top
    // to stay last.
    auto* child = new QLabel(QStringLiteral("made after the veil"), &owner);
    veil->setOpacity(0.3);
    owner.resize(90, 70);
    EXPECT_EQ(veil->geometry(), owner.rect());
    EXPECT_EQ(owner.children().back(), veil) << "painted last, over the owner's children";
    EXPECT_EQ(DimVeil::Of(&owner), veil);
    // Of answers for the widget it is given and does not look at its parents: the child lies under
    // the veil but has none of its own.
    EXPECT_EQ(DimVeil::Of(child), nullptr);
    // The veil covers the whole widget, so without this attribute it would take the clicks meant
    // for what lies below.
    EXPECT_TRUE(veil->testAttribute(Qt::WA_TransparentForMouseEvents));
}
