// SPDX-License-Identifier: GPL-3.0-or-later
// Every control a player can reach is read out by name, in the app's own words, and the
// keyboard moves through each screen in reading order.
#include <QAccessible>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <map>
#include <set>

#include "ScreenTour.h"
#include "ui/ReadingOrder.h"

namespace {

// The controls the app puts on its screens (a scroll bar is read out by its role).
bool IsControl(const QWidget* widget) {
    if (qobject_cast<const QScrollBar*>(widget)) return false;
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSlider*>(widget);
}

// What a screen reader says for the widget.
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// A name made of words: a symbol ("‹", "✎") or a bare number ("14") says nothing on its own.
bool HasWords(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); });
}

TEST_F(ScreenTour, EveryControlInSightHasAnAccessibleNameInWords) {
    std::set<std::string> named;
    Walk([&](const std::string& stop) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!IsControl(widget) || !widget->isVisible()) continue;
            const QString name = SpokenName(widget);
            EXPECT_TRUE(HasWords(name)) << stop << ": " << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " in " << (widget->parentWidget() ? widget->parentWidget()->objectName().toStdString() : "") << " is read as \""
                                        << name.toStdString() << "\"";
            named.insert(widget->objectName().toStdString());
        }
    });
    EXPECT_GE(named.size(), 40u) << "the tour met the controls of every screen";
}

}  // namespace

namespace {

// `b` comes before `a` when read line by line: wholly above it, or on the same line and wholly
// to its left.
bool ReadBefore(const QRect& b, const QRect& a) {
    if (b.bottom() < a.top()) return true;
    const bool sameLine = b.top() <= a.bottom() && a.top() <= b.bottom();
    return sameLine && b.right() < a.left();
}

// What a control is read within: the content of the list it scrolls in, or the screen.
const QWidget* Context(const QWidget* widget, const QWidget* top) {
    for (const QWidget* parent = widget->parentWidget(); parent && parent != top; parent = parent->parentWidget())
        if (auto* list = qobject_cast<const QScrollArea*>(parent); list && list->widget() && list->widget()->isAncestorOf(widget))
            return list->widget();
    return top;
}

TEST_F(ScreenTour, TabMovesThroughWhatIsOnTopInReadingOrder) {
    int moves = 0;
    Walk([&](const std::string& stop) {
        QWidget* top = window->TopLayer();
        const auto reachable = [top] {
            std::set<QWidget*> controls;
            for (QWidget* widget : top->findChildren<QWidget*>())
                if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) controls.insert(widget);
            return controls;
        };
        // From wherever the focus is, as the player finds the screen: twice round, so that the
        // second round shows the steady order (an exclusive choice, such as the figurines count,
        // is one stop for Tab once one of its buttons had the focus, as Qt's buttons make it).
        const std::size_t presses = 2 * reachable().size() + 2;
        std::vector<QWidget*> visited;
        for (std::size_t i = 0; i < presses; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : window.get(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
            ASSERT_NE(visited.back(), nullptr) << stop << ": Tab reaches a control";
        }
        const std::size_t n = visited.size();
        std::size_t period = 1;
        while (period < n / 2 && !std::equal(visited.end() - period, visited.end(), visited.end() - 2 * period)) ++period;
        std::vector<QWidget*> round(visited.end() - period, visited.end());
        EXPECT_EQ(std::set<QWidget*>(round.begin(), round.end()), reachable()) << stop << ": Tab comes round after every control";
        // Read from the control the screen starts with.
        const auto place = [top](QWidget* w) { return QRect(w->mapTo(top, QPoint()), w->size()); };
        const auto first = std::min_element(round.begin(), round.end(), [&](QWidget* a, QWidget* b) {
            const QRect ra = place(a), rb = place(b);
            return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
        });
        std::rotate(round.begin(), first, round.end());
        // Two controls read one after the other in the same place (the screen, or one list) keep
        // their reading order there; moving into a list or out of it is the list's own place.
        for (std::size_t i = 1; i < round.size(); ++i) {
            const QWidget* context = Context(round[i - 1], top);
            if (Context(round[i], top) != context) continue;
            const QRect a(round[i - 1]->mapTo(context, QPoint()), round[i - 1]->size());
            const QRect b(round[i]->mapTo(context, QPoint()), round[i]->size());
            EXPECT_FALSE(ReadBefore(b, a)) << stop << ": Tab goes from " << round[i - 1]->objectName().toStdString()
                                           << " back up to " << round[i]->objectName().toStdString();
            ++moves;
        }
    });
    EXPECT_GE(moves, 100) << "the tour met enough controls to say something";
}

}  // namespace
