// Work held back until the process's first frame. Each case runs in a process of its own (one
// CTest test per case), so the first frame is still to come when it starts.
#include "Application/AfterFirstFrame.h"

#include "support/Waits.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace {

// Notes the window's paint events in the shared list.
class PaintNotes : public QObject
{
public:
    explicit PaintNotes(QStringList& notes)
        : notes_(notes)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !notes_.contains(QStringLiteral("paint"))) {
            notes_.append(QStringLiteral("paint"));
        }
        return false;
    }

private:
    QStringList& notes_;
};

TEST(AfterFirstFrame, WorkRunsAfterTheFirstPaintInTheOrderGiven)
{
    if (AfterFirstFrame::hasPainted()) {
        GTEST_SKIP() << "the process has painted already (run this case on its own)";
    }
    QStringList notes;
    AfterFirstFrame::run([&] { notes.append(QStringLiteral("first")); });
    AfterFirstFrame::run([&] { notes.append(QStringLiteral("second")); });
    testwait::drainPostedEvents();
    EXPECT_TRUE(notes.isEmpty()) << "ran without a frame";

    QWidget window;
    PaintNotes paintNotes(notes);
    window.installEventFilter(&paintNotes);
    window.resize(375, 812);
    window.show();
    ASSERT_TRUE(testwait::waitUntil([&] { return notes.size() == 3; }));
    EXPECT_EQ(notes, (QStringList { QStringLiteral("paint"), QStringLiteral("first"), QStringLiteral("second") }));
    EXPECT_TRUE(AfterFirstFrame::hasPainted());

    // Once painted, new work runs on a later pass, not inside the call.
    AfterFirstFrame::run([&] { notes.append(QStringLiteral("later")); });
    EXPECT_EQ(notes.size(), 3);
    ASSERT_TRUE(testwait::waitUntil([&] { return notes.size() == 4; }));
}

TEST(AfterFirstFrame, WithoutAFrameOnlyWorkWithALatestTimeRuns)
{
    if (AfterFirstFrame::hasPainted()) {
        GTEST_SKIP() << "the process has painted already (run this case on its own)";
    }
    bool unbounded = false;
    bool bounded = false;
    AfterFirstFrame::run([&] { unbounded = true; });
    AfterFirstFrame::run([&] { bounded = true; }, std::chrono::milliseconds(50));
    ASSERT_TRUE(testwait::waitUntil([&] { return bounded; }));
    testwait::drainPostedEvents();
    EXPECT_FALSE(unbounded);
}

} // namespace
