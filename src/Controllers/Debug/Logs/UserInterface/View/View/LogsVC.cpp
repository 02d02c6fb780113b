#include "Controllers/Debug/Logs/UserInterface/View/View/LogsVC.h"

#include "Library/BaseModule/VyxErrorsHandler.h"
#include "Library/Extensions/BrandFont.h"
#include "Library/Extensions/ColorFromHex.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/ViewLook.h"

#include <QVBoxLayout>
#include <QWidget>

LogsVC::LogsVC(std::unique_ptr<VyxErrorsHandler> errorHandler)
    : BaseVC(std::move(errorHandler))
{
    setTitle(QStringLiteral("Logs"));
}

void LogsVC::loadView()
{
    auto* root = new QWidget();
    ui::ViewLook::of(root)->setBackgroundColor(Qt::white);
    auto* layout = new QVBoxLayout(root);
    nameLabel_ = new ui::Label(title(), root);
    nameLabel_->setFont(brandFont(22, BrandFontWeight::bold));
    nameLabel_->setTextColor(colorFromHex(QStringLiteral("#141e55")));
    nameLabel_->setAlignment(Qt::AlignCenter);
    layout->addWidget(nameLabel_);
    setView(root);
}
