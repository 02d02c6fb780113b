/*
 * Passes the contact page's texts from the interactor to the data source, and the view's events to
 * the interactor and the wireframe. When the view is set up, loadContent runs and calls back into
 * setHeaders, addText and setMiscellaneous before it returns. The view must therefore be attached
 * with setUserInterface before it reports viewDidSetup.
 */
#include "Controllers/MainWorkflow/Contact/ApplicationLogic/ContactPresenter.h"

#include "Controllers/MainWorkflow/Contact/ApplicationLogic/DataSource/ContactDataSource.h"
#include "Controllers/MainWorkflow/Contact/ApplicationLogic/Interactor/ContactInteractorInput.h"
#include "Controllers/MainWorkflow/Contact/ContactWireframe.h"
#include "Controllers/MainWorkflow/Contact/UserInterface/View/View/ContactViewInterface.h"

ContactPresenter::ContactPresenter(std::shared_ptr<ContactInteractorInput> interactor,
                                   std::shared_ptr<ContactWireframe> wireframe,
                                   std::shared_ptr<ContactDataSource> dataSource)
    : interactor_(std::move(interactor))
    , wireframe_(std::move(wireframe))
    , dataSource_(std::move(dataSource))
{
}

void ContactPresenter::setUserInterface(ContactViewInterface* userInterface)
{
    userInterface_.reset(userInterface);
}

void ContactPresenter::viewDidSetup()
{
    interactor_->loadContent();
}

void ContactPresenter::backSelected()
{
    wireframe_->close(true);
}

void ContactPresenter::setHeaders(const QStringList& headers)
{
    // The headers are the first content to arrive, so the view is marked as loaded here. A missing
    // view does not stop the rows from being filled.
    if (ContactViewInterface* view = userInterface_.get()) {
        view->setDataLoadedOnce(true);
    }
    dataSource_->setHeaders(headers);
}

void ContactPresenter::addText(const QString& text, int section)
{
    dataSource_->addText(text, section);
}

void ContactPresenter::setMiscellaneous(const QList<QPair<QString, QString>>& pairs)
{
    dataSource_->setMiscellaneous(pairs);
}
