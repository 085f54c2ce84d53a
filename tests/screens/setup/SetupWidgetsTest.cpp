// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ColorTranslator.h"
#include "core/SessionManager.h"
#include "widgets/ColorImage.h"
#include "widgets/ElidedLabel.h"
#include "widgets/UIRider.h"
#include "widgets/MeasuredLabel.h"
#include "widgets/TintedLabel.h"
#include "widgets/UIRiderRow.h"
#include "widgets/UIStage.h"
#include "widgets/WrappedLabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <set>

// Checks the small widgets of the setup and results screens one by one, without the app's window
// or a session manager. Most tests walk a table of cases and build the widget afresh, while the
// measuring labels are deliberately reused from case to case to show that nothing of an earlier
// state sticks. Expected sizes come from a plain QLabel or from font metrics in the same font, not
// from fixed pixel counts, so they follow the fonts installed. Geometry is read only after events
// or the layout have run.
TEST(UIStage, WritesTheStageAsTwoLines) {
    struct Case { Stage stage; const char* name; const char* description; };
    // The number before the name is the stage's third field, not the second: 9 and 7 give "7.".
    // Minutes are cut to whole hours, so 330 reads 5 h and 59 reads 0 h.
    const Case cases[] = {
        {{"Mountain Pass", 9, 7, 330, 180, 2, 1}, "7. Mountain Pass", "5 h | 180 km | 2m : 1 s"},
        {{"Flat", 1, 12, 59, 120, 0, 0}, "12. Flat", "0 h | 120 km | 0m : 0 s"},
        {{"Long", 2, 21, 600, 230, 4, 3}, "21. Long", "10 h | 230 km | 4m : 3 s"},
    };
    for (const Case& c : cases) {
        UIStage row;
        row.UpdateUI(c.stage);
        EXPECT_EQ(row.stageName->text().toStdString(), c.name);
        EXPECT_EQ(row.description->text().toStdString(), c.description);
    }
}

// A stage name too long for a phone's row goes on to a second line, whole, and the row grows
// to hold it; a short one keeps one line.
TEST(UIStage, ALongNameWrapsToASecondLineWhole) {
    struct Case {
        const char* rule;
        const char* name;
        int width;
        bool twoLines;
    };
    const Case cases[] = {
        {"a short name on one line", "Col du Nord", 320, false},
        {"a long name on a 320-wide phone", "Valmora – Porto Celso", 288, true},
        {"a long name on a wide row", "Valmora – Porto Celso", 700, false},
    };
    for (const Case& c : cases) {
        QWidget host;
        // Fixes the font and sizes here, because where the name wraps depends on them and the
        // app's theme is not loaded.
        host.setStyleSheet(QStringLiteral("* { font-family: \"DejaVu Sans\"; font-size: 17px; } "
                                          "UIStage QLabel#stageName { font-size: 20px; font-weight: bold; }"));
        auto* column = new QVBoxLayout(&host);
        // Without margins the row gets the full width named in the case; the stretch added below
        // takes the spare height, so the row is not pulled taller than it asks to be.
        column->setContentsMargins(0, 0, 0, 0);
        auto* row = new UIStage(&host);
        row->UpdateUI(Stage{c.name, 101, 1, 225, 182, 0, 3});
        column->addWidget(row);
        column->addStretch(1);
        host.resize(c.width, 400);
        host.show();
        QApplication::processEvents();
        // Makes sure the layout has placed everything before any geometry is read.
        column->activate();
        QLabel* name = row->stageName;
        ASSERT_TRUE(name->wordWrap()) << c.rule;
        // The height for the label's width is compared with one line of text, with 2 pixels of
        // tolerance: if a line is 24 high, anything above 26 counts as wrapped.
        const int oneLine = name->fontMetrics().height();
        EXPECT_GE(name->height(), name->heightForWidth(name->width())) << c.rule << ": every line of the name shows";
        EXPECT_EQ(name->heightForWidth(name->width()) > oneLine + 2, c.twoLines) << c.rule;
        // Name and details are compared by their geometry, which is relative to the parent, so
        // this holds only while both sit in the same parent.
        EXPECT_LE(name->geometry().bottom(), row->description->geometry().top()) << c.rule << ": the name above its details";
        EXPECT_LE(row->description->geometry().bottom(), row->button->height()) << c.rule << ": inside the row";
    }
}

