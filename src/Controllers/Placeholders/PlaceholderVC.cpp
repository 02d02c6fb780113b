/*
 * Lays out a white page with the module's name above an area for buttons. loadView creates both,
 * so their pointers are null until the view loads, and addAction forces that load before it
 * appends a button.
 */
#include "Controllers/Placeholders/PlaceholderVC.h"

#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Library/UI/ReusableViews/ProgressButton.h"
#include "Platform/Widgets/Label.h"

#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

PlaceholderVC::PlaceholderVC(QString moduleName, std::unique_ptr<VyxErrorsHandler> errorHandler)
    : BaseVC(std::move(errorHandler))
    , moduleName_(std::move(moduleName))
{
    setTitle(moduleName_);
}

void PlaceholderVC::loadView()
{
    auto* root = new QWidget();
    root->setAutoFillBackground(true);
    // palette() is copied here, so the change takes effect only through setPalette below.
    QPalette colors = root->palette();
    colors.setColor(QPalette::Window, Qt::white);
    root->setPalette(colors);

    auto* layout = new QVBoxLayout(root);
    layout->setContentsMargins(20, 20, 20, 20);
    // This stretch and the one after the button area share the spare height, keeping name and
    // buttons together in the middle.
    layout->addStretch();
    nameLabel_ = new ui::Label(moduleName_, root);
    nameLabel_->setFont(brandFont(22, BrandFontWeight::bold));
    nameLabel_->setTextColor(colorFromHex(QStringLiteral("#141e55")));
    nameLabel_->setAlignment(Qt::AlignCenter);
    nameLabel_->setNumberOfLines(0);
    layout->addWidget(nameLabel_);
    contentArea_ = new QWidget(root);
    // A layout constructed with a widget installs itself on it, so layout() finds it on the next
    // line.
    new QVBoxLayout(contentArea_);
    contentArea_->layout()->setContentsMargins(0, 16, 0, 0);
    layout->addWidget(contentArea_);
    layout->addStretch();
    setView(root);
}

ProgressButton* PlaceholderVC::addAction(const QString& title, std::function<void()> action)
{
    // Without this call contentArea_ would still be null when an assembly adds a button to a
    // controller it has just made.
    view();
    auto* button = new ProgressButton(contentArea_);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->setBackgroundColor(colorFromHex(QStringLiteral("#141e55")));
    button->setCornerRadius(4);
    button->setContentInsets(QMargins(16, 10, 16, 10));
    button->setActionBlock(std::move(action));
    contentArea_->layout()->addWidget(button);
    return button;
}
