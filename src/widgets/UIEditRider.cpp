#include "widgets/UIEditRider.h"

#include "ui/Guard.h"
#include "widgets/ColorImage.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

UIEditRider::UIEditRider(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("UIEditRider"));
    setMinimumHeight(68);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_StyledBackground, true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(12);

    backgroundImage = new ColorImage(this, 10);
    backgroundImage->setObjectName(QStringLiteral("backgroundImage"));
    backgroundImage->setFixedSize(56, 48);
    auto* badge = new QHBoxLayout(backgroundImage);
    badge->setContentsMargins(0, 0, 0, 0);
    riderNumber = new QLabel(backgroundImage);
    riderNumber->setObjectName(QStringLiteral("riderNumber"));
    riderNumber->setAlignment(Qt::AlignCenter);
    badge->addWidget(riderNumber);
    row->addWidget(backgroundImage, 0, Qt::AlignVCenter);

    riderName = new QLineEdit(this);
    riderName->setObjectName(QStringLiteral("riderName"));
    riderName->setAccessibleName(QStringLiteral("Rider name"));
    riderName->setMinimumHeight(48);
    riderName->setMaxLength(40);
    row->addWidget(riderName, 1);

    toggle = new QCheckBox(this);
    toggle->setObjectName(QStringLiteral("toggle"));
    toggle->setAccessibleName(QStringLiteral("Rides"));
    toggle->setMinimumSize(48, 48);
    toggle->setCursor(Qt::PointingHandCursor);
    row->addWidget(toggle, 0, Qt::AlignVCenter);

    // Shown while ticked: a yellow outline over the whole row, taking no room.
    selected = new QWidget(this);
    selected->setObjectName(QStringLiteral("selected"));
    selected->setAttribute(Qt::WA_TransparentForMouseEvents);
    selected->setAttribute(Qt::WA_StyledBackground, true);

    UpdateColor();
}

void UIEditRider::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    selected->setGeometry(rect());
    selected->raise();
}

void UIEditRider::Set(const Rider& shown, OnToggle onToggle, bool toggleValue, const QColor& color) {
    rider = shown;
    teamColor = color;
    toggle->setChecked(toggleValue);
    Guard::Connect(toggle, &QCheckBox::toggled, this, [this, onToggle](bool ticked) {
        if (onToggle) onToggle(rider, ticked);
        UpdateColor();
    }, "a rider's tick");
    UpdateUI(shown);
}

void UIEditRider::UpdateUI(const Rider& shown) {
    riderName->setText(QString::fromStdString(shown.name));
    // A name longer than the field shows its start, as it is read.
    riderName->setCursorPosition(0);
    riderNumber->setText(QString::fromStdString(shown.GetNumber()));
    UpdateColor();
}

void UIEditRider::UpdateColor() {
    backgroundImage->SetColor(teamColor);
    Theme::SetTextColor(riderNumber, ColorImage::ContrastText(teamColor));
    selected->setVisible(toggle->isChecked());
}

std::string UIEditRider::GetRiderName() const { return riderName->text().toStdString(); }

void UIEditRider::ToggleSwitch() { toggle->setChecked(!toggle->isChecked()); }

void UIEditRider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Guard::Run("a rider row", [this] { ToggleSwitch(); });
    QFrame::mouseReleaseEvent(event);
}
