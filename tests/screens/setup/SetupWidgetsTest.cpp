#include "core/ColorTranslator.h"
#include "core/SessionManager.h"
#include "widgets/ColorImage.h"
#include "widgets/UIRiderRow.h"
#include "widgets/UIStage.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(UIStage, WritesTheStageAsTwoLines) {
    struct Case { Stage stage; const char* name; const char* description; };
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

TEST(UIStage, ItsButtonHandsOverTheStageAndTheRow) {
    UIStage row;
    const Stage stage{"Hill", 4, 4, 200, 150, 3, 1};
    const Stage* got = nullptr;
    UIStage* from = nullptr;
    Stage seen;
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
    session.BuildDictionaries();

    UIRiderRow row;
    EXPECT_TRUE(row.startingPos->isHidden()) << "rows without a rank keep the place empty";
    row.Set(session.data.teams[0].riders[0], session);
    EXPECT_EQ(row.riderNO->text(), QStringLiteral("81"));
    EXPECT_EQ(row.riderName->text(), QStringLiteral("Ada Ray"));
    EXPECT_EQ(row.teamName->text(), QStringLiteral("Golden Lantern"));
    EXPECT_EQ(row.teamColor->Color(), QColor::fromRgbF(0.96f, 0.86f, 0.18f, 1));
    row.InsertRank(12);
    EXPECT_EQ(row.startingPos->text(), QStringLiteral("12"));
    EXPECT_FALSE(row.startingPos->isHidden());

    EXPECT_THROW(row.Set(Rider{"77", "Nobody", 5}, session), std::out_of_range) << "a team the session does not know";
}

TEST(ColorImage, TextOnATeamColourStaysReadable) {
    EXPECT_EQ(ColorImage::ContrastText(QColor(0xF5, 0xDB, 0x2E)), QColor(0x12, 0x14, 0x18)) << "dark on yellow";
    EXPECT_EQ(ColorImage::ContrastText(QColor(0x2E, 0x73, 0xEB)), QColor(0xF2, 0xF3, 0xF5)) << "light on blue";
}