TEST(UIStage, ItsButtonHandsOverTheStageAndTheRow) {
    UIStage row;
    const Stage stage{"Hill", 4, 4, 200, 150, 3, 1};
    const Stage* got = nullptr;
    UIStage* from = nullptr;
    Stage seen;
    // The handler copies the stage into a local, so a non-null got says only that the handler ran;
    // the content and the row are checked separately below.
    row.Set(stage, [&](const Stage& s, UIStage* r) { seen = s; got = &seen; from = r; });
    row.show();
    QTest::mouseClick(row.button, Qt::LeftButton);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(seen, stage);
    EXPECT_EQ(from, &row);
}

TEST(UIRiderRow, ShowsTheRiderWithTheTeamFromTheSessionAndARankOnlyWhenGiven) {
    // A session of its own: the row is handed the session it reads, no session manager exists.
    Session session;
    session.data.teams = {Team("Golden Lantern", ColorTranslator::GetArray({0.96f, 0.86f, 0.18f, 1}), {Rider{"", "Ada Ray", 81}}, "9")};
    session.data.stageChain = std::make_shared<StageChain>();
    // Has to follow the filling of the teams and the chain, since the row finds its team through
    // what is built here.
    session.BuildDictionaries();

    UIRiderRow row;
    // The place label is created by the first InsertRank. Until then both the member and the
    // search by object name must come up empty, so rows without a rank carry no spare widget.
    EXPECT_EQ(row.startingPos, nullptr) << "rows without a rank have no place label";
    EXPECT_EQ(row.findChild<QLabel*>(QStringLiteral("startingPos")), nullptr);
    row.Set(session.data.teams[0].riders[0], session);
    EXPECT_EQ(row.riderNO->text(), QStringLiteral("81"));
    EXPECT_EQ(row.riderNO->Color(), ColorImage::ContrastText(row.teamColor->Color())) << "the number reads on its team colour";
    EXPECT_EQ(row.riderName->text(), QStringLiteral("Ada Ray"));
    EXPECT_EQ(row.teamName->text(), QStringLiteral("Golden Lantern"));
    EXPECT_EQ(row.teamColor->Color(), QColor::fromRgbF(0.96f, 0.86f, 0.18f, 1));
    row.InsertRank(12);
    ASSERT_NE(row.startingPos, nullptr);
    EXPECT_EQ(row.startingPos->text(), QStringLiteral("12"));
    EXPECT_FALSE(row.startingPos->isHidden());
    EXPECT_EQ(row.layout()->indexOf(row.startingPos), 0) << "the rank stands in front of the badge";
    // A second rank must change the existing label instead of adding another, which the count of
    // children by that name confirms.
    row.InsertRank(3);
    EXPECT_EQ(row.startingPos->text(), QStringLiteral("3"));
    EXPECT_EQ(row.findChildren<QLabel*>(QStringLiteral("startingPos")).size(), 1) << "one label for every rank";

    // An unknown team id is reported by an exception, not by a row left blank, so callers must
    // pass a session that knows the rider's team.
    EXPECT_THROW(row.Set(Rider{"77", "Nobody", 5}, session), std::out_of_range) << "a team the session does not know";
}

// One colour for each side of the choice, with the exact text colours pinned. The yellow is the
// team colour of the rider row test: 0.96, 0.86 and 0.18 of 255 come to F5, DB and 2E.
TEST(ColorImage, TextOnATeamColourStaysReadable) {
    EXPECT_EQ(ColorImage::ContrastText(QColor(0xF5, 0xDB, 0x2E)), QColor(0x12, 0x14, 0x18)) << "dark on yellow";
    EXPECT_EQ(ColorImage::ContrastText(QColor(0x2E, 0x73, 0xEB)), QColor(0xF2, 0xF3, 0xF5)) << "light on blue";
}

