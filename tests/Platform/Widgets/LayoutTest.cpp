/*
 * Checks how constraints become widget frames. A test builds a small widget tree, states rules
 * with Layout::equal, atLeast or pinEdges, and runs a pass, either at once with layoutIfNeeded or
 * by letting the event loop deliver it. Layout::frame then gives the solved, fractional rectangle
 * in the coordinates of the view's parent, while geometry() gives the whole pixels the widget
 * received. Later tests cover the life of rules, conflicts, the number of passes, layout hooks,
 * and views hosted outside their parent.
 */
#include "Platform/Widgets/Layout.h"
#include "Platform/Widgets/Label.h"

#include "support/Waits.h"

#include <QImage>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

using namespace ui;
using A = LayoutAttribute;

namespace {

// A view with a size of its own, as a label or a button has.
class SizedView : public QWidget
{
public:
    explicit SizedView(QWidget* parent, QSize own = QSize(40, 20))
        : QWidget(parent)
        , own_(own)
    {
    }
    // The solver falls back on this size on an axis where the rules leave the extent open.
    QSize sizeHint() const override { return own_; }

private:
    QSize own_;
};

// Qt's warnings while the object lives.
class WarningLog
{
public:
    WarningLog()
    {
        // Set before the handler is installed, because the handler dereferences it on the first
        // warning.
        current_ = this;
        // Qt takes a plain function pointer here, so the lambda can capture nothing and reaches
        // the log through the static pointer. That allows one live log at a time. Messages of
        // other types are dropped while it is installed.
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg) {
                current_->messages.append(message);
            }
        });
    }
    ~WarningLog()
    {
        // The old handler goes back first: a warning arriving after the pointer was cleared would
        // otherwise go through null.
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    // In order of arrival, which the conflict test relies on when it reads them by index.
    QStringList messages;

private:
    static inline WarningLog* current_ = nullptr;
    QtMessageHandler previous_;
};

// A 300 x 200 parent with three children a, b, c of own size 40 x 20.
struct Tree {
    Tree()
    {
        root.resize(300, 200);
        for (auto& view : views) {
            // The root owns the views through Qt's parent link, so the tree deletes nothing
            // itself.
            view = new SizedView(&root);
        }
    }
    QWidget root;
    // A case may point an entry at another widget to have that one checked instead.
    std::array<QWidget*, 3> views {};
    QWidget* a() const { return views[0]; }
    QWidget* b() const { return views[1]; }
    QWidget* c() const { return views[2]; }
};

void expectFrame(const QWidget* view, const QRectF& expected)
{
    // This reads the solved rectangle and not the widget's geometry, since whole pixels could not
    // show a left edge of 99.5.
    const QRectF frame = Layout::frame(view);
    EXPECT_NEAR(frame.x(), expected.x(), 1e-9);
    EXPECT_NEAR(frame.y(), expected.y(), 1e-9);
    EXPECT_NEAR(frame.width(), expected.width(), 1e-9);
    EXPECT_NEAR(frame.height(), expected.height(), 1e-9);
}

} // namespace

