#pragma once

#include "Controllers/MainWorkflow/FundsList/FundsListModule.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListModule.h"
#include "Controllers/ModuleBase/BaseWireframe.h"

#include <QPointer>

class FundsListVC;
class UnderlyingsListVC;

// Owns the Equities tab's four lists, built with the wireframe in page order: the SMI and the
// mid-cap shares, the exchange-traded and the mutual funds. Their view controllers are the tab's
// until it makes them its children; those it never took go with the wireframe.
class EquitiesWireframe : public BaseWireframe
{
public:
    EquitiesWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController);
    ~EquitiesWireframe() override;

    const UnderlyingsListModule& smiModule() const { return smiModule_; }
    const UnderlyingsListModule& midcapModule() const { return midcapModule_; }
    const FundsListModule& etfModule() const { return etfModule_; }
    const FundsListModule& mfModule() const { return mfModule_; }

    // The four view controllers in page order (a gone one as null).
    QList<ui::ViewController*> pages() const;
    // Shows the candlestick tables (true) or the tiles on every list still there; nothing reloads.
    void setConcept(bool isTable);

private:
    UnderlyingsListModule smiModule_;
    UnderlyingsListModule midcapModule_;
    FundsListModule etfModule_;
    FundsListModule mfModule_;
    QPointer<UnderlyingsListVC> smi_;
    QPointer<UnderlyingsListVC> midcap_;
    QPointer<FundsListVC> etf_;
    QPointer<FundsListVC> mf_;
};
