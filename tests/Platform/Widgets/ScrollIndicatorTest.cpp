// Lists and documents scroll with a thin indicator over their content, not a desktop scroll bar.
#include "Platform/Widgets/ScrollIndicatorStyle.h"
#include "Platform/Widgets/TableView.h"

#include "RecordingController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

TEST(ScrollIndicator, AnOverflowingDocumentOrListKeepsItsWholeWidthForItsContent)
{
    ASSERT_TRUE(dynamic_cast<ui::ScrollIndicatorStyle*>(QApplication::style()));
    QPlainTextEdit document;
    document.setFrameShape(QFrame::NoFrame);
    document.setPlainText(QString(QStringLiteral("A line of the terms.\n")).repeated(200));
    ui::TableView list(ui::TableView::Style::plain);
    for (QAbstractScrollArea* area :
         { static_cast<QAbstractScrollArea*>(&document), static_cast<QAbstractScrollArea*>(&list) }) {
        area->resize(200, 120);
        area->show();
    }
    uitest::drainEvents();
    ASSERT_GT(document.verticalScrollBar()->maximum(), 0);
    // The bar lies over the content instead of taking a column beside it.
    EXPECT_EQ(document.viewport()->width(), 200);
    EXPECT_EQ(list.viewport()->width(), 200);
    EXPECT_TRUE(document.style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, document.verticalScrollBar()));
}

} // namespace