// The expected height is taken from a QLabel with the same font and text, so an elided label can
// stand beside plain ones without shifting the row, even when it is empty.
TEST(ElidedLabel, TakesTheHeightOfAPlainLabelWhateverItsText) {
    struct Case { const char* rule; int pixelSize; bool bold; QString text; };
    const Case cases[] = {
        {"a name", 17, true, QStringLiteral("Ada Moreau")},
        {"a small caption", 14, false, QStringLiteral("Red Arrows")},
        {"a long name", 19, true, QStringLiteral("Bartholomew Featherstonehaugh-Vandermeer")},
        {"accents", 17, false, QStringLiteral("\u00C9lodie J\u00F8rgensen")},
        {"empty", 17, false, QString()},
    };
    for (const Case& c : cases) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(c.pixelSize);
        font.setBold(c.bold);
        ElidedLabel elided;
        elided.setFont(font);
        elided.setText(c.text);
        QLabel plain;
        plain.setFont(font);
        // Keeps QLabel from guessing at rich text, so it measures the characters as they stand.
        plain.setTextFormat(Qt::PlainText);
        plain.setText(c.text);
        EXPECT_EQ(elided.sizeHint().height(), plain.sizeHint().height()) << c.rule;
        EXPECT_EQ(elided.minimumSizeHint().height(), plain.minimumSizeHint().height()) << c.rule;
        // A least width of zero lets a layout squeeze the label as far as it likes; the text is
        // shortened instead of pushing its neighbours aside.
        EXPECT_EQ(elided.minimumSizeHint().width(), 0) << c.rule << ": gives up its width";
        // Set after the first measurement, so a height remembered without its margins would show:
        // top and bottom add 3 + 5 = 8 pixels.
        elided.setContentsMargins(2, 3, 2, 5);
        plain.setContentsMargins(2, 3, 2, 5);
        EXPECT_EQ(elided.sizeHint().height(), plain.sizeHint().height()) << c.rule << ", with margins";
    }
}

TEST(ElidedLabel, ShortensWithTheWholeTextInItsTooltipAndGivesBackItsOwnTooltip) {
    ElidedLabel label;
    label.setToolTip(QStringLiteral("The game's key"));
    label.setText(QStringLiteral("A rather long text that cannot fit"));
    label.resize(60, 30);
    // The label is never shown, so grab() is what delivers the pending resize and makes it paint.
    // The tooltip is read only after that.
    label.grab();
    EXPECT_EQ(label.toolTip(), label.text()) << "shortened: the tooltip shows all of it";
    EXPECT_EQ(label.text(), QStringLiteral("A rather long text that cannot fit")) << "text() stays whole";
    // With room for the whole text the borrowed tooltip has to give way to the one set by the
    // caller, which the label must have kept meanwhile.
    label.resize(800, 30);
    label.grab();
    EXPECT_EQ(label.toolTip(), QStringLiteral("The game's key")) << "whole again: its own tooltip is back";
    label.setText(QStringLiteral("Short"));
    label.grab();
    EXPECT_EQ(label.toolTip(), QStringLiteral("The game's key"));
}

