#pragma once

#include "Platform/Widgets/ViewController.h"

#include <QList>

class QButtonGroup;

namespace ui {

// Pages side by side, one shown at a time. Each page fills the whole view; the 49-point tab bar
// lies over the bottom of the pages. The system bar (one button per page title) can be hidden so
// that a custom bar can be drawn in its place.
class TabBarController : public ViewController
{
    Q_OBJECT

public:
    static constexpr int kTabBarHeight = 49;

    explicit TabBarController(QObject* parent = nullptr);
    ~TabBarController() override;

    QList<ViewController*> viewControllers() const;
    // Pages that are not in the new list are deleted. The selected index stays when it is still
    // valid, otherwise the first page is selected.
    void setViewControllers(const QList<ViewController*>& controllers, bool animated);

    // -1 without pages. An index outside the pages is ignored.
    int selectedIndex() const;
    void setSelectedIndex(int index);
    ViewController* selectedViewController() const;
    void setSelectedViewController(ViewController* controller);

    bool isTabBarHidden() const;
    void setTabBarHidden(bool hidden);

signals:
    void selectedIndexChanged(int index);

protected:
    void loadView() override;
    QList<ViewController*> childrenForAppearance() const override;
    bool forwardsAppearanceByChildVisibility() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void viewSafeAreaInsetsDidChange() override;
    // Called as the page at a valid index is about to be selected, before it shows.
    virtual void prepareToSelect(int /*index*/) { }

private:
    void showSelected();
    void rebuildSystemBar();
    void updateSystemBarTitles();
    void layoutBar();

    int selectedIndex_ = -1;
    QWidget* pages_ = nullptr;
    QWidget* systemBar_ = nullptr;
    QButtonGroup* systemButtons_ = nullptr;
    bool tabBarHidden_ = false;
};

} // namespace ui
