/*
 * Stores a saved number before telling the delegate, and keeps it without one.
 */
#include "Controllers/MainWorkflow/SettingsModule/UserInterface/View/Cell/PersonalTraderCell/PersonalTraderCellViewModel.h"

void PersonalTraderCellViewModel::save(const QString& phone)
{
    item = phone;
    if (auto target = delegate.lock()) {
        target->savePhoneNumber(phone);
    }
}