TEST(LayoutTest, ConstraintsPlaceViewsOnBothAxes)
{
    struct Case {
        const char* name;
        // Runs on a fresh tree, and the pass follows only after it returns, so a case can state
        // its rules in any order.
        std::function<void(Tree&)> build;
        std::array<QRectF, 3> frames; // of a, b and c; c is never constrained unless a case says so
    };
    // A view without rules keeps even this size: its own 40 x 20 is not applied.
    const QRectF untouched(0, 0, 100, 30); // a new child widget's own geometry
    const Case cases[] = {
        { "chained edges",
          [](Tree& t) {
              // From these four rules a ends at 10 + 50 = 60 across and at 20 + 30 = 50 down.
              Layout::equal(t.a(), A::left, &t.root, A::left, 10);
              Layout::equal(t.a(), A::top, &t.root, A::top, 20);
              Layout::equal(t.a(), A::width, 50);
              Layout::equal(t.a(), A::height, 30);
              // b is made before the view it follows is solved: the order of rules does not matter.
              Layout::equal(t.c(), A::left, t.b(), A::right, 4);
              Layout::equal(t.c(), A::centerY, t.b(), A::centerY);
              // b runs from 60 + 8 = 68 to 300 - 100 = 200, so it is 132 wide. Its top is 50 and
              // its own height 20, which puts its middle at 60. c then starts at 200 + 4 = 204
              // and, centred on 60, has its top at 50.
              Layout::equal(t.b(), A::left, t.a(), A::right, 8);
              Layout::equal(t.b(), A::right, &t.root, A::right, -100);
              Layout::equal(t.b(), A::top, t.a(), A::bottom);
          },
          { QRectF(10, 20, 50, 30), QRectF(68, 50, 132, 20), QRectF(204, 50, 40, 20) } },
        { "centres",
          [](Tree& t) {
              // The root's centre is (150, 100). a is 101 wide, so its left edge is 150 - 50.5 =
              // 99.5, and its middle at 100 - 10 = 90 puts its top at 80.
              Layout::equal(t.a(), A::centerX, &t.root, A::centerX);
              Layout::equal(t.a(), A::centerY, &t.root, A::centerY, -10);
              Layout::equal(t.a(), A::width, 101);
              // b is centred on a's left edge: 99.5 - 20 = 79.5. Its top is a's bottom, 100, plus
              // 5.
              Layout::equal(t.b(), A::centerX, t.a(), A::left);
              Layout::equal(t.b(), A::top, t.a(), A::bottom, 5);
          },
          { QRectF(99.5, 80, 101, 20), QRectF(79.5, 105, 40, 20), untouched } },
        { "centre and edge fix the size",
          [](Tree& t) {
              // A left edge at 10 and a centre at 150 leave 140 to each side, so the width is 280
              // and the own width of 40 has no say. Downwards, bottom 200 and centre 100 give the
              // full height.
              Layout::equal(t.a(), A::left, 10);
              Layout::equal(t.a(), A::centerX, &t.root, A::centerX);
              Layout::equal(t.a(), A::bottom, &t.root, A::bottom);
              Layout::equal(t.a(), A::centerY, &t.root, A::centerY);
          },
          { QRectF(10, 0, 280, 200), untouched, untouched } },
        { "at least: open sizes widen, fixed ones already hold",
          [](Tree& t) {
              Layout::equal(t.a(), A::left, 0);
              Layout::atLeast(t.a(), A::width, 60);  // own width 40
              Layout::atLeast(t.a(), A::height, 10); // own height 20 already holds
              Layout::equal(t.b(), A::left, 0);
              Layout::equal(t.b(), A::top, 30);
              // The right edge has to reach 300 - 50 = 250, so from a left edge at 0 the width
              // goes from 40 to 250.
              Layout::atLeast(t.b(), A::right, &t.root, A::right, -50); // held on the left: grows to the right
              Layout::equal(t.c(), A::bottom, &t.root, A::bottom);
              Layout::atLeast(t.c(), A::height, 44);              // held by its bottom: grows upwards
              // b's centre is 125, so c moves there from 0 and stays 40 wide. Its top comes from
              // the other axis: 200 - 44 = 156.
              Layout::atLeast(t.c(), A::left, t.b(), A::centerX); // no horizontal position: moves
          },
          { QRectF(0, 0, 60, 20), QRectF(0, 30, 250, 20), QRectF(125, 156, 40, 44) } },
        { "slider: 24 high, 6 below its tip; a value button at least 44 high under it, centred on a dot",
          [](Tree& t) {
              Layout::equal(t.a(), A::left, 0);
              Layout::equal(t.a(), A::top, 0);
              Layout::equal(t.b(), A::top, t.a(), A::bottom, 6);
              Layout::equal(t.b(), A::height, 24);
              Layout::equal(t.b(), A::left, &t.root, A::left);
              Layout::equal(t.b(), A::right, &t.root, A::right);
              Layout::equal(t.c(), A::top, t.b(), A::bottom);
              Layout::atLeast(t.c(), A::height, 44);
              // b's bottom is 20 + 6 + 24 = 50, which is c's top. Across, the centre is at 0 +
              // 150, and half of the own width is taken off: 150 - 20 = 130.
              Layout::equal(t.c(), A::centerX, t.b(), A::left, 150);
          },
          { QRectF(0, 0, 40, 20), QRectF(0, 26, 300, 24), QRectF(130, 50, 40, 44) } },
        { "insets are added on the left and top edges and subtracted on the right and bottom edges",
          [](Tree& t) { Layout::pinEdges(t.a(), &t.root, QMarginsF(16, 8, 24, 12)); },
          { QRectF(16, 8, 260, 180), untouched, untouched } },
        { "an open axis keeps the position and takes the own size",
          [](Tree& t) {
              // No rule gives a position, so the one set by hand stays. The single width rule is
              // still enough for the height to change from the widget's initial 30 to the own 20.
              t.a()->move(7, 9);
              Layout::equal(t.a(), A::width, 80);
          },
          { QRectF(7, 9, 80, 20), untouched, untouched } },
        { "an ancestor of the parent",
          [](Tree& t) {
              Layout::pinEdges(t.a(), &t.root, QMarginsF(20, 30, 20, 30));
              auto* inner = new SizedView(t.a());
              // The loop below now checks the inner view in b's place. The first b stays a child
              // of the root and is not looked at.
              t.views[1] = inner;
              Layout::equal(inner, A::left, &t.root, A::left, 16); // 16 from the root's edge: -4 in a
              Layout::equal(inner, A::top, t.a(), A::top);
              // The loop runs layoutIfNeeded again, and these frames have to survive that second
              // call.
              Layout::layoutIfNeeded(&t.root);
          },
          { QRectF(20, 30, 260, 140), QRectF(-4, 0, 40, 20), untouched } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so no rule carries over from the one before.
        Tree tree;
        c.build(tree);
        Layout::layoutIfNeeded(&tree.root);
        for (std::size_t i = 0; i < tree.views.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "view " << i);
            expectFrame(tree.views[i], c.frames[i]);
        }
    }
}

