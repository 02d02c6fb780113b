#pragma once

#include "Library/BaseModule/AddBackButton.h"
#include "Library/BaseModule/BaseVC.h"
#include "Library/UI/Extensions/PreviousViewController.h"

#include <functional>
#include <memory>
#include <optional>

// The base of a screen's view controller whose view interface refines BaseViewInterface: BaseVC
// answers the common requests for both bases. A subclass declares Q_OBJECT itself.
template<typename ViewInterface>
class ModuleVC : public BaseVC, public ViewInterface
{
public:
    explicit ModuleVC(std::unique_ptr<VyxErrorsHandler> errorHandler, QObject* parent = nullptr)
        : BaseVC(std::move(errorHandler), parent)
    {
    }

    void showError(const ShowErrorArgument& error) override { BaseVC::showError(error); }
    void showLoading(bool show) override { BaseVC::showLoading(show); }
    void showNetworkActivity(bool show) override { BaseVC::showNetworkActivity(show); }
    bool isTopViewController() const override { return BaseVC::isTopViewController(); }
    bool dataLoadedOnce() const override { return BaseVC::dataLoadedOnce(); }
    void setDataLoadedOnce(bool loaded) override { BaseVC::setDataLoadedOnce(loaded); }

protected:
    // A back button titled after the page below (untitled when there is none or it has no title).
    void addBackButtonToPreviousPage(std::function<void()> action)
    {
        std::optional<QString> title;
        if (ui::ViewController* previous = previousViewController(*this); previous && !previous->title().isEmpty())
            title = previous->title();
        addBackButton(navigationItem(), title, std::move(action));
    }
};
