/*
 * Plays three roles at once: the view controller calls it as the module, the interactor reports to
 * it as the output, and the data source turns to it as the delegate. It shares ownership of those
 * two helpers and the wireframe, while the interactor and the data source refer back to it weakly,
 * so no ownership cycle forms between them. The view comes after construction, through
 * setUserInterface().
 */
#pragma once

#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/DataSource/PairsDataSourceDelegate.h"
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/Interactor/PairsInteractorOutput.h"
#include "Controllers/MainWorkflow/PairsModule/ApplicationLogic/PairsModuleInterface.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class PairsDataSource;
class PairsInteractorInput;
class PairsViewInterface;
class PairsWireframe;

// Connects a page of pairs' interactor, view controller and data source: loads once the view is
// set up and on every tab change, starts the feed on appearance and stops it on disappearance.
class PairsPresenter : public PairsModuleInterface, public PairsInteractorOutput, public PairsDataSourceDelegate
{
public:
    PairsPresenter(std::shared_ptr<PairsInteractorInput> interactor, std::shared_ptr<PairsWireframe> wireframe,
                   std::shared_ptr<PairsDataSource> dataSource);
    ~PairsPresenter() override;

    // Call it before the first load: while no view is set, loading, error and reload calls are
    // dropped, though loaded rows still reach the data source.
    void setUserInterface(PairsViewInterface* userInterface);
    const std::shared_ptr<PairsDataSource>& dataSource() const { return dataSource_; }
    const std::shared_ptr<PairsInteractorInput>& interactor() const { return interactor_; }

    // PairsModuleInterface
    void viewDidSetup() override;
    void viewStateChanged(bool isDisappearing) override;
    void didSelectPair(const K::Pairs::PairType& pair) override;

    // PairsInteractorOutput
    void didLoadPairs(const std::vector<K::Pairs::PairType>& pairs) override;
    void didFailLoading(const ErrorBuilder& error) override;
    void receiveProductUpdates(const std::vector<ProductUpdateModel>& updates) override;
    // The receiver interface demands this method and the next one as well; the rows show no
    // candlesticks, so both do nothing.
    void receiveCandlestickUpdates(const std::vector<CandlestickUpdateModel>&) override { }
    void receiveCandlesticks(const std::vector<CandlestickUpdateModel>&, double, double) override { }
    bool isParentOnTop() const override;

    // PairsDataSourceDelegate
    void currencyChanged(K::Pairs::Currency currency) override;
    void reloadTableView() override;

private:
    // The assembly drops its own pointers when it returns, so these three members keep the parts
    // alive as long as the presenter lives.
    std::shared_ptr<PairsInteractorInput> interactor_;
    std::shared_ptr<PairsWireframe> wireframe_;
    std::shared_ptr<PairsDataSource> dataSource_;
    WeakUserInterface<PairsViewInterface> userInterface_;
};