TEST(LayoutTest, WidgetsGetFramesRoundedEdgeByEdgeSoNeighboursMeet)
{
    Tree tree;
    tree.root.resize(100, 50);
    // Three equal columns of 33.33 points.
    Layout::equal(tree.a(), A::left, 0);
    Layout::equal(tree.a(), A::width, 100.0 / 3);
    Layout::equal(tree.b(), A::left, tree.a(), A::right);
    // Width follows another view's width here, so b's size is known only once a is solved.
    Layout::equal(tree.b(), A::width, tree.a(), A::width);
    Layout::equal(tree.c(), A::left, tree.b(), A::right);
    Layout::equal(tree.c(), A::right, &tree.root, A::right);
    Layout::layoutIfNeeded(&tree.root);
    EXPECT_NEAR(Layout::frame(tree.b()).x(), 100.0 / 3, 1e-9);
    // QRect::right() is the last column inside the rectangle, hence the + 1. The edges 33.33 and
    // 66.67 round to 33 and 67, so the columns are 33, 34 and 33 wide. Rounding the widths instead
    // would give three times 33 and leave a column bare.
    EXPECT_EQ(tree.a()->geometry().right() + 1, tree.b()->geometry().left());
    EXPECT_EQ(tree.b()->geometry().right() + 1, tree.c()->geometry().left());
    EXPECT_EQ(tree.c()->geometry().right(), 99);
}

