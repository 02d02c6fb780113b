/*
 * Declares the presenter in the middle of the contact page: it is the view's event handler, the
 * interactor's output and the data source's delegate at once.
 */
#pragma once

#include "Controllers/MainWorkflow/Contact/ApplicationLogic/ContactModuleInterface.h"
#include "Controllers/MainWorkflow/Contact/ApplicationLogic/DataSource/ContactDataSourceDelegate.h"
#include "Controllers/MainWorkflow/Contact/ApplicationLogic/Interactor/ContactInteractorOutput.h"
#include "Controllers/ModuleBase/WeakUserInterface.h"

#include <memory>

class ContactDataSource;
class ContactInteractorInput;
class ContactViewInterface;
class ContactWireframe;

// Holds the interactor, the wireframe and the data source strongly, while the interactor and the
// data source refer back to it weakly. Turning one of those back references into a strong one
// would make a cycle that is never freed.
class ContactPresenter : public ContactModuleInterface, public ContactInteractorOutput, public ContactDataSourceDelegate
{
public:
    ContactPresenter(std::shared_ptr<ContactInteractorInput> interactor, std::shared_ptr<ContactWireframe> wireframe,
                     std::shared_ptr<ContactDataSource> dataSource);

    void setUserInterface(ContactViewInterface* userInterface);

    // ContactModuleInterface
    void viewDidSetup() override;
    void backSelected() override;

    // ContactInteractorOutput
    void setHeaders(const QStringList& headers) override;
    void addText(const QString& text, int section) override;
    void setMiscellaneous(const QList<QPair<QString, QString>>& pairs) override;

private:
    std::shared_ptr<ContactInteractorInput> interactor_;
    std::shared_ptr<ContactWireframe> wireframe_;
    // Set after construction and possibly empty, so the result of get() is tested before use.
    WeakUserInterface<ContactViewInterface> userInterface_;
    std::shared_ptr<ContactDataSource> dataSource_;
};
