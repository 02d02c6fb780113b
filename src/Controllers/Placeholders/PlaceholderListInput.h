#pragma once

#include "Controllers/Placeholders/PlaceholderVC.h"
#include "Platform/Widgets/Label.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

// What the opener of a list that is not built yet sets through the list's input (kind and
// product), kept and shown by the placeholder screen: the module's name, then the kind's name,
// then "product <id>" and whatever a subclass adds, one per line, each once set. `Input` is the
// list's input interface; its kind's type has a `name(kind)` beside it.
template<typename Input>
class PlaceholderListInput : public Input
{
public:
    using ModuleType = typename decltype(std::declval<const Input&>().moduleType())::value_type;

    // The controller is held weakly: its opener owns it.
    explicit PlaceholderListInput(PlaceholderVC* controller)
        : controller_(controller)
    {
    }

    std::optional<ModuleType> moduleType() const override { return moduleType_; }
    void setModuleType(ModuleType type) override
    {
        moduleType_ = type;
        refresh();
    }
    std::optional<QString> productId() const override { return productId_; }
    void setProductId(const QString& productId) override
    {
        productId_ = productId;
        refresh();
    }

protected:
    // Lines below the product's.
    virtual QStringList extraLines() const { return {}; }

    void refresh()
    {
        if (!controller_) {
            return;
        }
        QStringList lines { controller_->moduleName() };
        if (moduleType_) {
            lines.append(name(*moduleType_));
        }
        if (productId_) {
            lines.append(QStringLiteral("product ") + *productId_);
        }
        lines.append(extraLines());
        controller_->view();
        controller_->nameLabel()->setText(lines.join(QLatin1Char('\n')));
    }

private:
    QPointer<PlaceholderVC> controller_;
    std::optional<ModuleType> moduleType_;
    std::optional<QString> productId_;
};