TEST(TintedLabel, PaintsItsTextInItsColour) {
    // Collects the distinct colours of a rendering. The mask drops the alpha byte, so a pixel
    // matches on red, green and blue alone.
    auto colours = [](QWidget& widget) {
        std::set<QRgb> seen;
        const QImage image = widget.grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y) & 0xFFFFFF);
        return seen;
    };
    TintedLabel label;
    QFont font(QStringLiteral("DejaVu Sans"));
    // Large and bold, so that the strokes have solid pixels inside; thin ones could consist only
    // of blended edges and never show the pure colour.
    font.setPixelSize(30);
    font.setBold(true);
    label.setFont(font);
    label.setText(QStringLiteral("88"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(80, 50);
    const QColor red(0xFF, 0x00, 0x00);
    // The check before the colour is set proves that red does not come from the style, without
    // which the second count would say nothing.
    EXPECT_EQ(colours(label).count(red.rgb() & 0xFFFFFF), 0u) << "no colour yet: the style's text colour";
    label.SetColor(red);
    EXPECT_EQ(label.Color(), red);
    EXPECT_EQ(colours(label).count(red.rgb() & 0xFFFFFF), 1u) << "the strokes of the number are red";
}

TEST(MeasuredLabel, MeasuresEachTextAsAPlainLabelDoesWhateverItShowedBefore) {
    struct Case { const char* rule; int pixelSize; QMargins margins; int minimumWidth; QString text; };
    // The gap appears three times in the same font with other margins or another least width, so a
    // size remembered by text and font alone would be wrong for two of them.
    const Case cases[] = {
        {"a place", 17, {}, 36, QStringLiteral("12")},
        {"a time", 15, {}, 0, QStringLiteral("10H05'04''")},
        {"a gap", 14, {}, 0, QStringLiteral("+00'04''")},
        {"the same gap with margins", 14, {4, 2, 4, 2}, 0, QStringLiteral("+00'04''")},
        {"the same gap wider", 14, {}, 120, QStringLiteral("+00'04''")},
        {"empty", 15, {}, 0, QString()},
    };
    // One label refilled with every text in turn and back, as a reused row is: each time its
    // sizes are those of a plain label given that text.
    MeasuredLabel reused;
    // The second pass reaches the first case from the last one, and meets every text again after
    // others have been shown, so both a stale size and a wrongly reused one would surface.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            QFont font(QStringLiteral("DejaVu Sans Mono"));
            font.setPixelSize(c.pixelSize);
            reused.setFont(font);
            reused.setContentsMargins(c.margins);
            reused.setMinimumWidth(c.minimumWidth);
            reused.setText(c.text);
            QLabel plain;
            plain.setFont(font);
            plain.setTextFormat(Qt::PlainText);
            plain.setContentsMargins(c.margins);
            plain.setMinimumWidth(c.minimumWidth);
            plain.setText(QStringLiteral("x"));  // a refilled label too (QLabel measures an empty one by that)
            plain.setText(c.text);
            EXPECT_EQ(reused.sizeHint(), plain.sizeHint()) << c.rule << ", pass " << pass;
            EXPECT_EQ(reused.minimumSizeHint(), plain.minimumSizeHint()) << c.rule << ", pass " << pass;
        }
    }
    // Measured as plain text, the tags would count as characters and make the label far too wide.
    reused.setTextFormat(Qt::RichText);
    reused.setText(QStringLiteral("<span style=\"color:red\">DNF</span>"));
    QLabel rich;
    rich.setFont(reused.font());
    rich.setTextFormat(Qt::RichText);
    // Font and least width are carried over from the last case; its margins are zero, as are those
    // of a new QLabel, so they need no copying.
    rich.setMinimumWidth(reused.minimumWidth());
    rich.setText(reused.text());
    EXPECT_EQ(reused.sizeHint(), rich.sizeHint()) << "rich text is measured as QLabel does";
}

TEST(ElidedLabel, AFitFloorDrawsALongTextSmallerButNotBelowTheFloor) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(32);
    font.setBold(true);
    const QString text = QStringLiteral("Mountain");
    // The widths of the cases are derived from the text at 32 and at 20 pixels. Were these 160 and
    // 100, the cases would be 160, 130, 100, 96 and 156 wide: the first three can show the whole
    // text, the fourth is too narrow even at the floor, and the last has no floor to shrink to.
    const int atSize = QFontMetrics(font).horizontalAdvance(text);
    QFont floorFont = font;
    floorFont.setPixelSize(20);
    const int atFloor = QFontMetrics(floorFont).horizontalAdvance(text);
    struct Case { const char* rule; int floor; int width; bool whole; };
    const Case cases[] = {
        {"room for the text at its size", 20, atSize, true},
        {"narrower: drawn smaller", 20, (atSize + atFloor) / 2, true},
        {"room for it at the floor only", 20, atFloor, true},
        {"narrower than the text at the floor: shortened", 20, atFloor - 4, false},
        {"no floor: shortened as soon as it is too wide", 0, atSize - 4, false},
    };
    for (const Case& c : cases) {
        ElidedLabel label;
        label.setFont(font);
        label.setText(text);
        label.SetFitFloor(c.floor);
        label.resize(c.width, 40);
        EXPECT_EQ(label.ShowsWhole(), c.whole) << c.rule;
        // The smaller size is used for drawing only. If the label's own font changed, its size
        // hints would change too and the layout would move with the text.
        EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 32) << c.rule << ": the label keeps its size for the layout";
    }
}