TEST(LayoutTest, ALabelHeldByItsBottomGrowsUpwardsWithItsText)
{
    QWidget root;
    root.resize(200, 300);
    auto* label = new Label(QStringLiteral("Short"), &root);
    label->setNumberOfLines(0);
    // Left and right fix the width at 200 - 16 - 16 = 168. No rule names the top or the height, so
    // the label's height for that width decides both, measured up from the bottom at 290.
    Layout::equal(label, A::left, &root, A::left, 16);
    Layout::equal(label, A::right, &root, A::right, -16);
    Layout::equal(label, A::bottom, &root, A::bottom, -10);
    Layout::layoutIfNeeded(&root);
    const QRectF oneLine = Layout::frame(label);
    EXPECT_DOUBLE_EQ(oneLine.width(), 168);
    EXPECT_DOUBLE_EQ(oneLine.bottom(), 290);
    EXPECT_DOUBLE_EQ(oneLine.height(), label->heightForWidth(168));

    // No rule is touched here: the new text alone has to make the next call lay out again.
    label->setText(QStringLiteral("A much longer text that needs several lines at this width, so the label grows"));
    Layout::layoutIfNeeded(&root);
    const QRectF lines = Layout::frame(label);
    EXPECT_DOUBLE_EQ(lines.bottom(), 290);
    EXPECT_GT(lines.height(), 2 * oneLine.height());
    EXPECT_DOUBLE_EQ(lines.height(), label->heightForWidth(168));
}

TEST(LayoutTest, ConstantsChangeRulesGoAndComeBack)
{
    Tree tree;
    LayoutConstraint left = Layout::equal(tree.a(), A::left, &tree.root, A::left, 10);
    Layout::equal(tree.a(), A::top, 0);
    Layout::equal(tree.b(), A::left, tree.a(), A::right);
    Layout::equal(tree.b(), A::top, 0);
    Layout::layoutIfNeeded(&tree.root);
    // b starts where a ends: 10 + 40 = 50.
    expectFrame(tree.b(), QRectF(50, 0, 40, 20));

    left.setConstant(30);
    Layout::layoutIfNeeded(&tree.root);
    expectFrame(tree.a(), QRectF(30, 0, 40, 20));
    expectFrame(tree.b(), QRectF(70, 0, 40, 20));

    // Remade: a now hangs from the right edge; the old rule has no say any more.
    Layout::removeConstraints(tree.a());
    EXPECT_FALSE(left.isActive());
    // The handle outlives its rule. Setting a constant on it must have no effect, which the frames
    // below confirm.
    left.setConstant(99);
    Layout::equal(tree.a(), A::right, &tree.root, A::right, -5);
    Layout::equal(tree.a(), A::top, 50);
    Layout::layoutIfNeeded(&tree.root);
    expectFrame(tree.a(), QRectF(255, 50, 40, 20));
    // Removing a's rules left b's own rule about a in place, so b starts at a's new right edge,
    // 300 - 5 = 295.
    expectFrame(tree.b(), QRectF(295, 0, 40, 20));

    // One rule removed through its handle.
    LayoutConstraint width = Layout::equal(tree.a(), A::width, 100);
    Layout::layoutIfNeeded(&tree.root);
    expectFrame(tree.a(), QRectF(195, 50, 100, 20));
    width.remove();
    Layout::layoutIfNeeded(&tree.root);
    expectFrame(tree.a(), QRectF(255, 50, 40, 20));
}

TEST(LayoutTest, AHiddenViewKeepsItsConstraintsAndItsFrame)
{
    Tree tree;
    tree.root.show();
    // The insets leave a 200 - 10 - 150 = 40 high, so it ends at 50 and b starts at 55.
    Layout::pinEdges(tree.a(), &tree.root, QMarginsF(10, 10, 10, 150));
    Layout::equal(tree.b(), A::top, tree.a(), A::bottom, 5);
    Layout::equal(tree.b(), A::left, tree.a(), A::left);
    // Nothing calls layoutIfNeeded here: a shown tree has to get its pass from the event loop.
    ASSERT_TRUE(testwait::waitUntil([&] { return Layout::frame(tree.b()) == QRectF(10, 55, 40, 20); }));

    tree.a()->hide();
    // Resized while a is hidden: a still grows to 300 - 160 = 140 high, and b follows to 150 + 5 =
    // 155.
    tree.root.resize(300, 300);
    Layout::layoutIfNeeded(&tree.root);
    expectFrame(tree.a(), QRectF(10, 10, 280, 140));
    expectFrame(tree.b(), QRectF(10, 155, 40, 20));
    tree.a()->show();
    Layout::layoutIfNeeded(&tree.root);
    expectFrame(tree.a(), QRectF(10, 10, 280, 140));
}

