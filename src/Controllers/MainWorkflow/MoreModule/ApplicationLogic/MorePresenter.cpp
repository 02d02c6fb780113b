#include "Controllers/MainWorkflow/MoreModule/ApplicationLogic/MorePresenter.h"

#include "Controllers/MainWorkflow/MoreModule/ApplicationLogic/DataSource/MoreDataSource.h"
#include "Controllers/MainWorkflow/MoreModule/MoreModuleDelegate.h"
#include "Controllers/MainWorkflow/MoreModule/MoreWireframe.h"

MorePresenter::MorePresenter(std::unique_ptr<MoreWireframe> wireframe, std::unique_ptr<MoreDataSource> dataSource)
    : wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

MorePresenter::~MorePresenter() = default;

void MorePresenter::setUserInterface(MoreViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void MorePresenter::setModuleDelegate(std::weak_ptr<MoreModuleDelegate> moduleDelegate)
{
    moduleDelegate_ = std::move(moduleDelegate);
}

void MorePresenter::viewDidSetup()
{
    dataSource_->fillItems();
}

void MorePresenter::didSelect(K::More::Module module)
{
    using K::More::Module;
    switch (module) {
    case Module::warrants: wireframe_->openWarrants(); break;
    case Module::miniFutures: wireframe_->openMiniFutures(); break;
    case Module::alerts: wireframe_->openAlerts(); break;
    case Module::settings: wireframe_->openSettings(weak_from_this()); break;
    case Module::contact: wireframe_->openContact(); break;
    case Module::disclaimer: wireframe_->openDisclaimers(); break;
    }
}

void MorePresenter::openLogs()
{
    wireframe_->openLogs();
}

void MorePresenter::settingsModuleDidLogout()
{
    if (const auto delegate = moduleDelegate_.lock())
        delegate->moreModuleDidLogout();
}