TEST(ElidedLabel, ANameGivesUpItsFirstNameBeforeItsFamilyName) {
    struct Initial { const char* name; const char* initial; };
    // Only the first word is cut, so "van der" stays with the family name. Spaces at the ends and
    // doubled ones are dropped, an accented capital is kept, and a single word has nothing to give
    // up.
    const Initial initials[] = {
        {"Ruben van der Berwinkel", "R. van der Berwinkel"},
        {"Élise Courousse", "É. Courousse"},
        {"  Ada   Moreau ", "A. Moreau"},
        {"Madonna", "Madonna"},
        {"", ""},
    };
    for (const Initial& c : initials)
        EXPECT_EQ(ElidedLabel::InitialOfFirstName(QString::fromUtf8(c.name)).toStdString(), c.initial) << c.name;

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    QFont floorFont = font;
    floorFont.setPixelSize(16);
    const QString name = QStringLiteral("Ruben van der Berwinkel");
    const QString initial = QStringLiteral("R. van der Berwinkel");
    const QString family = QStringLiteral("van der Berwinkel");
    auto at = [](const QFont& f, const QString& text) { return QFontMetrics(f).horizontalAdvance(text); };
    struct Case { const char* rule; int floor; int width; QString shown; };
    // Each width is exactly that of one form of the name, so the label must choose it over the
    // fuller forms that need more room. With a floor, the whole name drawn smaller is preferred to
    // an initial drawn smaller, and the family name alone comes after both.
    const Case cases[] = {
        {"room for the whole name", 0, at(font, name), name},
        {"the first name goes to its initial", 0, at(font, initial), initial},
        {"then drawn smaller, whole again", 16, at(floorFont, name), name},
        {"with an initial at the floor", 16, at(floorFont, initial), initial},
        {"no floor: the family name alone", 0, at(font, family), family},
        {"the family name alone at the floor", 16, at(floorFont, family), family},
        {"too narrow even so: the family name shortened at its end", 16, at(floorFont, family) - 12, QString()},
    };
    for (const Case& c : cases) {
        ElidedLabel label;
        label.setFont(font);
        label.setText(name);
        label.SetShortensFirstName(true, c.floor);
        label.resize(c.width, 40);
        const QString shown = label.ShownText();
        // An empty expectation marks the case where the cut depends on the font. Without its
        // ellipsis the text must be a beginning of the family name: "van der Ber" passes, "R. van"
        // does not.
        if (c.shown.isEmpty()) {
            ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << c.rule << ": " << shown.toStdString();
            EXPECT_TRUE(family.startsWith(shown.chopped(1))) << c.rule << ": " << shown.toStdString();
        } else {
            EXPECT_EQ(shown.toStdString(), c.shown.toStdString()) << c.rule;
        }
        EXPECT_EQ(label.FullText(), name) << c.rule << ": the label still stands for the whole name";
        EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 20) << c.rule << ": the label keeps its size for the layout";
    }
    ElidedLabel plain;
    plain.setFont(font);
    plain.setText(name);
    // Exactly the room that the form with the initial needs. A label not told to shorten first
    // names must still cut at the end, so the behaviour has to be asked for.
    plain.resize(at(font, initial), 40);
    EXPECT_TRUE(plain.ShownText().endsWith(QChar(0x2026))) << "other texts are shortened at their end as before";
}

