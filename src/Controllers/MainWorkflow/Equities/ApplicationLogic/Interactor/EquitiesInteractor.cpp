/*
 * Reads and flips two choices in the user defaults, one key for each, without a copy of its own. A
 * toggle writes the store before it tells the output, so a read made during the callback already
 * gets the new choice.
 */
#include "Controllers/MainWorkflow/Equities/ApplicationLogic/Interactor/EquitiesInteractor.h"

#include "Controllers/MainWorkflow/Equities/ApplicationLogic/Interactor/EquitiesInteractorOutput.h"
#include "Library/BusinessLogic/Models/Markets/ProductSorting.h"
#include "Platform/Core/UserDefaults.h"

namespace {

// Writes 1 over the chosen value and the chosen value over anything else; answers the new choice.
bool toggle(const char* key, int chosen)
{
    UserDefaults& defaults = UserDefaults::standard();
    const QString name = QString::fromLatin1(key);
    // The chosen value must differ from 1: otherwise both branches would write 1 and the toggle
    // could not switch back on.
    const bool wasChosen = defaults.integerForKey(name) == chosen;
    defaults.setInteger(name, wasChosen ? 1 : chosen);
    return !wasChosen;
}

} // namespace

bool EquitiesInteractor::isTable() const
{
    return UserDefaults::standard().integerForKey(QString::fromLatin1(kConceptTypeKey)) == kTable;
}

bool EquitiesInteractor::isByPriceChange() const
{
    return ProductSorting::isByPriceChange();
}

void EquitiesInteractor::toggleConcept()
{
    const bool isTable = toggle(kConceptTypeKey, kTable);
    // The output is held weakly; if it is gone, the new choice is still stored.
    if (auto output = output_.lock()) {
        output->conceptChanged(isTable);
    }
}

void EquitiesInteractor::toggleSorting()
{
    const bool byChange = toggle(ProductSorting::kSortingTypeKey, ProductSorting::kByPriceChange);
    if (auto output = output_.lock()) {
        output->sortingChanged(byChange);
    }
}