TEST(LayoutTest, ConstraintsThatCannotAllHoldAreLoggedOnceAndTheViewKeepsItsOwnSize)
{
    // Declared before the tree and so destroyed after it, which keeps the log listening during
    // teardown.
    WarningLog log;
    Tree tree;
    // Left and right ask for 300 - 10 - 10 = 280, the width rule for 50. They cannot both hold, so
    // a falls back to its own width of 40 at the left edge.
    Layout::equal(tree.a(), A::left, 10);
    Layout::equal(tree.a(), A::right, &tree.root, A::right, -10);
    Layout::equal(tree.a(), A::width, 50);
    Layout::equal(tree.a(), A::top, 0);
    Layout::equal(tree.b(), A::left, 0);
    Layout::equal(tree.b(), A::top, 0);
    // A height of exactly 30 contradicts at least 60, and b ends with neither, taking its own 20.
    Layout::equal(tree.b(), A::height, 30);
    Layout::atLeast(tree.b(), A::height, 60);
    Layout::layoutIfNeeded(&tree.root);
    expectFrame(tree.a(), QRectF(10, 0, 40, 20));
    expectFrame(tree.b(), QRectF(0, 0, 40, 20));

    // A second pass meets the same conflict in a. The count of two below shows that it was not
    // reported again.
    tree.root.resize(400, 200);
    Layout::layoutIfNeeded(&tree.root);
    expectFrame(tree.a(), QRectF(10, 0, 40, 20));
    // Fatal on a wrong count, because the next lines index into the list.
    ASSERT_EQ(log.messages.size(), 2) << log.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(log.messages[0].contains(QStringLiteral("horizontal")));
    EXPECT_TRUE(log.messages[1].contains(QStringLiteral("vertical")));
}

TEST(LayoutTest, RulesThatCannotBeMadeAreRefused)
{
    WarningLog log;
    Tree tree;
    QWidget stranger;
    QWidget orphan;
    // A left edge and a top edge lie on different axes.
    EXPECT_FALSE(Layout::equal(tree.a(), A::left, tree.b(), A::top).isActive());
    // A width is an extent and a right edge a position, so neither can be set equal to the other.
    EXPECT_FALSE(Layout::equal(tree.a(), A::width, tree.b(), A::right).isActive());
    // The two widgets share no ancestor, so there are no common coordinates to compare in.
    EXPECT_FALSE(Layout::equal(tree.a(), A::left, &stranger, A::left).isActive());
    // A widget without a parent has nothing to be placed in.
    EXPECT_FALSE(Layout::equal(&orphan, A::left, 0).isActive());
    EXPECT_EQ(log.messages.size(), 4);
}

namespace {

// A shown parent whose passes are counted by its layout hook.
struct CountedTree : Tree {
    CountedTree()
    {
        // Set before the root is shown, so the very first pass is counted too. The lambda holds
        // this object's address, so the tree has to stay where it was made.
        Layout::setLayoutHook(&root, [this] {
            ++passes;
            // Calling an empty std::function throws, and tests that only count set no hook.
            if (hook) {
                hook();
            }
        });
        root.show();
    }
    // Lets every posted pass run, several turns of the event loop over.
    void settle()
    {
        // A pass can post another one, which a single turn might leave waiting.
        for (int turn = 0; turn < 3; ++turn) {
            testwait::drainPostedEvents();
        }
    }
    int passes = 0;
    std::function<void()> hook;
};

} // namespace