// A rider button large enough (a tablet, a phone on its side) shows the rider's name under
// the number, shortened as a name is; a phone's small button shows the number alone.
TEST(UIRiderName, ShownUnderTheNumberWhereTheButtonHasRoom) {
    struct Case {
        const char* rule;
        int width, height;
        const char* name;
        const char* shown;  // null: no name shows
    };
    // The sizes sit on and just below the limits. At exactly NAME_WIDTH the long name does show,
    // but how much of it depends on the font, so its entry is null and the check further down
    // accepts the family name or an ellipsis at the end.
    const Case cases[] = {
        {"a phone's cell: the number alone", 76, 56, "Ada Moreau", nullptr},
        {"just too narrow", UIRider::NAME_WIDTH - 1, 56, "Ada Moreau", nullptr},
        {"too low", 200, UIRider::NAME_HEIGHT - 1, "Ada Moreau", nullptr},
        {"a phone on its side: the whole name", 200, 56, "Ada Moreau", "Ada Moreau"},
        {"a long name gives up its first name", UIRider::NAME_WIDTH, 56, "Ruben van der Berwinkel", nullptr},
        {"a rider with no name", 200, 56, "", nullptr},
    };
    QWidget host;
    host.setStyleSheet(QStringLiteral("* { font-family: \"DejaVu Sans\"; } UIRider QLabel#riderShortName { font-size: 14px; }"));
    for (const Case& c : cases) {
        auto* button = new UIRider(&host);
        button->Set(Rider{"1", c.name, 17}, [](UIRider*) {});
        button->setFixedSize(c.width, c.height);
        host.show();
        button->show();
        QApplication::processEvents();
        QLabel* name = button->ShortName();
        // ShortName() is tested for null first, because a button with no name to show may have no
        // such label.
        const bool shows = name && name->isVisible();
        // The expectation is computed from the button's own constants. Both limits are inclusive,
        // and the name must not be empty.
        const bool room = c.width >= UIRider::NAME_WIDTH && c.height >= UIRider::NAME_HEIGHT && *c.name;
        EXPECT_EQ(shows, room) << c.rule;
        if (shows) {
            auto* elided = qobject_cast<ElidedLabel*>(name);
            ASSERT_NE(elided, nullptr) << c.rule;
            const QString shown = elided->ShownText();
            if (c.shown) {
                EXPECT_EQ(shown.toStdString(), c.shown) << c.rule;
            }
            else EXPECT_TRUE(shown.endsWith(QStringLiteral("Berwinkel")) || shown.endsWith(QChar(0x2026))) << c.rule << ": " << shown.toStdString();
            // The tops are compared and not the edges, so the two labels may touch or overlap a
            // little as long as the name starts lower.
            EXPECT_GT(name->geometry().top(), button->riderNO->geometry().top()) << c.rule << ": under the number";
            EXPECT_LE(name->geometry().bottom(), button->height()) << c.rule;
            EXPECT_TRUE(name->testAttribute(Qt::WA_TransparentForMouseEvents)) << c.rule << ": a tap reaches the button";
        }
        // Removed at the end of each round, so the host holds a single button for the next case.
        delete button;
    }
    // Growing and shrinking again: the name follows the room.
    auto* button = new UIRider(&host);
    button->Set(Rider{"1", "Ada Moreau", 17}, [](UIRider*) {});
    // The same button goes through both sizes, unlike the cases above, to show that the choice is
    // made again on each resize: 70 is narrower than the phone cell of 76 that already shows no
    // name.
    button->setFixedSize(200, 56);
    button->show();
    QApplication::processEvents();
    ASSERT_NE(button->ShortName(), nullptr);
    EXPECT_TRUE(button->ShortName()->isVisible());
    button->setFixedSize(70, 56);
    QApplication::processEvents();
    EXPECT_FALSE(button->ShortName()->isVisible()) << "back to the number alone";
}

