/*
 * Builds the four lists on construction and gives their view controllers out as the tab's pages.
 * Guarded pointers follow those controllers and turn null when one is deleted elsewhere, so each
 * use checks for null.
 */
#include "Controllers/MainWorkflow/Equities/EquitiesWireframe.h"

#include "Controllers/MainWorkflow/FundsList/FundsListAssembly.h"
#include "Controllers/MainWorkflow/FundsList/UserInterface/View/View/FundsListVC.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UnderlyingsListAssembly.h"
#include "Controllers/MainWorkflow/UnderlyingsList/UserInterface/View/View/UnderlyingsListVC.h"
#include "Controllers/ModuleBase/AssemblyFactory.h"

EquitiesWireframe::EquitiesWireframe(AssemblyFactory* assemblyFactory, ui::ViewController* viewController)
    : BaseWireframe(assemblyFactory, viewController)
    , smiModule_(assemblyFactory->makeUnderlyingsListAssembly()->buildModule(K::UnderlyingType::smi))
    , midcapModule_(assemblyFactory->makeUnderlyingsListAssembly()->buildModule(K::UnderlyingType::midcap))
    , etfModule_(assemblyFactory->makeFundsListAssembly()->buildModule(K::FundType::etf))
    , mfModule_(assemblyFactory->makeFundsListAssembly()->buildModule(K::FundType::mf))
    , smi_(smiModule_.vc)
    , midcap_(midcapModule_.vc)
    , etf_(etfModule_.vc)
    , mf_(mfModule_.vc)
{
}

EquitiesWireframe::~EquitiesWireframe()
{
    // A page with a parent is deleted by that parent. Only a page that was not adopted is deleted
    // here, which keeps it from leaking and the others from being deleted twice.
    for (ui::ViewController* page : pages()) {
        if (page && !page->parent()) {
            delete page;
        }
    }
}

QList<ui::ViewController*> EquitiesWireframe::pages() const
{
    // The order is a contract: the tab's titles and the presenter's reload both match pages by
    // index.
    return { smi_.data(), midcap_.data(), etf_.data(), mf_.data() };
}

void EquitiesWireframe::setConcept(bool isTable)
{
    for (UnderlyingsListVC* list : { smi_.data(), midcap_.data() }) {
        if (list) {
            list->setConcept(isTable);
        }
    }
    for (FundsListVC* list : { etf_.data(), mf_.data() }) {
        if (list) {
            list->setConcept(isTable);
        }
    }
}