TEST(LayoutTest, AHookThatResetsItsConstantsRunsOncePerChangeAndNeverWhileIdle)
{
    CountedTree tree;
    qreal wanted = 10;
    LayoutConstraint left = Layout::equal(tree.a(), A::left, &tree.root, A::left, 0);
    // Runs in every pass. If setting an unchanged constant asked for a pass, this hook would keep
    // the layout going without end.
    tree.hook = [&] { left.setConstant(wanted); };
    tree.settle();
    // The first pass changed the constant from 0 to 10: one more pass, then rest.
    EXPECT_EQ(tree.passes, 2);
    expectFrame(tree.a(), QRectF(10, 0, 40, 20));

    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        { "resize", [&] { tree.root.resize(320, 200); } },
        { "constant",
          [&] {
              // Both values change together. Otherwise the hook would put the old 10 back, and
              // that would cost a second pass.
              wanted = 20;
              left.setConstant(20);
          } },
        { "new rule", [&] { Layout::equal(tree.b(), A::top, 40); } },
        { "setNeedsLayout", [&] { Layout::setNeedsLayout(&tree.root); } },
        { "setNeedsLayout twice, coalesced",
          [&] {
              // Two requests made before the event loop turns have to share one pass.
              Layout::setNeedsLayout(&tree.root);
              Layout::setNeedsLayout(&tree.root);
          } },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Zeroed before the change, so the count covers this change alone.
        tree.passes = 0;
        change.make();
        tree.settle();
        EXPECT_EQ(tree.passes, 1);
    }
    tree.passes = 0;
    left.setConstant(20); // the value it has
    tree.settle();
    EXPECT_EQ(tree.passes, 0);
    expectFrame(tree.a(), QRectF(20, 0, 40, 20));
}

TEST(LayoutTest, AHookThatAddsAViewGetsExactlyOneMorePass)
{
    CountedTree tree;
    // Lets the passes caused by showing the tree finish before counting starts.
    tree.settle();
    tree.passes = 0;
    QWidget* added = nullptr;
    tree.hook = [&] {
        // Without this guard each pass would add another view and so ask for yet another pass.
        if (!added) {
            added = new SizedView(&tree.root);
            Layout::equal(added, A::left, tree.a(), A::right);
        }
    };
    Layout::setNeedsLayout(&tree.root);
    tree.settle();
    // One pass for the request and one for the rule that the hook added during it.
    EXPECT_EQ(tree.passes, 2);
    ASSERT_NE(added, nullptr);
    EXPECT_DOUBLE_EQ(Layout::frame(added).x(), Layout::frame(tree.a()).right());
}

TEST(LayoutTest, TheFirstPassHookRunsOnceAndPassesReachGrandchildren)
{
    QWidget root;
    root.resize(300, 200);
    auto* card = new QWidget(&root);
    auto* inner = new SizedView(card);
    int firstPasses = 0;
    // By the time this runs the card already has its size, 300 - 20 = 280 wide, so the inner view
    // gets a width of 140.
    Layout::setFirstLayoutHook(card, [&] {
        ++firstPasses;
        // Depends on the card's own size, known at its first pass.
        Layout::equal(inner, A::width, card->width() / 2.0);
        Layout::equal(inner, A::left, 0);
    });
    Layout::pinEdges(card, &root, QMarginsF(10, 10, 10, 10));
    Layout::layoutIfNeeded(&root);
    expectFrame(inner, QRectF(0, 0, 140, 20));

    // The card grows with its parent: its own pass runs within the parent's.
    root.resize(400, 200);
    // The card widens to 380, but the inner view stays at 140: its constant was worked out once,
    // and the hook does not run again.
    Layout::layoutIfNeeded(&root);
    EXPECT_EQ(firstPasses, 1);
    expectFrame(card, QRectF(10, 10, 380, 180));
    expectFrame(inner, QRectF(0, 0, 140, 20));
}