TEST(MeasuredLabel, CollapsedInAColumnWithoutSpacingLeavesItAsHiddenWould) {
    // A place over its move, as in a results row: the move put away by collapsing or by hiding.
    struct Column {
        // The host comes first because the labels are created as its children; it also deletes
        // them when the column goes.
        QWidget host;
        QLabel* place = new QLabel(QStringLiteral("12"), &host);
        MeasuredLabel* move = new MeasuredLabel(&host);
        explicit Column(bool collapses) {
            auto* column = new QVBoxLayout(&host);
            // With spacing, a collapsed label would still be an item with a gap beside it, and the
            // two ways of putting it away would differ.
            column->setSpacing(0);
            // Equal stretches above and below centre the labels, so any height left behind shows
            // up as a shift: 20 pixels kept by the move would raise the place by 10.
            column->addStretch(1);
            column->addWidget(place);
            column->addWidget(move);
            column->addStretch(1);
            move->setText(QStringLiteral("\u25B22"));
            move->SetCollapsesInPlace(collapses);
            host.resize(60, 64);
            host.show();
        }
        QRect PlaceAt() {
            // Showing, hiding or collapsing only marks the layout as out of date; activating it
            // brings the geometry up to date before it is read.
            host.layout()->activate();
            return place->geometry();
        }
    };
    Column collapsing(true), hiding(false);
    // Starts and ends put away, so the way back from shown is covered as well as the first change.
    for (bool shown : {false, true, false}) {
        collapsing.move->SetShown(shown);
        hiding.move->SetShown(shown);
        EXPECT_EQ(collapsing.PlaceAt(), hiding.PlaceAt()) << "shown " << shown;
        EXPECT_EQ(collapsing.move->IsShown(), shown);
        EXPECT_EQ(hiding.move->IsShown(), shown);
        EXPECT_FALSE(collapsing.move->isHidden()) << "collapsing keeps it in the layout";
        EXPECT_EQ(hiding.move->isHidden(), !shown);
    }
}

TEST(WrappedLabel, MeasuresAsAWrappedLabelAtEveryWidthWhateverItWasAskedBefore) {
    struct Case { const char* rule; int pixelSize; QMargins margins; int minimumWidth; QString text; Qt::TextFormat format; };
    // Neighbouring cases change one thing at a time where they can: the font, the margins, the
    // text, or just the least width, as in the last two. An answer kept over such a change would
    // no longer match.
    const Case cases[] = {
        {"a caption", 14, {}, 0, QStringLiteral("RIDERS · TAP IN CROSSING ORDER"), Qt::AutoText},
        {"a larger font", 21, {}, 0, QStringLiteral("RIDERS · TAP IN CROSSING ORDER"), Qt::AutoText},
        {"with margins", 21, {6, 4, 6, 4}, 0, QStringLiteral("RIDERS · TAP IN CROSSING ORDER"), Qt::AutoText},
        {"another text", 14, {}, 0, QStringLiteral("1st 5 pts"), Qt::AutoText},
        {"rich text", 14, {}, 0, QStringLiteral("<b>Stage</b> · 2 summits over the long climb"), Qt::RichText},
        // A mode caption and its counterpart, back and forth in the same font.
        {"a mode caption", 14, {}, 0, QStringLiteral("Stage 21: Col du Nord"), Qt::AutoText},
        {"its counterpart", 14, {}, 0, QStringLiteral("General classification after stage 21 of 21"), Qt::AutoText},
        {"the caption again", 14, {}, 0, QStringLiteral("Stage 21: Col du Nord"), Qt::AutoText},
        {"the caption with a least width", 14, {}, 200, QStringLiteral("Stage 21: Col du Nord"), Qt::AutoText},
    };
    // One label given every case in turn, and asked at the same widths each time: each answer
    // is that of a plain wrapped label in that state.
    WrappedLabel reused;
    // A second round returns to each state after all the others, so a remembered height must
    // belong to the right font, margins, format and text to pass.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(c.pixelSize);
            reused.setFont(font);
            reused.setContentsMargins(c.margins);
            reused.setMinimumWidth(c.minimumWidth);
            reused.setTextFormat(c.format);
            reused.setText(c.text);
            QLabel plain;
            // Only the plain label is told to wrap; the other has to do so by itself.
            plain.setWordWrap(true);
            plain.setFont(font);
            plain.setContentsMargins(c.margins);
            plain.setMinimumWidth(c.minimumWidth);
            plain.setTextFormat(c.format);
            plain.setText(c.text);
            // The same three widths are asked in every state, so a height remembered by width
            // alone would be handed to the wrong text.
            for (int width : {60, 120, 300})
                EXPECT_EQ(reused.heightForWidth(width), plain.heightForWidth(width)) << c.rule << " at " << width;
            EXPECT_EQ(reused.sizeHint(), plain.sizeHint()) << c.rule << ", pass " << pass;
            EXPECT_EQ(reused.minimumSizeHint(), plain.minimumSizeHint()) << c.rule << ", pass " << pass;
        }
    }
}
