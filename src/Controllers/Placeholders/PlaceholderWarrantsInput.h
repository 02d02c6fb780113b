#pragma once

#include "Controllers/MainWorkflow/Warrants/WarrantsModuleInput.h"
#include "Controllers/Placeholders/PlaceholderListInput.h"

// The warrants list's input until the list exists: also keeps the applied filter and shows its
// product and whether it takes top warrants only ("filter <id> <title> top").
class PlaceholderWarrantsInput : public PlaceholderListInput<WarrantsModuleInput>
{
public:
    using PlaceholderListInput::PlaceholderListInput;

    std::optional<FilterDomainModel> filter() const override { return filter_; }
    void applyFilter(const FilterDomainModel& filter) override
    {
        filter_ = filter;
        refresh();
    }

protected:
    QStringList extraLines() const override
    {
        if (!filter_) {
            return {};
        }
        QStringList words { QStringLiteral("filter") };
        if (filter_->productFilterModel) {
            words << filter_->productFilterModel->id << filter_->productFilterModel->title;
        }
        if (filter_->topOnly.value_or(false)) {
            words << QStringLiteral("top");
        }
        return { words.join(QLatin1Char(' ')) };
    }

private:
    std::optional<FilterDomainModel> filter_;
};
