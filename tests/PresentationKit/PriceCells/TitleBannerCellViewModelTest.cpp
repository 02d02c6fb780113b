/*
 * Checks the title banner's view model without any view: its starting flags, the styled date text,
 * the decision whether an update changes the banner, and equality. The date must be the UTC day
 * whatever the device's zone, so one test starts this same test program again with another TZ
 * value, and the child runs a test that is otherwise disabled. The other tests build their view
 * models with banner() and run in the current process.
 */
#include "Library/UI/ReusableViews/Cell/TitleBannerCell/TitleBannerCellViewModel.h"
#include "Library/Extensions/BrandFont.h"
#include "support/Waits.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The null is the colour manager, which none of these tests needs.
TitleBannerCellViewModel banner(const QString& title, std::optional<QDateTime> date)
{
    return TitleBannerCellViewModel({ TitleDomainModel { title, date }, nullptr });
}

// Each instant sits half an hour from midnight UTC, on either side of the new year, so a zone well
// east or west of UTC moves one of them into another local day.
const QDateTime kLastEveningOf2023 = QDateTime(QDate(2023, 12, 31), QTime(23, 30), Qt::UTC);
const QDateTime kFirstMorningOf2024 = QDateTime(QDate(2024, 1, 1), QTime(0, 30), Qt::UTC);

TEST(TitleBannerCellViewModel, StartsWithTheFlagsOfTheFamily)
{
    const TitleBannerCellViewModel viewModel = banner(QStringLiteral("ETF"), std::nullopt);
    EXPECT_TRUE(viewModel.useMarketsTitle);
    EXPECT_FALSE(viewModel.isUpdated);
    EXPECT_FALSE(viewModel.action);
}

TEST(TitleBannerCellViewModel, DateTextIsTheUtcDayInAFaintSmallFont)
{
    const ui::AttributedString none = banner(QStringLiteral("ETF"), std::nullopt).dateText();
    EXPECT_EQ(none.text(), QStringLiteral(" "));
    // Without a date the text is a bare space with no styling. The loop also accepts a text that
    // has no runs at all.
    for (const ui::AttributedString::Run& run : none.runs()) {
        EXPECT_FALSE(run.attributes.font || run.attributes.color);
    }

    const ui::AttributedString dated = banner(QStringLiteral("ETF"), kLastEveningOf2023).dateText();
    EXPECT_EQ(dated.text(), QStringLiteral("31/12/2023 "));
    ASSERT_EQ(dated.runs().size(), 1u);
    // A single run has to cover the whole text, including the trailing space.
    EXPECT_EQ(dated.runs().front().length, dated.text().size());
    EXPECT_EQ(dated.runs().front().attributes.font, brandFont(12, BrandFontWeight::xLight));
    QColor faint(0x4c, 0x4c, 0x4c);
    faint.setAlphaF(0.6F);
    EXPECT_EQ(dated.runs().front().attributes.color, faint);
}

// Runs in a child process whose device zone is in TZ (see the test below): the days are UTC's,
// not the device's.
TEST(TitleBannerCellViewModelInZone, DISABLED_DaysAreUtcDays)
{
    // The zone really moves one of these instants into another day.
    ASSERT_TRUE(kLastEveningOf2023.toLocalTime().date() != kLastEveningOf2023.date()
                || kFirstMorningOf2024.toLocalTime().date() != kFirstMorningOf2024.date());
    // The empty title plays no part here; only the date reaches the text.
    EXPECT_EQ(banner(QString(), kLastEveningOf2023).dateText().text(), QStringLiteral("31/12/2023 "));
    EXPECT_EQ(banner(QString(), kFirstMorningOf2024).dateText().text(), QStringLiteral("01/01/2024 "));
}

TEST(TitleBannerCellViewModel, DateIsTheSameEastAndWestOfUtc)
{
    // One zone for each direction. At UTC+14 the last evening of 2023 is already 13:30 on 1
    // January; at UTC-8 the first morning of 2024 is still 16:30 on 31 December.
    for (const char* zone : { "Pacific/Kiritimati", "America/Los_Angeles" }) {
        SCOPED_TRACE(zone);
        QProcess child;
        // Starts from the current environment, so the child differs only in its zone.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TZ"), QString::fromLatin1(zone));
        child.setProcessEnvironment(environment);
        // Merges the error stream into the output, so a failing child's whole report appears in
        // the messages below.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    { QStringLiteral("--gtest_also_run_disabled_tests"),
                      QStringLiteral("--gtest_filter=TitleBannerCellViewModelInZone.*") });
        // Also fails if the child could not be started. It gets three times the usual deadline
        // because a whole process has to start and finish.
        ASSERT_TRUE(child.waitForFinished(int(std::chrono::milliseconds(testwait::kDeadline * 3).count())));
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        // An exit code of 0 is not enough, since a filter that matches no test also succeeds; this
        // line proves that the one test ran.
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
    }
}

TEST(TitleBannerCellViewModel, WhetherAnUpdateChangesTheBanner)
{
    const QDateTime day = QDateTime::fromSecsSinceEpoch(1700000000);
    // Exactly 86400 seconds, one day, after the first.
    const QDateTime otherDay = QDateTime::fromSecsSinceEpoch(1700086400);
    const QString title = QStringLiteral("Exchange-traded funds");
    const QString otherTitle = QStringLiteral("Mutual funds");
    // The flag stays off only if both date and title match, and two missing dates count as a
    // match. A title missing from the update counts as a change, even when the dates are equal.
    const struct {
        const char* name;
        std::optional<QDateTime> recordDate;
        std::optional<QDateTime> updateDate;
        std::optional<QString> updateTitle;
        bool isUpdated;
    } cases[] = {
        { "record date, none in the update", day, std::nullopt, title, true },
        { "date in the update only", std::nullopt, day, title, true },
        { "another date", day, otherDay, title, true },
        { "same date and title", day, day, title, false },
        { "same date, no title", day, day, std::nullopt, true },
        { "same date, another title", day, day, otherTitle, true },
        { "no dates, same title", std::nullopt, std::nullopt, title, false },
        { "no dates, no title", std::nullopt, std::nullopt, std::nullopt, true },
    };
    for (const auto& c : cases) {
        TitleBannerCellViewModel viewModel = banner(title, c.recordDate);
        // Starts from the opposite of the expected result, so the call has to write the flag in
        // both directions; a flag left untouched would fail.
        viewModel.isUpdated = !c.isUpdated;
        ProductUpdateModel update;
        update.priceUpdate = c.updateDate;
        update.title = c.updateTitle;
        viewModel.computeIsUpdated(update);
        EXPECT_EQ(viewModel.isUpdated, c.isUpdated) << c.name;
        // Only the flag changes.
        EXPECT_EQ(viewModel.item.model.zurichDateTime, c.recordDate) << c.name;
        EXPECT_EQ(viewModel.item.model.title, title) << c.name;
    }
}

// The first pair differs only in its date and is equal; the second shares its date and differs in
// title, so it is not.
TEST(TitleBannerCellViewModel, EqualByTitleAlone)
{
    EXPECT_TRUE(banner(QStringLiteral("ETF"), kLastEveningOf2023) == banner(QStringLiteral("ETF"), std::nullopt));
    EXPECT_FALSE(banner(QStringLiteral("ETF"), kLastEveningOf2023) == banner(QStringLiteral("MF"), kLastEveningOf2023));
}

} // namespace