TEST(LayoutTest, AHostedViewShowsBeyondItsParentAndKeepsItsFrame)
{
    QWidget window;
    window.resize(200, 200);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::white));
    auto* cell = new QWidget(&window);
    cell->setGeometry(0, 100, 200, 50);
    auto* chart = new QWidget(cell);
    // The chart is 160 x 30 at (20, 10) in the cell, so in the window it starts at (20, 110).
    Layout::pinEdges(chart, cell, QMarginsF(20, 10, 20, 10));
    // The button sits 12 points above the chart, outside the cell.
    auto* button = new SizedView(chart, QSize(24, 24));
    button->setAutoFillBackground(true);
    button->setPalette(QPalette(Qt::red));
    Layout::equal(button, A::bottom, chart, A::top, -12);
    Layout::equal(button, A::right, chart, A::right);
    // The button becomes a child of the window, while its rules and Layout::frame go on using the
    // chart's coordinates.
    Layout::host(button, &window);
    window.show();
    // Its bottom is at -12, so its top is at -36. Its right edge is the chart's, 160, so its left
    // is 136.
    ASSERT_TRUE(testwait::waitUntil([&] { return Layout::frame(button) == QRectF(136, -36, 24, 24); }));
    EXPECT_EQ(button->parentWidget(), &window);
    // The same place seen from the window: 20 + 136 = 156 across and 110 - 36 = 74 down.
    EXPECT_EQ(button->geometry(), QRect(156, 74, 24, 24));

    const QImage image = window.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The middle of the button, scaled because a grabbed image holds device pixels.
    const QPoint inside = (QPointF(168, 86) * ratio).toPoint();
    EXPECT_EQ(image.pixelColor(inside), QColor(Qt::red));

    // The cell moves: the button follows it in the host.
    cell->move(0, 120);
    // Checked before any pass is asked for: the move alone has to carry the button down by 20.
    EXPECT_EQ(button->geometry(), QRect(156, 94, 24, 24));
    Layout::layoutIfNeeded(&window);
    EXPECT_EQ(Layout::frame(button), QRectF(136, -36, 24, 24));

    // It hides and shows with its parent's branch, and goes with it.
    cell->hide();
    // Qt would leave the button showing, since it is now the window's child and not the cell's.
    // Following the cell is up to the hosting.
    EXPECT_FALSE(button->isVisible());
    cell->show();
    EXPECT_TRUE(button->isVisible());
    QPointer<QWidget> hosted(button);
    delete cell;
    // Right after the deletion the button may still exist, but it must not show. The wait below
    // gives it time to be destroyed.
    EXPECT_FALSE(hosted && hosted->isVisible());
    EXPECT_TRUE(testwait::waitUntil([&] { return hosted.isNull(); }));
}

TEST(LayoutTest, ALabelChangedWhileItsRowWasHiddenIsPlacedAgainWhenTheRowShows)
{
    // A reused row is bound while hidden; Qt tells no hidden parent of its children's new sizes.
    QWidget root;
    root.resize(300, 100);
    auto* row = new QWidget(&root);
    Layout::pinEdges(row, &root);
    auto* price = new Label(QStringLiteral("1.00"), row);
    Layout::equal(price, A::right, row, A::right, -16);
    Layout::equal(price, A::top, row, A::top);
    root.show();
    // The right edge is 300 - 16 = 284.
    ASSERT_TRUE(testwait::waitUntil([&] { return Layout::frame(price).right() == 284; }));
    const qreal shortWidth = Layout::frame(price).width();

    row->hide();
    price->setText(QStringLiteral("12,345,678.00"));
    // Uses up whatever the new text posted while the row is still hidden, so the right placement
    // has to come from showing the row.
    testwait::drainPostedEvents();
    row->show();
    ASSERT_TRUE(testwait::waitUntil([&] { return Layout::frame(price).width() > shortWidth; }));
    EXPECT_DOUBLE_EQ(Layout::frame(price).width(), price->sizeHint().width());
    // The right edge is the one held, so the longer price grows to the left.
    EXPECT_DOUBLE_EQ(Layout::frame(price).right(), 284);
}
